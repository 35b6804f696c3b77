#pragma once
// The display group gb_show at the foot of the header: what the calculator panel
// shows of the calculation.
//
//   +- gb_show (display colour) -------------------------+
//   |                          lb_title:  12 + 3 *       |  the expression so far
//   | lb_mem: M                lb_input:            2    |  the entry and results
//   +----------------------------------------------------+
//
// It only shows: the window hands it what the calculator reports through
// calculator_display, and a right click anywhere on it asks the window for the
// pop-up menu. The window places the group (window_layout.cpp).

#include <QPoint>

#include <functional>
#include <string_view>

class QGroupBox;
class QWidget;
class display_line;
class window_fonts;

class display_view {
public:
    // Builds the group and its three lines in head, as designed.
    display_view(QWidget& head, const window_fonts& fonts);

    display_view(const display_view&) = delete;
    display_view& operator=(const display_view&) = delete;

    [[nodiscard]] QGroupBox& group() const noexcept { return *gb_show_; }
    // The entry line lb_input, where the focus rests while the calculator panel is in
    // front.
    [[nodiscard]] QWidget& entry_line() const noexcept;

    // The start-up's colour, painted in the start-up's order (the group is built in
    // its design colour).
    void paint_start_colour();
    // A right click on the group or one of its lines calls open_menu with the place
    // of the click on the screen.
    void offer_menu(const std::function<void(const QPoint&)>& open_menu);

    void show_input(std::string_view text);
    void show_expr(std::string_view text);
    // "M" while the memory holds a value, one blank otherwise.
    void show_memory_mark(std::string_view mark);

private:
    QGroupBox* gb_show_ = nullptr;
    display_line* lb_input_ = nullptr;
    display_line* lb_title_ = nullptr;
    display_line* lb_mem_ = nullptr;
};
