#pragma once
// The fonts the keys of both panels ask for, by the family names the captions were
// designed for; where a machine lacks one, the window names open fonts in its place
// (window_fonts.h).

#include <string_view>

struct key_font {
    std::string_view family;
    int pixels;
    bool bold = false;
};

namespace key_fonts {

inline constexpr key_font arial_19{"Arial", 19};
inline constexpr key_font arial_24{"Arial", 24};
inline constexpr key_font courier_19_bold{"Courier New", 19, true};
inline constexpr key_font consolas_20_bold{"Consolas", 20, true};
inline constexpr key_font song_12{"新宋体", 12};
inline constexpr key_font song_15{"新宋体", 15};
inline constexpr key_font song_16{"新宋体", 16};
inline constexpr key_font symbol_11{"Segoe UI Symbol", 11};
inline constexpr key_font symbol_13{"Segoe UI Symbol", 13};
inline constexpr key_font symbol_16{"Segoe UI Symbol", 16};
inline constexpr key_font symbol_19{"Segoe UI Symbol", 19};

}  // namespace key_fonts
