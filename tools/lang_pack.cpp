// lang_pack SOURCE OUT
// Builds a language file from a readable INI text in UTF-8: the lines get CR LF endings,
// the text becomes UTF-16LE with its byte-order mark, and the result is packed the way the
// programs read language files. Values are written exactly as they stand in the source.
#include "common/Files.h"
#include "shell/LanguageFile.h"
#include "shell/Utf16.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lang_pack SOURCE OUT\n");
        return 2;
    }
    try {
        const auto source = ornell::ReadFileBytes(argv[1], 16u << 20);
        if (!source) {
            std::fprintf(stderr, "lang_pack: cannot read %s\n", argv[1]);
            return 1;
        }
        std::string text;
        for (const std::uint8_t byte : *source) {
            if (byte == '\r') continue;
            if (byte == '\n') text += '\r';
            text += static_cast<char>(byte);
        }
        const auto wide = ornell::utf8ToUtf16(text);
        if (!wide) {
            std::fprintf(stderr, "lang_pack: %s is not UTF-8\n", argv[1]);
            return 1;
        }
        ornell::WriteFileAtomically(argv[2], ornell::encodeLanguageFile(*wide));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lang_pack: %s\n", e.what());
        return 1;
    }
}
