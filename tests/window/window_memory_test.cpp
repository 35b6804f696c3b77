// The memory keys on the real window: the error box for an entry that is no number,
// titled with the panel in front. The key sequences run on the core
// (calculator_memory_test.cpp).

#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using window_test::calculator_window;
using window_test::click;
using window_test::click_keys;
using window_test::entry_line;
using window_test::label_text;
using window_test::stats_entry;

TEST_F(calculator_window, statistics_memory_keys_reject_the_prompt_with_a_box_titled_statistics)
{
    // MS stores 5 on the calculator, the switch brings the statistics panel forward, and btnSub
    // there leaves the prompt text in the entry, which the memory keys below must refuse as no
    // number.
    ASSERT_TRUE(click_keys(window, "bt_5 bt_ms bt_tj btnSub"));
    ASSERT_EQ(stats_entry(window), "输入要计算的数据");

    // Each of the three memory keys that read the entry meets the same prompt; both M marks stay
    // "M" because the register still holds the 5 from MS.
    for (std::string_view key : {"bt_ms_sta", "bt_m_plus_sta", "bt_m_minus_sta"}) {
        SCOPED_TRACE(std::string(key));
        ASSERT_TRUE(click(window, key));
        // take_boxes hands over the boxes recorded so far, so each pass counts only the box its
        // own key opened.
        const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].title, "统计");
        EXPECT_EQ(boxes[0].text, "'输入要计算的数据' is not a valid floating point value.");
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(stats_entry(window), "输入要计算的数据");
        EXPECT_EQ(label_text(window, "lb_m_sta"), "M");
        EXPECT_EQ(label_text(window, "lb_mem"), "M");
    }
    // The register kept its value, and the entry state its own: digits still ignore
    // the prompt, MR replaces it.
    ASSERT_TRUE(click_keys(window, "bt_tj_3 bt_mr_sta"));
    EXPECT_EQ(stats_entry(window), "5");
}

TEST_F(calculator_window, calculator_memory_key_on_a_lone_minus_shows_a_box_titled_calculator)
{
    // Negating 5 and then taking back its digit leaves a lone minus sign.
    ASSERT_TRUE(click_keys(window, "bt_5 bt_negtive bt_backspace"));
    ASSERT_EQ(entry_line(window), "-");
    ASSERT_TRUE(click(window, "bt_m_inc"));
    const std::vector<window_test::box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].title, "计算器");
    EXPECT_EQ(boxes[0].text, "'-' is not a valid floating point value.");
    // An empty text here and a single space on the statistics mark are how the two labels show an
    // empty register, unlike the "M" of the first test.
    EXPECT_EQ(label_text(window, "lb_mem"), "") << "nothing changed";
    EXPECT_EQ(label_text(window, "lb_m_sta"), " ");
    ASSERT_TRUE(click(window, "bt_mr"));
    EXPECT_EQ(entry_line(window), "-") << "the register is still empty";
}

TEST_F(calculator_window, calculator_memory_keys_ignore_a_failure_text_without_a_box)
{
    // The logarithm of zero puts a failure text in the entry.
    ASSERT_TRUE(click_keys(window, "bt_0 bt_log"));
    ASSERT_EQ(entry_line(window), "无效输入...");
    ASSERT_TRUE(click_keys(window, "bt_ms bt_m_inc bt_m_dec"));
    // Unlike the prompt and the lone minus, this text is passed over without any box.
    EXPECT_TRUE(watchdog.empty()) << watchdog.describe();
    EXPECT_EQ(entry_line(window), "无效输入...");
    EXPECT_EQ(label_text(window, "lb_mem"), "") << "nothing changed";
    EXPECT_EQ(label_text(window, "lb_m_sta"), " ");
}

}  // namespace
