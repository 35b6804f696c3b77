// The switches on the real window: the state at start-up, the Inv key relabelling the
// ten keys it turns to their inverses until one of them consumes it, the F-E switch
// showing its state by colour, and the angle switches as one exclusive group.

#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using window_test::text_of;
using window_test::click;
using window_test::click_keys;
using window_test::entry_line;
using window_test::calculator_window;
using window_test::expression_line;
using window_test::find_control;
using window_test::fe_off;
using window_test::fe_on;

struct inv_caption {
    std::string_view name;
    std::string_view off;
    int off_pixels;
    std::string_view on;
    int on_pixels;
};

// The inverse hyperbolic captions are a pixel smaller than the other 8pt ones: at
// 11 pixels they reach the key's frame.
constexpr inv_caption inv_captions[] = {
    {"bt_pi", "π", 16, "2*π", 11},         {"bt_int", "Int", 13, "Frac", 11},
    {"bt_dms", "dms", 13, "deg", 13},      {"bt_ln", "ln", 13, "eˣ", 13},
    {"bt_sinh", "sinh", 13, "sinh⁻¹", 10}, {"bt_cosh", "cosh", 13, "cosh⁻¹", 10},
    {"bt_tanh", "tanh", 13, "tanh⁻¹", 10}, {"bt_sin", "sin", 13, "sin⁻¹", 11},
    {"bt_cos", "cos", 13, "cos⁻¹", 11},    {"bt_tan", "tan", 13, "tan⁻¹", 11},
};

void expect_inv_captions(const QWidget& window, bool on)
{
    for (const inv_caption& key : inv_captions) {
        const auto* button = qobject_cast<QPushButton*>(find_control(window, key.name));
        ASSERT_NE(button, nullptr) << key.name;
        EXPECT_EQ(text_of(button->text()), on ? key.on : key.off) << key.name;
        EXPECT_EQ(button->font().pixelSize(), on ? key.on_pixels : key.off_pixels) << key.name;
    }
    const auto* inv = qobject_cast<QPushButton*>(find_control(window, "bt_inv"));
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(text_of(inv->text()), "Inv") << "the Inv key keeps its caption";
}

TEST_F(calculator_window, starts_with_zero_empty_expression_degrees_inv_and_fe_off)
{
    EXPECT_EQ(entry_line(window), "0");
    EXPECT_EQ(expression_line(window), "");
    const auto* degree = qobject_cast<QRadioButton*>(find_control(window, "rb_degree"));
    const auto* radian = qobject_cast<QRadioButton*>(find_control(window, "rb_radian"));
    const auto* gradient = qobject_cast<QRadioButton*>(find_control(window, "rb_gradient"));
    ASSERT_TRUE(degree != nullptr && radian != nullptr && gradient != nullptr);
    EXPECT_TRUE(degree->isChecked());
    EXPECT_FALSE(radian->isChecked());
    EXPECT_FALSE(gradient->isChecked());
    expect_inv_captions(window, false);
    EXPECT_EQ(window_test::fe_colour(window), fe_off);
    // Degrees are in force, not only shown.
    ASSERT_TRUE(click_keys(window, "bt_9 bt_0 bt_sin"));
    EXPECT_EQ(entry_line(window), "1");
}

struct switch_case {
    std::string_view name;
    std::string_view keys;
    bool on;
};

void PrintTo(const switch_case& row, std::ostream* os)
{
    *os << row.name << " [" << row.keys << "]";
}

std::string switch_row_name(const testing::TestParamInfo<switch_case>& info)
{
    return std::string(info.param.name);
}

class inv_switch : public calculator_window, public testing::WithParamInterface<switch_case> {};

TEST_P(inv_switch, relabels_the_ten_keys_while_on)
{
    ASSERT_TRUE(click_keys(window, GetParam().keys));
    expect_inv_captions(window, GetParam().on);
}

constexpr switch_case inv_cases[] = {
    {"inv_turns_on", "bt_inv", true},
    {"inv_twice_turns_off", "bt_inv bt_inv", false},
    // One of the ten keys consumes Inv, whatever it computes.
    {"consumed_by_sin", "bt_inv bt_sin", false},
    {"consumed_by_pi", "bt_inv bt_pi", false},
    {"consumed_by_a_failing_key", "bt_5 bt_negtive bt_backspace bt_inv bt_sin", false},
    // Other function keys, C and the angle switches leave it on.
    {"kept_by_sqrt", "bt_inv bt_sqrt", true},
    {"kept_by_reciprocal", "bt_4 bt_inv bt_div_x", true},
    {"kept_by_clear", "bt_inv bt_c", true},
    {"kept_by_angle_switch", "bt_inv rb_radian", true},
};

INSTANTIATE_TEST_SUITE_P(calculator_window, inv_switch, testing::ValuesIn(inv_cases), switch_row_name);

class fe_switch : public calculator_window, public testing::WithParamInterface<switch_case> {};

// The colour at the left of a key's caption, as drawn: the key's face.
QColor face_colour(const QWidget& window, std::string_view name)
{
    QWidget* key = find_control(window, name);
    if (key == nullptr) return {};
    return key->grab().toImage().pixelColor(4, key->height() / 2);
}

bool close_to(const QColor& a, const QColor& b)
{
    constexpr int tolerance = 8;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

TEST_P(fe_switch, shows_its_state_by_colour)
{
    ASSERT_TRUE(click_keys(window, GetParam().keys));
    EXPECT_EQ(window_test::fe_colour(window), GetParam().on ? fe_on : fe_off);
    // On, its own colour; off, the face of the keys beside it, not a key held down.
    const QColor drawn = face_colour(window, "bt_f_e");
    if (GetParam().on) {
        EXPECT_EQ(drawn, fe_on);
    } else {
        const QColor neighbour = face_colour(window, "bt_exp");
        EXPECT_TRUE(close_to(drawn, neighbour)) << drawn.name().toStdString() << " beside "
                                                << neighbour.name().toStdString();
    }
}

constexpr switch_case fe_cases[] = {
    {"off_at_start", "", false},
    {"click_turns_on", "bt_f_e", true},
    {"second_click_turns_off", "bt_f_e bt_f_e", false},
    {"clear_turns_off", "bt_f_e bt_5 bt_c", false},
    {"calculating_keeps_it", "bt_f_e bt_5 bt_plus bt_3 bt_eq bt_ce", true},
};

INSTANTIATE_TEST_SUITE_P(calculator_window, fe_switch, testing::ValuesIn(fe_cases), switch_row_name);

TEST_F(calculator_window, angle_switches_are_one_exclusive_group)
{
    const auto* degree = qobject_cast<QRadioButton*>(find_control(window, "rb_degree"));
    const auto* radian = qobject_cast<QRadioButton*>(find_control(window, "rb_radian"));
    const auto* gradient = qobject_cast<QRadioButton*>(find_control(window, "rb_gradient"));
    ASSERT_TRUE(degree != nullptr && radian != nullptr && gradient != nullptr);

    ASSERT_TRUE(click(window, "rb_radian"));
    EXPECT_TRUE(radian->isChecked());
    EXPECT_FALSE(degree->isChecked());
    ASSERT_TRUE(click(window, "rb_gradient"));
    EXPECT_TRUE(gradient->isChecked());
    EXPECT_FALSE(radian->isChecked());
    // Switching changes nothing on the lines; the unit applies from the next key on.
    EXPECT_EQ(entry_line(window), "0");
    EXPECT_EQ(expression_line(window), "");
}

}  // namespace
