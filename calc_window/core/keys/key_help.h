#pragma once
// How a key's keyboard is told to the user, in its tooltip and to screen readers:
// "快捷键：S", "快捷键：Enter、空格、=", "快捷键：Ctrl+L".

#include <string>
#include <string_view>

// The characters that type a key (letters in either case count once) and its key with
// modifiers, as one text; empty for a key without either.
[[nodiscard]] std::string describe_keys(std::string_view keyboard, std::string_view shortcut);
