// The statistics panel's data list lst1 in the real window: a view over the keypad's
// own texts. What a paste, Delete and CAD leave in it as the user and a screen reader
// see it, and that a paste reaches the view as one insertion, which is what keeps a
// paste of 100,000 numbers from laying the list out 100,000 times.

#include "support/test_tables.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"
#include "window_accessibility/accessibility_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QModelIndex>
#include <QRect>
#include <QTest>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

// "1\n2\n...count\n" and the items it adds.
struct pasted_numbers {
    std::string text;
    std::vector<std::string> items;
};

pasted_numbers numbers_up_to(int count)
{
    pasted_numbers numbers;
    for (int i = 1; i <= count; ++i) {
        numbers.items.push_back(std::to_string(i));
        numbers.text += numbers.items.back() + '\n';
    }
    return numbers;
}

void paste(Tfm_calc_main& window, const std::string& text)
{
    set_clipboard_text(text);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
}

struct insertion {
    int first;
    int last;
};

TEST_F(calculator_window, a_pasted_batch_shows_every_item_in_order_with_the_newest_in_view)
{
    ASSERT_TRUE(click_keys(window, "bt_tj bt_tj_7 bt_tj_add"));
    QListView* list = data_list(window);
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel& rows = *list->model();
    std::vector<insertion> insertions;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, list,
                     [&insertions](const QModelIndex&, int first, int last) { insertions.push_back({first, last}); });

    // Far more rows than the list's 272 pixels show.
    const pasted_numbers numbers = numbers_up_to(2000);
    paste(window, numbers.text);

    std::vector<std::string> expected{"7"};
    expected.insert(expected.end(), numbers.items.begin(), numbers.items.end());
    EXPECT_EQ(stats_items(window), expected);
    EXPECT_EQ(window.statistics_state().items(), expected);
    EXPECT_EQ(stats_count(window), "计数=2001");
    EXPECT_EQ(stats_entry(window), "0");
    ASSERT_EQ(insertions.size(), 1U) << "one insertion for the whole paste";
    EXPECT_EQ(insertions.front().first, 1);
    EXPECT_EQ(insertions.front().last, 2000);

    QCoreApplication::processEvents();
    const QRect shown = list->viewport()->rect();
    EXPECT_TRUE(shown.contains(list->visualRect(rows.index(2000, 0)))) << "the newest item is in view";
    EXPECT_FALSE(shown.intersects(list->visualRect(rows.index(0, 0)))) << "the list scrolled to it";

    // A screen reader reads the same rows through Qt's own list interface.
    QAccessibleInterface* reader = interface_of(window, "lst1");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::List);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "数据列表");
    ASSERT_EQ(reader->childCount(), 2001);
    for (const int row : {0, 1, 2000}) {
        QAccessibleInterface* item = reader->child(row);
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), expected[static_cast<std::size_t>(row)]) << row;
    }
}

TEST_F(calculator_window, cad_empties_the_view_and_the_next_add_starts_it_again)
{
    ASSERT_TRUE(click(window, "bt_tj"));
    paste(window, numbers_up_to(50).text);
    ASSERT_TRUE(click_list_row(window, 49));
    ASSERT_TRUE(click_keys(window, "btn2"));
    EXPECT_TRUE(stats_items(window).empty());
    EXPECT_EQ(stats_count(window), "计数=0");
    EXPECT_FALSE(data_list(window)->currentIndex().isValid());
    ASSERT_TRUE(click_keys(window, "bt_tj_3 bt_tj_add"));
    EXPECT_EQ(stats_items(window), std::vector<std::string>{"3"});
}

// Delete on the row the user clicked: the item leaves the keypad's list, its sums and
// the view; the next row (the previous one after the last) becomes the selected one,
// as the list shows it while it goes.
struct delete_case {
    std::string_view name;
    int row;                     // of 40 items "1" to "40"
    std::string_view selected;  // the item selected afterwards
};

void PrintTo(const delete_case& row, std::ostream* os)
{
    *os << row.name;
}

class data_list_delete : public calculator_window, public testing::WithParamInterface<delete_case> {};

TEST_P(data_list_delete, removes_the_clicked_item_from_the_keypad_and_the_view)
{
    const delete_case& row = GetParam();
    ASSERT_TRUE(click(window, "bt_tj"));
    pasted_numbers numbers = numbers_up_to(40);
    paste(window, numbers.text);
    QListView* list = data_list(window);
    ASSERT_NE(list, nullptr);
    const QAbstractItemModel& rows = *list->model();
    // What the view reads of the row after the one going while it hears of the removal.
    std::string next_while_removing = "(not read)";
    QObject::connect(&rows, &QAbstractItemModel::rowsAboutToBeRemoved, list,
                     [&](const QModelIndex&, int first, int) {
                         next_while_removing = rows.index(first + 1, 0).data().toString().toStdString();
                     });

    ASSERT_TRUE(click_list_row(window, row.row));
    QTest::keyClick(&window, Qt::Key_Delete);

    const auto removed = numbers.items.begin() + row.row;
    const std::string next = removed + 1 == numbers.items.end() ? "" : *(removed + 1);
    numbers.items.erase(removed);
    EXPECT_EQ(window.statistics_state().items(), numbers.items);
    EXPECT_EQ(stats_items(window), numbers.items);
    EXPECT_EQ(stats_count(window), "计数=39");
    EXPECT_EQ(next_while_removing, next);
    const QModelIndex current = list->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_TRUE(list->selectionModel()->isSelected(current));
    EXPECT_EQ(current.data().toString().toStdString(), row.selected);

    // The sums follow: 1 + ... + 40 = 820, less the item removed.
    ASSERT_TRUE(click(window, "btnMul"));
    EXPECT_EQ(stats_entry(window), std::to_string(820 - (row.row + 1)));
}

const delete_case delete_cases[] = {
    {"first", 0, "2"},
    {"middle_out_of_the_first_view", 25, "27"},
    {"last", 39, "39"},
};

INSTANTIATE_TEST_SUITE_P(rows, data_list_delete, testing::ValuesIn(delete_cases), row_name);

}  // namespace
}  // namespace window_test
