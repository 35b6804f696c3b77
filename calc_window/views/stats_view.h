#pragma once
// The statistics panel pnl_sta, which takes the calculator panel's place in turn:
//
//   +- pnl_sta (button face) ---------------------------------+
//   | lst1: the data,      | pnl1: lb_sta: the count             |
//   | one item a line,     |       lb_m_sta: M  edt1:      12.5  |
//   | newest last          | MC  MR  MS  M+  M-                  |
//   |                      | the other keys of statistics_keys() |
//   |                      | (digits, back, clear, means, Add)   |
//   +----------------------------------------------------------+
//
// Its keys press the calculator's keys through the window's key_press; it shows what
// the calculator reports (the entry, the count, the list, the memory mark), forwarded
// by the window's calculator_display. The window brings it to the front and places it.
// The list is a view over the keypad's own texts (data_list_model), so that a paste of
// 100,000 numbers costs one layout and no copy of the texts.

#include "views/key_press.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QFrame;
class QListView;
class QPushButton;
class QWidget;
class data_list_model;
class display_line;
class entry_box;
class window_fonts;

class stats_view {
public:
    // Builds the panel in window, as designed; the count label wears the window's font.
    stats_view(QWidget& window, const window_fonts& fonts);

    stats_view(const stats_view&) = delete;
    stats_view& operator=(const stats_view&) = delete;

    [[nodiscard]] QFrame& panel() const noexcept { return *pnl_sta_; }
    // The panel from the window's top down to bottom, the data list taking the height
    // beyond the design's (more of its items show); the keys keep their places.
    void fill_down_to(int bottom);
    // Where a notice shows while the panel is in front: the framed entry box.
    [[nodiscard]] QFrame& entry_frame() const noexcept { return *pnl1_; }
    // The entry box edt1, where the focus rests while the panel is in front.
    [[nodiscard]] QWidget& entry() const noexcept;

    // Once the calculator exists: each key presses its row's keypad_key.
    void connect_keys(const key_press& press);
    // The data list shows these texts, the statistics keypad's own, from now on; null
    // lets go of them (before the keypad goes).
    void show_list_of(const std::vector<std::string>* items);

    [[nodiscard]] bool list_has_focus() const;
    // The data list's item the user selected, if any.
    [[nodiscard]] std::optional<std::size_t> selected_item() const;

    void show_entry(std::string_view text);
    void show_count(std::string_view text);
    // The list changed as the keypad reports it (stats_display); the view shows the
    // newest item after an append.
    void show_appended_items();
    void remove_item(std::size_t index);
    // The item that came back at index (undo of a Delete).
    void insert_item(std::size_t index);
    void clear_items();
    void show_memory_mark(std::string_view mark);

private:
    void build_display(const window_fonts& fonts);
    void build_keys(const window_fonts& fonts);

    QWidget& window_;
    QFrame* pnl_sta_ = nullptr;
    QListView* lst1_ = nullptr;
    data_list_model* items_ = nullptr;
    QFrame* pnl1_ = nullptr;
    display_line* lb_sta_ = nullptr;
    display_line* lb_m_sta_ = nullptr;
    entry_box* edt1_ = nullptr;
    // One button per row of statistics_keys(), in the same order.
    std::vector<QPushButton*> keys_;
};
