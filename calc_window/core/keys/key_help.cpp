/*
 * Turns a key row's typed characters and modifier shortcut into one tooltip text. Control
 * characters get names, other characters are upper-cased, duplicates are dropped, and the names
 * are joined with "、" after the "快捷键：" label.
 */
#include "keys/key_help.h"

#include "text_util.h"

#include <vector>

namespace {

std::string name_of(char c)
{
    switch (c) {
    case '\r': return "Enter";
    case '\b': return "Backspace";
    case ' ': return "空格";
    default: return std::string(1, cad_cal::ascii_upper_char(c));
    }
}

}  // namespace

std::string describe_keys(std::string_view keyboard, std::string_view shortcut)
{
    std::vector<std::string> names;
    const auto add = [&names](std::string name) {
        for (const std::string& known : names) {
            if (known == name) return;
        }
        names.push_back(std::move(name));
    };
    // Return first: it is the key a user reaches for.
    if (keyboard.find('\r') != std::string_view::npos) add(name_of('\r'));
    // Upper-casing turns "sS" into "S" twice, and add keeps only the first. For "= \r", Return
    // comes first and then "=" and "空格", giving "快捷键：Enter、=、空格".
    for (const char c : keyboard) add(name_of(c));
    if (!shortcut.empty()) add(std::string(shortcut));
    if (names.empty()) return {};
    std::string text = "快捷键：";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += "、";
        text += names[i];
    }
    return text;
}
