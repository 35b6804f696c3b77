#pragma once
// The keypad, the key tables, the font plan and the engine's messages hold UTF-8
// texts; Qt takes QString. This is the project's one conversion between the two.

#include <QString>

#include <string_view>

[[nodiscard]] inline QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
