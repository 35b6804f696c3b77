#pragma once
// The window icon's pixels, compiled into the program from the PNGs drawn from its
// SVG at build time (icon_pixels writes window_icon_pixels.cpp).

#include <cstdint>
#include <span>

struct icon_pixels {
    int size = 0;                           // width and height
    const std::uint32_t* argb = nullptr;    // size * size premultiplied 0xAARRGGBB, row by row
};

[[nodiscard]] std::span<const icon_pixels> window_icon_pixels() noexcept;
