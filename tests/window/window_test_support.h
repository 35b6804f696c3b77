#pragma once
// Helpers for tests that drive the real main window: controls are found by their
// objectName, clicked with Qt Test, and read back from the real labels and the
// clipboard. Modal boxes never block a test: the watchdog answers each one and keeps
// a record of it.

#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "controls/window_parts.h"
#include "Unit_calc_main.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QTimer>

#include <string>
#include <string_view>
#include <vector>

class QAbstractItemModel;
class QAction;
class QListView;
class QWidget;

namespace window_test {

// The control named name below root, or null after recording a test failure.
[[nodiscard]] QWidget* find_control(const QWidget& root, std::string_view name);

// Clicks the control with the left button where a user would: the middle of a
// button or panel, the indicator of a radio button. False (with a recorded
// failure) when there is no such control or when it is hidden, since a user can
// click only what is shown.
bool click(const QWidget& root, std::string_view name);

// Clicks the controls named in keys, separated by blanks, in turn; stops at the
// first missing one.
bool click_keys(const QWidget& root, std::string_view keys);

// A Qt text as UTF-8, for comparing with the expected texts of a test.
[[nodiscard]] inline std::string text_of(const QString& text)
{
    return text.toStdString();
}

// The text of the label named name, as UTF-8.
[[nodiscard]] std::string label_text(const QWidget& root, std::string_view name);
[[nodiscard]] std::string entry_line(const QWidget& window);       // lb_input
[[nodiscard]] std::string expression_line(const QWidget& window);  // lb_title

// The statistics panel: the entry box edt1, the count label lb_sta and the items of
// the data list lst1, as UTF-8.
[[nodiscard]] std::string stats_entry(const QWidget& window);
[[nodiscard]] std::string stats_count(const QWidget& window);
[[nodiscard]] std::vector<std::string> stats_items(const QWidget& window);

// The data list lst1 and the model it shows, or null after a recorded failure.
[[nodiscard]] QListView* data_list(const QWidget& window);
[[nodiscard]] const QAbstractItemModel* data_list_model_of(const QWidget& window);
// Clicks the list's row as a user would, after scrolling it into view: the row becomes
// the current, selected one and the list takes the focus. False (with a recorded
// failure) when there is no such row.
bool click_list_row(const QWidget& window, int row);

// The F-E switch's colour: off and on, as the window defines them.
inline const QColor fe_off = window_parts::fe_off_colour;
inline const QColor fe_on = window_parts::fe_on_colour;
[[nodiscard]] QColor fe_colour(const QWidget& window);

// The pop-up menu's item named name, or null after recording a test failure.
[[nodiscard]] QAction* menu_item(const QWidget& window, std::string_view name);

// The clipboard's plain text, as UTF-8.
[[nodiscard]] std::string clipboard_text();
void set_clipboard_text(std::string_view text);

struct box_record {
    std::string title;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// While it lives, answers every visible QMessageBox (with its OK button, else by
// closing it) as soon as it appears, and records it.
class modal_box_watchdog {
public:
    modal_box_watchdog();
    modal_box_watchdog(const modal_box_watchdog&) = delete;
    modal_box_watchdog& operator=(const modal_box_watchdog&) = delete;

    // The next box is answered with this button (when it has it) instead of OK.
    void answer_next_with(QMessageBox::StandardButton button) { next_answer_ = button; }

    // The boxes answered since the last call; the record starts empty again.
    [[nodiscard]] std::vector<box_record> take_boxes();

    // Every box recorded and not yet taken, one per line, for failure messages.
    [[nodiscard]] std::string describe() const;
    [[nodiscard]] bool empty() const noexcept { return boxes_.empty(); }

private:
    void answer_open_boxes();

    QTimer timer_;
    std::vector<box_record> boxes_;
    QMessageBox::StandardButton next_answer_ = QMessageBox::NoButton;
};

// The fonts the windows of a test program are built with, defined by its main: the
// program's own (window_look_test_main.cpp), or the families as the design names
// them, left to Qt's own matching (window_test_main.cpp).
[[nodiscard]] const window_fonts& test_window_fonts();

// A fresh engine and window per test, shown on the offscreen platform, with the
// application's title as the program sets it. A message box that the test did not
// take from the watchdog fails it.
class calculator_window : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    modal_box_watchdog watchdog;
    cad_cal::Engine engine;
    Tfm_calc_main window{engine, test_window_fonts()};
};

}  // namespace window_test
