// What a screen reader finds in the window, read through Qt's accessibility tree:
// the keys' names, the lines' text, the press actions and the on/off states. The
// events the window sends are caught by a listener, since Qt delivers none while no
// assistive technology listens (never, on the offscreen platform).

#include "key_table.h"
#include "stats_key_table.h"
#include "window_accessibility.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// Uses the row's name field as the instance's test name. Names in a table must therefore be unique
// and use only letters, digits and underscores, as gtest requires.
template <typename Row>
std::string row_name(const testing::TestParamInfo<Row>& row)
{
    return std::string(row.param.name);
}

// Finds the widget by objectName and asks Qt for its node. Returns null when find_control returns
// null; this function records no failure itself.
QAccessibleInterface* interface_of(const QWidget& window, std::string_view name)
{
    QWidget* control = find_control(window, name);
    return control == nullptr ? nullptr : QAccessible::queryAccessibleInterface(control);
}

// An empty result covers both a missing control and a control whose name is empty.
std::string name_of(const QWidget& window, std::string_view control)
{
    const QAccessibleInterface* node = interface_of(window, control);
    return node == nullptr ? std::string{} : text_of(node->text(QAccessible::Name));
}

// The node of the control named name below node in the accessibility tree.
QAccessibleInterface* find_node(QAccessibleInterface* node, std::string_view name)
{
    // Searches depth first: each child is matched before its own children are searched, so the
    // first match in tree order wins. A child without an object is not matched but is still
    // searched below, and a null child is skipped. Returns null when nothing below node matches.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        if (child->object() != nullptr && text_of(child->object()->objectName()) == name) return child;
        if (QAccessibleInterface* found = find_node(child, name)) return found;
    }
    return nullptr;
}

// Every node below node that a user presses or switches.
void collect_keys(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& keys)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        const QAccessible::Role role = child->role();
        // Buttons, check boxes and radio buttons count as keys. The walk continues below a match,
        // so a key nested in another would be counted too.
        if (role == QAccessible::Button || role == QAccessible::CheckBox || role == QAccessible::RadioButton) {
            keys.push_back(child);
        }
        collect_keys(child, keys);
    }
}

std::vector<QAccessibleInterface*> keys_of_panel(const QWidget& window, std::string_view panel)
{
    std::vector<QAccessibleInterface*> keys;
    // queryAccessibleInterface takes a non-const object, hence the const_cast.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&window));
    QAccessibleInterface* node = root == nullptr ? nullptr : find_node(root, panel);
    if (node == nullptr) {
        // A missing panel records a failure and yields no keys, so the caller's count check fails
        // as well.
        ADD_FAILURE() << panel << " is not in the accessibility tree";
        return keys;
    }
    collect_keys(node, keys);
    return keys;
}

// Runs a control's first action, as a screen reader's activation does, and lets the
// event loop carry it out.
bool activate(const QWidget& window, std::string_view name)
{
    QAccessibleInterface* node = interface_of(window, name);
    QAccessibleActionInterface* actions = node == nullptr ? nullptr : node->actionInterface();
    // Fails when there is no node, no action interface, or an empty action list. ADD_FAILURE, not
    // ASSERT, lets it return false.
    if (actions == nullptr || actions->actionNames().isEmpty()) {
        ADD_FAILURE() << name << " offers no action";
        return false;
    }
    // The first listed action runs, whatever its name. processEvents then runs the work it queued,
    // so the caller sees the finished effect.
    actions->doAction(actions->actionNames().first());
    QCoreApplication::processEvents();
    return true;
}

void press_without_waiting(const QWidget& window, std::string_view name)
{
    QAccessibleInterface* node = interface_of(window, name);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->actionInterface(), nullptr);
    // There is no processEvents here, so the caller decides when the queued work runs. Presses can
    // pile up, or the state can be read before the work happens.
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

bool activate_keys(const QWidget& window, std::string_view keys)
{
    std::size_t pos = 0;
    // Blanks, repeated ones too, are skipped. For "bt_1 bt_sin": pos 0 gives end 4 and "bt_1".
    // Then pos moves to 5, find returns npos, so end is min(npos, 10) = 10 and "bt_sin" follows.
    // After that no non-blank is left. An empty string presses nothing and returns true.
    while ((pos = keys.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(keys.find(' ', pos), keys.size());
        if (!activate(window, keys.substr(pos, end - pos))) return false;
        pos = end;
    }
    return true;
}

// What the listener saw: the event, the control, and for text updates the texts.
struct seen_event {
    QAccessible::Event type;
    std::string control;
    // removed and inserted are filled only for TextUpdated, and checked_changed only for
    // StateChanged. Other events leave them empty or false.
    std::string removed;
    std::string inserted;
    bool checked_changed = false;
};

// Installs itself as the window's accessibility listener while it lives.
class event_recorder {
public:
    // Keeps the listener that set_accessibility_listener replaces, to restore it later. Empties
    // the shared list, so a recorder sees only events from its own lifetime.
    event_recorder() : previous_(set_accessibility_listener(&record)) { seen().clear(); }
    // Puts the replaced listener back. The deleted copy operations stop two objects from restoring
    // the same install.
    ~event_recorder() { set_accessibility_listener(previous_); }
    event_recorder(const event_recorder&) = delete;
    event_recorder& operator=(const event_recorder&) = delete;

    [[nodiscard]] static std::vector<seen_event>& seen()
    {
        // One function-local list, shared by every recorder and kept across tests; hence the
        // clearing in the constructor and in tests.
        static std::vector<seen_event> events;
        return events;
    }

    // The texts inserted by the text updates of one control, in order.
    [[nodiscard]] static std::vector<std::string> inserted_into(std::string_view control)
    {
        // Keeps the TextUpdated events of that control in arrival order, or returns an empty
        // vector when there were none.
        std::vector<std::string> texts;
        for (const seen_event& event : seen()) {
            if (event.type == QAccessible::TextUpdated && event.control == control) texts.push_back(event.inserted);
        }
        return texts;
    }

private:
    static void record(QAccessibleEvent& event)
    {
        // The control is the event object's objectName, or empty when the event has no object.
        seen_event seen_now{event.type(), event.object() == nullptr ? "" : text_of(event.object()->objectName()),
                            {}, {}};
        if (event.type() == QAccessible::TextUpdated) {
            // The downcast relies on the type check above: a TextUpdated event is a
            // QAccessibleTextUpdateEvent.
            const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
            seen_now.removed = text_of(update.textRemoved());
            seen_now.inserted = text_of(update.textInserted());
        }
        if (event.type() == QAccessible::StateChanged) {
            // Only whether checked is among the changed states is kept, not its new value.
            seen_now.checked_changed = static_cast<const QAccessibleStateChangeEvent&>(event).changedStates().checked;
        }
        seen().push_back(seen_now);
    }

    accessibility_listener previous_;
};

// ---- Names

TEST_F(calculator_window, every_key_and_switch_has_a_name_of_its_own_on_its_panel)
{
    // Counts come from the key tables. The calculator panel needs no click because it starts in
    // front.
    struct panel_case {
        std::string_view panel;
        std::string_view bring_to_front;  // the key that brings the panel to the front
        std::size_t keys;                 // its keys and switches
    };
    // The calculator panel: the table's keys, three angle switches and F-E.
    for (const panel_case& panel : {panel_case{"pnl_calc", "", calculator_keys().size()},
                                    panel_case{"pnl_sta", "bt_tj", statistics_keys().size()}}) {
        // Labels each failure in the loop with its panel.
        SCOPED_TRACE(std::string(panel.panel));
        if (!panel.bring_to_front.empty()) {
            ASSERT_TRUE(click(window, panel.bring_to_front));
        }
        const std::vector<QAccessibleInterface*> keys = keys_of_panel(window, panel.panel);
        EXPECT_EQ(keys.size(), panel.keys);
        // The set is made per panel, so one name may appear on both panels, as bt_ms and bt_ms_sta
        // share theirs. Within a panel, insert() returns false on a repeat.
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
    // The statistics names are read with that panel in front.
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
    // For each Inv key in the table, the name must follow the Inv state. The table's two names
    // must differ, or this check could not tell the states apart.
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
    // bt_sin applies its inverse and turns Inv off, so every Inv key is back to its plain name.
    expect_names(false);
}

// ---- The lines a user reads

struct line_case {
    std::string_view name;
    std::string_view keys;
    std::string_view line;           // objectName
    std::string_view line_name;      // its accessible name
    std::string_view expected_text;  // what it shows, and so what it reports
};

// Here keys are clicked, not activated, and each row starts from a fresh fixture window.
const line_case line_cases[] = {
    {"entry_while_typing", "bt_1 bt_2 bt_plus bt_3", "lb_input", "输入与结果", "3"},
    {"expression_while_typing", "bt_1 bt_2 bt_plus bt_3", "lb_title", "表达式", " 12 +"},
    {"entry_after_equals", "bt_2 bt_plus bt_3 bt_eq", "lb_input", "输入与结果", "5"},
    {"expression_empty_after_equals", "bt_2 bt_plus bt_3 bt_eq", "lb_title", "表达式", ""},
    {"entry_with_a_message", "bt_1 bt_div bt_0 bt_eq", "lb_input", "输入与结果", "除数不能为零..."},
    {"statistics_entry", "bt_tj bt_tj_4 bt_dot_tj bt_tj_5", "edt1", "统计输入", "4.5"},
    {"statistics_count", "bt_tj bt_tj_4 bt_tj_add bt_tj_6 bt_tj_add", "lb_sta", "数据个数", "计数=2"},
    {"memory_mark", "bt_5 bt_ms", "lb_mem", "记忆", "M"},
    {"statistics_memory_mark", "bt_tj bt_tj_5 bt_ms_sta", "lb_m_sta", "记忆", "M"},
};

// Lets gtest show a failing row by its name and keys.
void PrintTo(const line_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class line_text : public calculator_window, public testing::WithParamInterface<line_case> {};

TEST_P(line_text, is_current_after_the_keys)
{
    const line_case& row = GetParam();
    ASSERT_TRUE(click_keys(window, row.keys));
    QAccessibleInterface* line = interface_of(window, row.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(text_of(line->text(QAccessible::Name)), row.line_name);
    EXPECT_EQ(text_of(line->text(QAccessible::Value)), row.expected_text) << row.keys;
    QAccessibleTextInterface* text = line->textInterface();
    ASSERT_NE(text, nullptr) << "a reader reads the line through its text";
    // The full range from 0 to characterCount() must equal what the line shows.
    EXPECT_EQ(text_of(text->text(0, text->characterCount())), row.expected_text) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(calculator_window, line_text, testing::ValuesIn(line_cases), row_name<line_case>);

TEST_F(calculator_window, each_change_of_the_entry_line_is_announced_whole)
{
    const event_recorder recorder;
    ASSERT_TRUE(click_keys(window, "bt_1 bt_2 bt_plus bt_3 bt_eq"));
    // "+" leaves "12" shown: nothing new to say.
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"1", "12", "3", "15"}));
    // Walking backwards finds the entry line's last event, the one caused by =.
    const auto last = std::find_if(event_recorder::seen().rbegin(), event_recorder::seen().rend(),
                                   [](const seen_event& event) { return event.control == "lb_input"; });
    ASSERT_NE(last, event_recorder::seen().rend());
    EXPECT_EQ(last->type, QAccessible::TextUpdated);
    EXPECT_EQ(last->removed, "3") << "the whole line is replaced";
    EXPECT_EQ(last->inserted, "15");
    // The expression line updates twice: at "+", and at = when it empties.
    EXPECT_EQ(event_recorder::inserted_into("lb_title"), (std::vector<std::string>{" 12 +", ""}));

    // Later checks see only the events of the two C clicks.
    event_recorder::seen().clear();
    ASSERT_TRUE(click_keys(window, "bt_c bt_c"));
    EXPECT_EQ(event_recorder::inserted_into("lb_input"), (std::vector<std::string>{"0"}))
        << "a second C shows no change";
}

TEST_F(calculator_window, the_statistics_count_is_announced)
{
    // The switch to the statistics panel happens before recording starts, so its events are not in
    // the list.
    ASSERT_TRUE(click(window, "bt_tj"));
    const event_recorder recorder;
    ASSERT_TRUE(click_keys(window, "bt_tj_7 bt_tj_add btn2"));
    // One update for the add, giving count 1, and one for btn2 clearing the data, giving 0.
    EXPECT_EQ(event_recorder::inserted_into("lb_sta"), (std::vector<std::string>{"计数=1", "计数=0"}));
}

// ---- Press actions

struct press_case {
    std::string_view name;
    std::string_view keys;
    std::string_view entry;  // the entry line, or the statistics entry once it is in front
};

// The expected entry is the statistics entry when that panel ends in front, otherwise the entry
// line.
const press_case press_cases[] = {
    {"sum", "bt_2 bt_plus bt_3 bt_eq", "5"},
    {"inverse_function", "bt_1 bt_inv bt_sin", "90"},
    {"fe_switch", "bt_1 bt_2 bt_3 bt_4 bt_dot bt_5 bt_f_e", "1.2345e+003"},
    {"fe_switch_twice", "bt_1 bt_dot bt_5 bt_f_e bt_f_e", "1.5"},
    {"angle_switch", "rb_gradient bt_1 bt_0 bt_0 bt_sin", "1"},
    {"memory", "bt_5 bt_ms bt_c bt_2 bt_plus bt_mr bt_eq", "7"},
    {"statistics_flat_keys", "bt_tj bt_tj_4 bt_tj_add bt_tj_6 btnEqual bt_tj_add btnMul", "-2"},
    {"statistics_clear_all_data", "bt_tj bt_tj_4 bt_tj_add btn2 btnMul", "输入要计算的数据"},
    {"statistics_back_to_calculator", "bt_tj bt_tj_cal bt_4 bt_multi bt_2 bt_eq", "8"},
};

// Everything a user sees on either panel, to compare two windows.
struct window_picture {
    // fe is F-E's colour as a string and inv_caption the caption on bt_sin, so two windows compare
    // as plain values.
    std::string entry, expression, stats_entry_text, stats_count_text, fe, inv_caption;
    std::vector<std::string> items;
    bool calculator_in_front = true;

    // Defaulted, so two pictures are equal only when every field is.
    bool operator==(const window_picture&) const = default;
};

window_picture picture_of(const Tfm_calc_main& window)
{
    // calc_mode() supplies whether the calculator panel is in front.
    return {entry_line(window),
            expression_line(window),
            stats_entry(window),
            stats_count(window),
            fe_colour(window).name().toStdString(),
            text_of(find_control(window, "bt_sin")->property("text").toString()),
            stats_items(window),
            window.calc_mode()};
}

void PrintTo(const press_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class press_action : public calculator_window, public testing::WithParamInterface<press_case> {};

TEST_P(press_action, has_exactly_the_effect_of_a_click)
{
    const press_case& row = GetParam();
    // Here the keys run their accessibility actions; on the twin below they are clicked.
    ASSERT_TRUE(activate_keys(window, row.keys));
    EXPECT_EQ(window.calc_mode() ? entry_line(window) : stats_entry(window), row.entry) << row.keys;

    // The same keys clicked on a second window leave everything alike.
    cad_cal::Engine twin_engine;
    // The twin has an engine of its own, so no state from the first window carries over.
    Tfm_calc_main twin(twin_engine);
    twin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&twin));
    ASSERT_TRUE(click_keys(twin, row.keys));
    // Comparing whole pictures catches any effect an action has that a click lacks, or the
    // reverse.
    EXPECT_TRUE(picture_of(window) == picture_of(twin)) << row.keys;
}

INSTANTIATE_TEST_SUITE_P(calculator_window, press_action, testing::ValuesIn(press_cases), row_name<press_case>);

TEST_F(calculator_window, quick_presses_all_count_in_their_order)
{
    // A screen reader may press faster than the event loop carries presses out.
    for (std::string_view key : {"bt_1", "bt_2", "bt_1", "bt_2"}) {
        // Four actions are queued without the event loop running in between.
        press_without_waiting(window, key);
    }
    QCoreApplication::processEvents();
    // One processEvents runs them all, and "1212" shows none was dropped, merged or reordered.
    EXPECT_EQ(entry_line(window), "1212");
}

TEST_F(calculator_window, a_press_answers_before_the_key_opens_an_error_box)
{
    // F-E cannot read a lone "-" as a number.
    ASSERT_TRUE(click_keys(window, "bt_5 bt_negtive bt_backspace"));
    ASSERT_EQ(entry_line(window), "-");
    // The screen reader gets its answer at once; were the box opened inside the
    // action, the watchdog would have answered it before the action returned.
    press_without_waiting(window, "bt_f_e");
    // The watchdog answers boxes as they open. Holding none yet means the action returned before
    // any box opened, and F-E is still off.
    EXPECT_TRUE(watchdog.empty()) << "the action waited for the box";
    EXPECT_EQ(fe_colour(window), fe_off);

    QCoreApplication::processEvents();
    // Running the queued work opens exactly one box with this text, and F-E then shows its on
    // colour.
    const std::vector<box_record> boxes = watchdog.take_boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(fe_colour(window), fe_on);
}

TEST_F(calculator_window, keys_that_cannot_be_clicked_cannot_be_pressed)
{
    // The statistics panel is hidden behind the calculator panel.
    QAccessibleInterface* add = interface_of(window, "bt_tj_add");
    ASSERT_NE(add, nullptr);
    // The key is invisible while the statistics panel is behind, so its action list must lack
    // press.
    EXPECT_TRUE(add->state().invisible);
    EXPECT_FALSE(add->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(stats_items(window).empty()) << "a hidden key was pressed";

    // A disabled key goes further than a hidden one: its action list is empty.
    QAccessibleInterface* percent = interface_of(window, "bt_nouse");
    ASSERT_NE(percent, nullptr);
    EXPECT_TRUE(percent->state().disabled);
    EXPECT_TRUE(percent->actionInterface()->actionNames().isEmpty());
}

TEST_F(calculator_window, typed_keys_act_once_after_a_press_action)
{
    ASSERT_TRUE(activate_keys(window, "bt_2 bt_plus bt_3"));
    // As after a click, the pushed key holds the focus; Return and the blank still
    // mean "=" once each, and the key does not press itself.
    EXPECT_EQ(QApplication::focusWidget(), find_control(window, "bt_3"));
    // Return on the focused bt_3 acts as = on 2 + 3, giving 5.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(entry_line(window), "5");
    // Space does not press bt_3 again; it repeats =, adding 3 to 5 for 8.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(entry_line(window), "8");
}

// ---- On/off states

struct checked_case {
    std::string_view name;
    std::string_view keys;  // pressed through their actions
    std::string_view control;
    bool checked;
};

// Empty keys read the starting state. The other rows show that a second press, sin after a digit,
// and C each turn a switch off.
const checked_case checked_cases[] = {
    {"inv_starts_off", "", "bt_inv", false},
    {"inv_on", "bt_inv", "bt_inv", true},
    {"inv_off_again", "bt_inv bt_inv", "bt_inv", false},
    {"inv_off_after_its_function", "bt_inv bt_2 bt_sin", "bt_inv", false},
    {"fe_starts_off", "", "bt_f_e", false},
    {"fe_on", "bt_f_e", "bt_f_e", true},
    {"fe_off_again", "bt_f_e bt_f_e", "bt_f_e", false},
    {"fe_off_after_clear", "bt_f_e bt_5 bt_c", "bt_f_e", false},
};

void PrintTo(const checked_case& row, std::ostream* out) { *out << row.name << " [" << row.keys << "]"; }

class on_off_state : public calculator_window, public testing::WithParamInterface<checked_case> {};

TEST_P(on_off_state, is_reported_as_checked)
{
    const checked_case& row = GetParam();
    ASSERT_TRUE(activate_keys(window, row.keys));
    QAccessibleInterface* control = interface_of(window, row.control);
    ASSERT_NE(control, nullptr);
    // Both switches are checkable in either state; only checked varies by row.
    EXPECT_TRUE(control->state().checkable);
    EXPECT_EQ(control->state().checked, row.checked) << row.keys;
    if (row.control == "bt_f_e") {
        // Only F-E has a colour to agree with the checked state.
        EXPECT_EQ(fe_colour(window), row.checked ? fe_on : fe_off) << "the colour and the state agree";
    }
}

INSTANTIATE_TEST_SUITE_P(calculator_window, on_off_state, testing::ValuesIn(checked_cases),
                         row_name<checked_case>);

TEST_F(calculator_window, switching_inv_and_fe_announces_the_change_of_state)
{
    const event_recorder recorder;
    // Inv on, F-E on, then C: three checked changes are expected, in this order.
    ASSERT_TRUE(activate_keys(window, "bt_inv bt_f_e bt_c"));
    std::vector<std::string> changed;
    for (const seen_event& event : event_recorder::seen()) {
        // Other state changes, and events of other types, are left out.
        if (event.type == QAccessible::StateChanged && event.checked_changed) changed.push_back(event.control);
    }
    // C turns F-E off and leaves Inv on.
    EXPECT_EQ(changed, (std::vector<std::string>{"bt_inv", "bt_f_e", "bt_f_e"}));
}

TEST_F(calculator_window, plain_keys_are_neither_checkable_nor_toggled)
{
    QAccessibleInterface* key = interface_of(window, "bt_plus");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->role(), QAccessible::Button);
    EXPECT_FALSE(key->state().checkable);
    EXPECT_FALSE(key->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
}

}  // namespace
}  // namespace window_test
