/*
 * Drives the real window the way a user would and reads it back. find_control is the one lookup
 * that the clicking, reading and list helpers all go through; it records a test failure on a
 * missing name, so each caller only has to return early on null. click_keys splits its text at
 * blanks and hands each name to click, which presses the mouse at the middle of a control or at a
 * radio button's indicator. modal_box_watchdog polls the top-level widgets on a short timer and
 * answers and records each visible message box. calculator_window's TearDown fails the test for
 * any record that the test did not take.
 */
#include "window/window_test_support.h"

#include "qt_text.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QModelIndex>
#include <QPalette>
#include <QPoint>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <sstream>
#include <utility>

namespace window_test {

namespace {

// Often enough that a box is answered at once, seldom enough to cost nothing.
constexpr int watchdog_interval_ms = 5;

}  // namespace

QWidget* find_control(const QWidget& root, std::string_view name)
{
    // findChild searches all descendants, not only direct children, so a key inside a panel is
    // still found by its objectName.
    QWidget* control = root.findChild<QWidget*>(to_qstring(name));
    if (control == nullptr) {
        // ADD_FAILURE records a non-fatal failure and the test goes on, so every caller must still
        // check for null.
        ADD_FAILURE() << "no control named " << name;
    }
    return control;
}

bool click(const QWidget& root, std::string_view name)
{
    QWidget* control = find_control(root, name);
    if (control == nullptr) {
        return false;
    }
    // isVisible is false when the control or any of its parents is hidden, for example a key on a
    // panel that is not shown; Qt Test would deliver the click anyway.
    if (!control->isVisible()) {
        ADD_FAILURE() << name << " is hidden: a user cannot click it";
        return false;
    }
    QPoint where = control->rect().center();
    if (qobject_cast<QRadioButton*>(control) != nullptr) {
        // Only the indicator and the caption take a radio button's click; the
        // indicator sits at the left edge.
        where = QPoint(6, control->height() / 2);
    }
    // QTest::mouseClick sends a press and a release at where, in the control's own coordinates, so
    // the button emits clicked as it would for a real click.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, where);
    return true;
}

bool click_keys(const QWidget& root, std::string_view keys)
{
    std::size_t pos = 0;
    // Example "bt_9 bt_0": start 0, end 4 clicks "bt_9"; then start 5, end npos becomes 9 and
    // clicks "bt_0". Leading, trailing or doubled blanks never produce an empty name.
    while (pos < keys.size()) {
        const std::size_t start = keys.find_first_not_of(' ', pos);
        // Only blanks are left. An empty or all-blank string clicks nothing and returns true, as
        // the F-E row with no keys needs.
        if (start == std::string_view::npos) {
            break;
        }
        std::size_t end = keys.find(' ', start);
        if (end == std::string_view::npos) {
            end = keys.size();
        }
        // Keys clicked before the failing one stay clicked.
        if (!click(root, keys.substr(start, end - start))) {
            return false;
        }
        pos = end;
    }
    return true;
}

std::string label_text(const QWidget& root, std::string_view name)
{
    const auto* label = qobject_cast<QLabel*>(find_control(root, name));
    if (label == nullptr) {
        // Reached both for a missing control and for one that is not a QLabel; in the first case
        // find_control has already recorded a failure too.
        ADD_FAILURE() << name << " is not a label";
        return {};
    }
    // toStdString gives UTF-8, so labels such as "计数=3" compare equal to UTF-8 literals in the
    // tests.
    return label->text().toStdString();
}

std::string entry_line(const QWidget& window)
{
    return label_text(window, "lb_input");
}

std::string expression_line(const QWidget& window)
{
    return label_text(window, "lb_title");
}

std::string stats_entry(const QWidget& window)
{
    const auto* edit = qobject_cast<QLineEdit*>(find_control(window, "edt1"));
    if (edit == nullptr) {
        ADD_FAILURE() << "edt1 is not a line edit";
        return {};
    }
    return edit->text().toStdString();
}

std::string stats_count(const QWidget& window)
{
    return label_text(window, "lb_sta");
}

std::vector<std::string> stats_items(const QWidget& window)
{
    const QAbstractItemModel* model = data_list_model_of(window);
    // data_list has already recorded the failure; an empty vector is returned.
    if (model == nullptr) return {};
    std::vector<std::string> items;
    for (int row = 0; row < model->rowCount(); ++row) {
        // Reads column 0 with the default display role, which is the text the row shows.
        items.push_back(model->index(row, 0).data().toString().toStdString());
    }
    return items;
}

QListView* data_list(const QWidget& window)
{
    auto* list = qobject_cast<QListView*>(find_control(window, "lst1"));
    if (list == nullptr || list->model() == nullptr) {
        ADD_FAILURE() << "lst1 is not a list view with a model";
        return nullptr;
    }
    return list;
}

const QAbstractItemModel* data_list_model_of(const QWidget& window)
{
    const QListView* list = data_list(window);
    return list == nullptr ? nullptr : list->model();
}

bool click_list_row(const QWidget& window, int row)
{
    QListView* list = data_list(window);
    if (list == nullptr) return false;
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        ADD_FAILURE() << "lst1 has no row " << row;
        return false;
    }
    // A row outside the visible area has a visual rectangle outside the viewport, and a click
    // there would miss it.
    list->scrollTo(index);
    // The click goes to the viewport, since the view takes its mouse events there and visualRect
    // is in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

QColor fe_colour(const QWidget& window)
{
    const QWidget* fe = find_control(window, "bt_f_e");
    // Reads the palette's Window role, not the drawn pixels. A missing control gives an invalid
    // QColor, which equals neither fe_on nor fe_off.
    return fe == nullptr ? QColor() : fe->palette().color(QPalette::Window);
}

std::string clipboard_text()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

void set_clipboard_text(std::string_view text)
{
    QGuiApplication::clipboard()->setText(to_qstring(text));
}

modal_box_watchdog::modal_box_watchdog()
{
    // The timer also runs inside the nested event loop of a modal box's exec().
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { answer_open_boxes(); });
    timer_.start(watchdog_interval_ms);
}

void modal_box_watchdog::answer_open_boxes()
{
    // A message box is a window even when it has a parent, so it appears among the top-level
    // widgets.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // Skips non-box windows and boxes that are no longer shown, so an answered box still
        // awaiting deletion is not recorded twice.
        if (box == nullptr || !box->isVisible()) {
            continue;
        }
        boxes_.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon(),
                          box->standardButtons()});
        // std::exchange resets the answer, so answer_next_with covers one box only. Without one,
        // box->button(NoButton) finds nothing and OK is clicked.
        const QMessageBox::StandardButton answer = std::exchange(next_answer_, QMessageBox::NoButton);
        if (QAbstractButton* chosen = box->button(answer); chosen != nullptr) {
            chosen->click();
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok); ok != nullptr) {
            ok->click();
        } else {
            // A box with neither the chosen button nor OK is closed with a rejected result.
            box->reject();
        }
    }
}

std::vector<box_record> modal_box_watchdog::take_boxes()
{
    std::vector<box_record> taken;
    // Swapping leaves the record empty, so boxes taken here no longer fail the test at TearDown.
    taken.swap(boxes_);
    return taken;
}

std::string modal_box_watchdog::describe() const
{
    std::ostringstream out;
    for (const box_record& box : boxes_) {
        out << "box titled \"" << box.title << "\": \"" << box.text << "\"\n";
    }
    return out.str();
}

QAction* menu_item(const QWidget& window, std::string_view name)
{
    const auto* menu = qobject_cast<QMenu*>(find_control(window, "pm1"));
    if (menu == nullptr) return nullptr;
    for (QAction* item : menu->actions()) {
        // Matches the item's objectName, not its caption.
        if (text_of(item->objectName()) == name) return item;
    }
    ADD_FAILURE() << "pm1 has no item " << name;
    return nullptr;
}

void calculator_window::SetUp()
{
    // The panel switch changes the application's title; every test starts with the
    // one the program starts with.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    window.show();
    // A fatal failure in SetUp keeps the test body from running against a window that was never
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

void calculator_window::TearDown()
{
    // Any box left in the record fails the test, and describe lists each one's title and text.
    EXPECT_TRUE(watchdog.empty()) << "unexpected message box:\n" << watchdog.describe();
}

}  // namespace window_test
