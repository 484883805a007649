/*
 * Checks the built-in outlines: the four bubble shapes and the symbol sets kept in the ZEP_SYMBOL
 * zip resource. Path texts are judged by the command letters they use, parsed with readPathData,
 * and their bounding boxes are checked against a common frame.
 */
#include "scene/BuiltinOutlines.h"

#include "raster/Resources.h"
#include "raster/ZipArchive.h"
#include "scene/PathData.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ornell {
namespace {

// The command letters a path text uses, in order of their code.
QString commandsOf(const QString& text) {
    QString letters;
    for (const QChar c : text)
        if (c.isLetter() && !letters.contains(c)) letters += c;
    // Sorting by code puts capitals before lower case, so a star using C, L, M and z reads "CLMz".
    std::sort(letters.begin(), letters.end());
    return letters;
}

int subpathsOf(const QPainterPath& path) {
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i) count += path.elementAt(i).isMoveTo();
    return count;
}

struct BubbleCase {
    Bubble bubble;
    const char* commands;
    int subpaths;
};

TEST(BuiltinOutlines, EachBubbleUsesItsCommandsAndFillsItsBox) {
    // Only Cloud uses lower-case relative commands and four subpaths. Every bubble must lie inside
    // 0..200 and span more than 180 wide and 130 high.
    for (const auto& [bubble, commands, subpaths] :
         {BubbleCase{Bubble::Round, "CMZ", 1}, BubbleCase{Bubble::Rectangle, "CLMZ", 1},
          BubbleCase{Bubble::Cloud, "clmz", 4}, BubbleCase{Bubble::Star, "CLMz", 1}}) {
        SCOPED_TRACE(static_cast<int>(bubble));
        const QString text = bubbleOutline(bubble);
        EXPECT_EQ(commandsOf(text), QString::fromLatin1(commands));
        const QPainterPath path = readPathData(text);
        EXPECT_EQ(subpathsOf(path), subpaths);
        const QRectF box = path.boundingRect();
        EXPECT_TRUE(QRectF(0, 0, 200, 200).contains(box))
            << box.left() << " " << box.top() << " " << box.right() << " " << box.bottom();
        EXPECT_GT(box.width(), 180);
        EXPECT_GT(box.height(), 130);
    }
}

struct SymbolSetCase {
    const char* member;
    int outlines;
};

const SymbolSetCase kSymbolSets[] = {
    {"Symbol/Arrows.txt", 152}, {"Symbol/Dingbats.txt", 174}, {"Symbol/Shapes.txt", 145},
    {"Symbol/Signs.txt", 64},   {"Symbol/Weather.txt", 125},  {"Symbol/Maths.txt", 200},
};

TEST(BuiltinOutlines, SymbolArchiveHoldsItsFolderThenSixSetsOfCrLfLines) {
    const auto archive = FindResource("ZEP_SYMBOL", "bin");
    ASSERT_TRUE(archive);
    std::vector<std::string> expected{"Symbol/"};
    for (const auto& set : kSymbolSets) expected.emplace_back(set.member);
    // The folder entry "Symbol/" comes first, then the six sets in table order.
    EXPECT_EQ(ListZipMembers(*archive), expected);
    for (const auto& [member, outlines] : kSymbolSets) {
        Bytes bytes;
        ASSERT_TRUE(ExtractZipMember(*archive, member, bytes)) << member;
        const QByteArray text(reinterpret_cast<const char*>(bytes.data()),
                              static_cast<qsizetype>(bytes.size()));
        // Equal counts of CR LF and of LF mean every line ends in CR LF, including the last one,
        // and each set has exactly as many lines as outlines.
        EXPECT_EQ(text.count("\r\n"), outlines) << member;
        EXPECT_EQ(text.count('\n'), outlines) << member << ": every line ends in CR LF";
    }
}

TEST(BuiltinOutlines, EverySymbolIsAnOutlineInTheCommonBox) {
    const std::vector<QString> outlines = symbolOutlines();
    std::size_t total = 0;
    for (const auto& set : kSymbolSets) total += static_cast<std::size_t>(set.outlines);
    // The six sets add up to 152 + 174 + 145 + 64 + 125 + 200 = 860 outlines.
    ASSERT_EQ(outlines.size(), total);
    // The box 0..100, widened by 0.001 on each side, absorbs rounding in the parsed coordinates.
    const QRectF box(-0.001, -0.001, 100.002, 100.002);
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        SCOPED_TRACE(i);
        const QString commands = commandsOf(outlines[i]);
        EXPECT_TRUE(commands.contains(u'M') && commands.contains(u'Z'));
        for (const QChar c : commands)
            EXPECT_TRUE(QStringLiteral("CLMZ").contains(c)) << c.toLatin1();
        const QPainterPath path = readPathData(outlines[i]);
        ASSERT_FALSE(path.isEmpty());
        const QRectF bounds = path.boundingRect();
        EXPECT_TRUE(box.contains(bounds));
        // The longer side must be 100 within 0.01, so each symbol fills the box in one direction.
        EXPECT_NEAR(std::max(bounds.width(), bounds.height()), 100, 0.01);
    }
}

} // namespace
} // namespace ornell
