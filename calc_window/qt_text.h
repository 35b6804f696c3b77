#pragma once
// The keypad and the key table hold UTF-8 texts; Qt's controls take QString.

#include <QString>

#include <string_view>

[[nodiscard]] inline QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
