// INI text on its own, the input read as UTF-16LE code units (a last odd byte dropped):
// without the language file's compression around it, mutations reach the line parser.
#include "FuzzCheck.h"
#include "shell/IniText.h"

#include <string>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ornell;
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const IniText ini(text);
    for (const auto& [section, key] : {std::pair{u"language", u"BTN_OK"},
                                       std::pair{u"LANGUAGE", u"btn_ok"}, std::pair{u"", u"a"}}) {
        const std::u16string value = ini.readString(section, key, u"*");
        fuzz::Require(value.size() <= IniText::kMaxValueLength, "a value longer than the cut");
    }
    return 0;
}
