#pragma once
// Where the window's parts sit, in pixels at 96 dpi relative to their parent, as
// designed (history grid and notepad shown). The window, the start-up benchmark's
// bare window and the tests all place and check the parts by these values; the keys'
// places come from the key tables.

namespace window_geometry {

struct box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int bottom() const noexcept { return top + height; }
};

// The client area as designed; the start-up's compact layout makes it lower.
inline constexpr int client_width = 472;
inline constexpr int design_client_height = 522;

// The header: the history grid above the display group with its three lines.
inline constexpr box pnl_head{0, 0, 471, 154};
inline constexpr box sg_his{10, 2, 451, 97};
inline constexpr box gb_show{9, 98, 453, 52};
inline constexpr box lb_input{22, 24, 419, 23};
inline constexpr box lb_title{3, 6, 438, 15};
inline constexpr box lb_mem{6, 26, 15, 23};

// The calculator panel and the frames behind its switches (the switches and the keys
// stand where the key table says).
inline constexpr box pnl_calc{0, 154, 471, 233};
inline constexpr box angle_frame{10, 2, 221, 30};
inline constexpr box fe_frame{9, 192, 39, 30};

// The statistics panel's list and display box (its keys stand where its table says).
inline constexpr box pnl_sta{0, 96, 471, 291};
inline constexpr box lst1{9, 9, 223, 272};
inline constexpr box pnl1{239, 9, 222, 49};
inline constexpr box lb_sta{4, 4, 210, 17};
inline constexpr box lb_m_sta{4, 24, 16, 19};
inline constexpr box edt1{24, 23, 191, 23};

inline constexpr box m_note{8, 390, 454, 124};

// The compact layout of the start-up: no grid, the header collapsed around the
// display group with a margin below it, the panels and the notepad moved up, the
// statistics panel covering the header.
inline constexpr int compact_gb_show_top = 2;
inline constexpr int compact_head_height = gb_show.height + 8;
inline constexpr int compact_calc_top = compact_head_height;
inline constexpr int compact_note_top = compact_calc_top + pnl_calc.height;
inline constexpr int compact_client_height = compact_note_top + m_note.height;

}  // namespace window_geometry
