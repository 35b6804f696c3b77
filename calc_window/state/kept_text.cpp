#include "kept_text.h"

#include <QByteArrayView>

#include <algorithm>

bool is_utf8(std::string_view text) noexcept
{
    // Qt's check refuses overlong forms, surrogates and code points beyond U+10FFFF,
    // so that the text survives a QString and back unchanged.
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

bool has_control_character(std::string_view text) noexcept
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}
