/*
 * Reads the outline path text built into the program. Each bubble shape maps to one text resource,
 * which is returned trimmed. The symbol outlines come from a zip resource whose ".txt" members are
 * each split into lines. Missing resources and members that will not unpack are logged and
 * skipped; neither stops the rest from loading.
 */
#include "scene/BuiltinOutlines.h"

#include "common/Log.h"
#include "raster/Resources.h"
#include "raster/ZipArchive.h"

#include <QStringList>
#include <span>
#include <string>

namespace ornell {
namespace {

// The byte count is passed explicitly, so the data needs no terminating zero.
QString textOf(std::span<const std::uint8_t> bytes) {
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

const char* resourceName(Bubble bubble) {
    switch (bubble) {
    case Bubble::Round:
        return "ZEP_POP1";
    case Bubble::Rectangle:
        return "ZEP_SPEAKPOP";
    case Bubble::Cloud:
        return "ZEP_POP2";
    case Bubble::Star:
        return "ZEP_STARPOP";
    }
    return "";
}

bool isSymbolSet(const std::string& member) {
    // A name needs more than the four suffix characters, so a member called just ".txt" is
    // skipped. The test is case-sensitive, so "A.TXT" is skipped as well.
    return member.size() > 4 && member.compare(member.size() - 4, 4, ".txt") == 0;
}

} // namespace

QString bubbleOutline(Bubble bubble) {
    const auto bytes = FindResource(resourceName(bubble), "txt");
    if (!bytes) {
        LogLine(std::string("outlines: no resource ") + resourceName(bubble));
        return {};
    }
    return textOf(*bytes).trimmed();
}

std::vector<QString> symbolOutlines() {
    std::vector<QString> outlines;
    const auto archive = FindResource("ZEP_SYMBOL", "bin");
    if (!archive) {
        LogLine("outlines: no resource ZEP_SYMBOL");
        return outlines;
    }
    for (const std::string& member : ListZipMembers(*archive)) {
        if (!isSymbolSet(member)) continue;
        Bytes set;
        // A member that fails to unpack is logged and skipped, and the other sets still load.
        if (!ExtractZipMember(*archive, member, set)) {
            LogLine("outlines: cannot unpack the symbol set " + member);
            continue;
        }
        // Splitting on '\n' leaves the '\r' of Windows line endings, which trimmed() removes along
        // with spaces. Lines left empty are dropped.
        for (const QString& line : textOf(set).split(u'\n')) {
            const QString outline = line.trimmed();
            if (!outline.isEmpty()) outlines.push_back(outline);
        }
    }
    return outlines;
}

} // namespace ornell
