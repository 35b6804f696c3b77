#pragma once
// A calculator_display that shows nothing: for programs that drive the calculator
// without a window (the benchmarks, the fuzz targets). A user overrides the reports it
// wants to watch, such as the error box or the notices.

#include "calculator_display.h"

class quiet_display : public calculator_display {
public:
    void show_input(std::string_view) override {}
    void show_expr(std::string_view) override {}
    void show_fe_mode(bool) override {}
    void show_inv_mode(bool) override {}
    void copy_to_clipboard(std::string_view) override {}
    void show_error_box(std::string_view, std::string_view) override {}
    void show_entry(std::string_view) override {}
    void show_count(std::string_view) override {}
    void append_items(std::span<const std::string>) override {}
    void remove_item(std::size_t) override {}
    void insert_item(std::size_t, const std::string&) override {}
    void clear_items() override {}
    void show_memory_mark(std::string_view) override {}
    void show_panel(panel, std::string_view) override {}
    void show_angle_unit(std::int32_t) override {}
    void append_history_row(const history_row&) override {}
    void remove_oldest_history_row() override {}
    void clear_history_rows() override {}
    void show_notice(std::string_view) override {}
};
