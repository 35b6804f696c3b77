#pragma once
// Checks on the texts the files hold: the program's texts are UTF-8, and a line-based
// file cannot hold a line break inside an entry.

#include <string_view>

[[nodiscard]] bool is_utf8(std::string_view text) noexcept;

// Any C0 control character or DEL: a line break, a tab, a NUL.
[[nodiscard]] bool has_control_character(std::string_view text) noexcept;
