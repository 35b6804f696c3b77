// What a screen reader finds on the window's keys: a name of its own for every key
// and switch of both panels, names that say in words what a key does, and the Inv
// keys named after the function they apply now.

#include "keys/key_table.h"
#include "keys/stats_key_table.h"
#include "support/test_tables.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

TEST_F(calculator_window, every_key_and_switch_has_a_name_of_its_own_on_its_panel)
{
    struct panel_case {
        std::string_view panel;
        std::string_view bring_to_front;  // the key that brings the panel to the front
        std::size_t keys;                 // its keys and switches
    };
    // The calculator panel: the table's keys, three angle switches and F-E.
    for (const panel_case& panel : {panel_case{"pnl_calc", "", calculator_keys().size()},
                                    panel_case{"pnl_sta", "bt_tj", statistics_keys().size()}}) {
        SCOPED_TRACE(std::string(panel.panel));
        if (!panel.bring_to_front.empty()) {
            ASSERT_TRUE(click(window, panel.bring_to_front));
        }
        const std::vector<QAccessibleInterface*> keys = keys_of_panel(window, panel.panel);
        EXPECT_EQ(keys.size(), panel.keys);
        std::set<std::string> names;
        for (const QAccessibleInterface* key : keys) {
            const std::string control = text_of(key->object()->objectName());
            const std::string name = text_of(key->text(QAccessible::Name));
            EXPECT_FALSE(name.empty()) << control << " has no name";
            EXPECT_TRUE(names.insert(name).second) << control << ": " << name << " names another key too";
        }
    }
}

struct name_case {
    std::string_view control;
    std::string_view name;
};

TEST_F(calculator_window, names_say_what_a_key_does_in_words)
{
    constexpr name_case calculator_names[] = {
        {"bt_sin", "正弦"},   {"bt_sqrt", "平方根"}, {"bt_ms", "存储"},         {"bt_7", "七"},
        {"bt_c", "全部清除"}, {"bt_ce", "清除输入"}, {"bt_f_e", "科学计数法"}, {"rb_radian", "弧度"},
        {"bt_inv", "反函数"}, {"bt_sqr_y", "乘方"},  {"bt_tj", "统计"},
    };
    for (const name_case& expected : calculator_names) {
        EXPECT_EQ(name_of(window, expected.control), expected.name) << expected.control;
    }
    ASSERT_TRUE(click(window, "bt_tj"));
    constexpr name_case statistics_names[] = {
        {"bt_tj_add", "添加"}, {"btn2", "清除数据"},   {"btnSub", "平均值"},
        {"btn7", "样本标准差"}, {"bt_tj_cal", "计算器"}, {"bt_ms_sta", "存储"},
    };
    for (const name_case& expected : statistics_names) {
        EXPECT_EQ(name_of(window, expected.control), expected.name) << expected.control;
    }
}

TEST_F(calculator_window, the_inv_keys_are_named_after_the_function_they_apply_now)
{
    const auto expect_names = [this](bool on) {
        for (const key_row& key : calculator_keys()) {
            if (!is_inv_key(key)) continue;
            EXPECT_EQ(name_of(window, key.name), on ? key.inv_accessible_name : key.accessible_name)
                << key.name << (on ? " with Inv on" : " with Inv off");
            EXPECT_NE(key.accessible_name, key.inv_accessible_name) << key.name;
        }
    };
    expect_names(false);
    ASSERT_TRUE(activate(window, "bt_inv"));
    expect_names(true);
    EXPECT_EQ(name_of(window, "bt_sin"), "反正弦");
    EXPECT_EQ(name_of(window, "bt_pi"), "两倍圆周率");
    // A function key turns Inv off again, and the names follow.
    ASSERT_TRUE(activate_keys(window, "bt_1 bt_sin"));
    expect_names(false);
}

}  // namespace
}  // namespace window_test
