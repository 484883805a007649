// The language file, and the INI text it holds read as the language loader reads it.
#include "FuzzCheck.h"
#include "shell/IniText.h"
#include "shell/LanguageFile.h"
#include "shell/Utf16.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    std::u16string text;
    try {
        text = decodeLanguageFile({data, size});
    } catch (const std::runtime_error&) {
        return 0;
    }
    fuzz::Require(text.size() <= kMaxLanguageTextBytes, "more text than a file may declare");
    const IniText ini(text);
    const std::u16string value = ini.readString(u"language", u"BTN_OK", u"*");
    fuzz::Require(value.size() <= IniText::kMaxValueLength, "a value longer than the cut");
    fuzz::Require(utf16ToUtf8(value).size() <= 3 * value.size(), "UTF-8 longer than it can be");
    return 0;
}
