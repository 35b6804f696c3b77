// Notices on the real window: where they show, that they cover no key, and that they
// go at the next key or by themselves.

#include "support/test_tables.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QRect>
#include <QTest>

#include <string>
#include <string_view>

namespace window_test {
namespace {

QLabel* notice(const QWidget& window)
{
    // qobject_cast yields null if the control is missing or is no label, which the place test
    // checks before use.
    return qobject_cast<QLabel*>(find_control(window, "lb_notice"));
}

QRect in_window(const QWidget& window, const QWidget& control)
{
    // Maps the control's top-left corner into window coordinates and keeps its size, so controls
    // under different parents compare; a child at (4, 4) of a panel placed at (239, 9) in the
    // window lands at (243, 13).
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}

// Every visible key and switch the notice covers, by name.
std::string keys_under(const QWidget& window, const QWidget& shown)
{
    // Each covered name is followed by a space, so an empty result means no key is covered.
    std::string covered;
    const QRect area = in_window(window, shown);
    for (const QAbstractButton* key : window.findChildren<QAbstractButton*>()) {
        // Hidden keys, such as those of the panel behind, are skipped.
        if (key->isVisible() && area.intersects(in_window(window, *key))) covered += text_of(key->objectName()) + " ";
    }
    return covered;
}

struct notice_case {
    std::string_view name;
    std::string_view panel_keys;  // before the paste
    std::string_view pasted;
    std::string_view place;       // the control the notice lies over
};

// On the calculator the paste of "2*-3" is refused; on the statistics panel three numbers are
// pasted; each raises a notice over that panel's display.
const notice_case notice_cases[] = {
    {"refused_paste_on_the_calculator_panel", "", "2*-3", "gb_show"},
    {"numbers_pasted_on_the_statistics_panel", "bt_tj", "1 2 3", "pnl1"},
};

class notice_place : public calculator_window, public testing::WithParamInterface<notice_case> {};

TEST_P(notice_place, shows_over_the_display_and_covers_no_key)
{
    const notice_case& row = GetParam();
    ASSERT_TRUE(click_keys(window, row.panel_keys));
    set_clipboard_text(row.pasted);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    QLabel* shown = notice(window);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->text(), window.last_notice());
    EXPECT_FALSE(shown->text().isEmpty());
    // The notice must fill exactly the rectangle of the named control, both compared in window
    // coordinates.
    EXPECT_EQ(in_window(window, *shown), in_window(window, *find_control(window, row.place)));
    EXPECT_EQ(keys_under(window, *shown), "");
}

INSTANTIATE_TEST_SUITE_P(panels, notice_place, testing::ValuesIn(notice_cases), row_name);

TEST_F(calculator_window, a_notice_goes_at_the_next_key_clicked_or_typed)
{
    // The clicked pass runs first; each pass raises the notice anew with the refused paste.
    for (const bool typed : {false, true}) {
        set_clipboard_text("2*-3");
        QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(notice(window)->isVisible());
        if (typed) {
            QTest::keyClick(&window, '7');
        } else {
            ASSERT_TRUE(click(window, "bt_7"));
        }
        EXPECT_FALSE(notice(window)->isVisible()) << (typed ? "typed" : "clicked");
    }
    // Both sevens landed in the entry, so the key that took the notice away still acted, and
    // neither refused paste changed the entry.
    EXPECT_EQ(entry_line(window), "77") << "the keys did what they do";
}

TEST_F(calculator_window, a_notice_goes_at_the_next_paste_that_has_none)
{
    set_clipboard_text("2*-3");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(notice(window)->isVisible());
    set_clipboard_text("0.5");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(entry_line(window), "0.5");
    EXPECT_FALSE(notice(window)->isVisible()) << "the refusal of the paste before stayed over this one";
}

TEST_F(calculator_window, a_notice_goes_by_itself_after_a_few_seconds)
{
    set_clipboard_text("2*-3");
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(notice(window)->isVisible());
    QTest::qWait(1000);
    EXPECT_TRUE(notice(window)->isVisible()) << "long enough to read";
    // qWaitFor polls until the notice is hidden and fails if that takes over 15 seconds; with the
    // check at one second this bounds the time from both sides.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !notice(window)->isVisible(); }, 15000));
}

}  // namespace
}  // namespace window_test
