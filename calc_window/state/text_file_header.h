#pragma once
// The first line of the plain-text files (statistics.txt, notepad.txt): the kind, the
// format version and how much follows, so that a file cut short is told from a
// shorter one.
//   cad-calculator statistics version=1 items=3
//   cad-calculator notepad version=1 bytes=12

#include "file_fault.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct text_file_header {
    std::uint64_t count = 0;     // the number after count_key
    std::size_t body_start = 0;  // the first byte after the header's line break
};

// malformed when the text does not start with this kind's header line, wrong_version
// for another version.
[[nodiscard]] read_result<text_file_header> read_text_header(std::string_view text, std::string_view kind,
                                                             std::string_view count_key);

// The header line, with its line break.
[[nodiscard]] std::string text_header(std::string_view kind, std::string_view count_key, std::size_t count);
