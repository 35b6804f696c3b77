// The window kept across restarts: what one window leaves in a temporary pair of
// directories, the next window started on them shows again, through the real controls.
// A "crash" is a window that is destroyed without being closed: only what the store
// committed at the end of each key, and the settings the writer wrote on its own
// timer, are there for the next one.

#include "kept_number.h"
#include "kept_state/kept_state_test_support.h"
#include "kept_state/store_test_support.h"
#include "store/store_contents.h"
#include "store/store_database.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace window_test {
namespace {

using namespace std::chrono_literals;

// Short, so that the tests need not wait long for the timer's write.
constexpr std::chrono::milliseconds write_delay = 30ms;

std::vector<std::string> history_lines(const QWidget& window)
{
    std::vector<std::string> lines;
    const auto* grid = qobject_cast<QTableWidget*>(find_control(window, "sg_his"));
    if (grid == nullptr) return lines;
    for (int row = 0; row < grid->rowCount(); ++row) lines.push_back(text_of(grid->item(row, 0)->text()));
    return lines;
}

// What the store holds, read beside the window that keeps it, as a second window would.
store_contents kept_in_store(const temporary_places& places)
{
    store_database database(store_path(places.places()), store_database::access::read_only);
    EXPECT_FALSE(database.prepare().has_value());
    return read_store(database.database(), true).contents;
}

QPlainTextEdit* notepad_editor(const QWidget& window)
{
    return qobject_cast<QPlainTextEdit*>(find_control(window, "m_note"));
}

class kept_window : public testing::Test {
protected:
    void SetUp() override
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("计算器"));
        start();
    }

    void TearDown() override
    {
        EXPECT_TRUE(watchdog.empty()) << "unexpected message box:\n" << watchdog.describe();
    }

    // A window on the places, shown as the program shows it.
    void start(const state_places& where)
    {
        window = std::make_unique<Tfm_calc_main>(engine, test_window_fonts());
        window->keep_state(where, write_delay);
        window->place_on_screen();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void start() { start(places.places()); }

    // Closed as the user closes it, then started again.
    void restart()
    {
        window->close();
        window.reset();
        start();
    }

    // Ended without closing, as by kill -9, once the timer has had its time.
    void crash_and_restart()
    {
        QTest::qWait(static_cast<int>(write_delay.count()) * 4);
        window.reset();
        start();
    }

    temporary_places places;
    modal_box_watchdog watchdog;
    cad_cal::Engine engine;
    std::unique_ptr<Tfm_calc_main> window;
};

TEST_F(kept_window, a_new_calculator_starts_as_designed_and_writes_nothing_until_a_change)
{
    EXPECT_EQ(entry_line(*window), "0");
    EXPECT_FALSE(window->memory().marked());
    EXPECT_TRUE(history_lines(*window).empty());
    EXPECT_TRUE(notepad_editor(*window)->isVisible()) << "a new window shows its notepad";
    EXPECT_TRUE(window->keeps_history());
    EXPECT_TRUE(menu_item(*window, "mn_keep_his")->isChecked());
    QTest::qWait(static_cast<int>(write_delay.count()) * 4);
    const store_contents kept = kept_in_store(places);
    EXPECT_FALSE(kept.memory.marked);
    EXPECT_TRUE(kept.history.empty());
    EXPECT_TRUE(kept.items.empty());
    EXPECT_TRUE(window->last_notice().isEmpty());
}

// No timer stands between a key and the disk: MS and "=" are committed before the
// next key is handled, so a crash right after them keeps both.
TEST_F(kept_window, a_key_is_kept_as_soon_as_it_is_handled)
{
    ASSERT_TRUE(click_keys(*window, "bt_7 bt_ms bt_1 bt_2 bt_plus bt_3 bt_eq"));
    window.reset();
    start();
    EXPECT_EQ(window->memory().value(), 7);
    EXPECT_EQ(history_lines(*window), (std::vector<std::string>{"12 + 3 = 15"}));
    // Items added and the notepad typed in, then a crash.
    ASSERT_TRUE(click_keys(*window, "bt_tj bt_tj_1 bt_tj_add bt_tj_2 bt_tj_add bt_tj_3 bt_tj_add"));
    notepad_editor(*window)->setPlainText(QStringLiteral("记一笔"));
    QCoreApplication::processEvents();
    window.reset();
    start();
    ASSERT_TRUE(click_keys(*window, "bt_tj"));
    EXPECT_EQ(stats_items(*window), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(text_of(notepad_editor(*window)->toPlainText()), "记一笔");
}

TEST_F(kept_window, every_kept_part_is_back_after_a_restart)
{
    // 1 ÷ 3 in the memory: every bit of the register counts.
    ASSERT_TRUE(click_keys(*window, "bt_1 bt_div bt_3 bt_eq bt_ms bt_c"));
    ASSERT_TRUE(click_keys(*window, "bt_1 bt_2 bt_plus bt_3 bt_eq bt_c"));
    ASSERT_TRUE(click_keys(*window, "rb_radian bt_f_e"));
    menu_item(*window, "mn_his")->trigger();
    ASSERT_TRUE(click_keys(*window, "bt_tj"));
    set_clipboard_text("1.5 -2\n3e2");
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(click_keys(*window, "bt_tj_cal"));
    notepad_editor(*window)->setPlainText(QStringLiteral("税前 1200\n\t税后 = 1000"));
    menu_item(*window, "mn_note")->trigger();
    const cad_cal::extended third = window->memory().value();

    restart();

    EXPECT_TRUE(window->memory().marked());
    EXPECT_TRUE(same_bits(window->memory().value(), third)) << kept_number_text(window->memory().value());
    EXPECT_EQ(label_text(*window, "lb_mem"), "M");
    EXPECT_EQ(history_lines(*window), (std::vector<std::string>{"1 ÷ 3 = 0.333333333333333333", "12 + 3 = 15"}));
    EXPECT_TRUE(find_control(*window, "sg_his")->isVisible());
    EXPECT_EQ(window->calculator_state().angle_unit(), cad_cal::angle_radians);
    EXPECT_TRUE(window->calculator_state().fe_mode());
    EXPECT_EQ(fe_colour(*window), fe_on);
    EXPECT_FALSE(notepad_editor(*window)->isVisible());
    EXPECT_EQ(text_of(notepad_editor(*window)->toPlainText()), "税前 1200\n\t税后 = 1000");
    // What starts fresh: the entry, the expression, Inv.
    EXPECT_EQ(expression_line(*window), "");
    EXPECT_FALSE(window->calculator_state().inv_mode());
    ASSERT_TRUE(click_keys(*window, "bt_tj"));
    EXPECT_EQ(stats_items(*window), (std::vector<std::string>{"1.5", "-2", "3e+2"}));
    EXPECT_EQ(stats_count(*window), "计数=3");
    EXPECT_EQ(stats_entry(*window), "0");
}

TEST_F(kept_window, a_recalled_history_row_is_the_value_it_showed_bit_for_bit)
{
    ASSERT_TRUE(click_keys(*window, "bt_2 bt_sqrt bt_eq"));
    const cad_cal::extended root_two = window->calculator_state().entry_value().value_or(0);
    restart();
    menu_item(*window, "mn_his")->trigger();
    auto* grid = qobject_cast<QTableWidget*>(find_control(*window, "sg_his"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualItemRect(grid->item(0, 0)).center());
    ASSERT_TRUE(window->calculator_state().entry_value().has_value());
    EXPECT_TRUE(same_bits(*window->calculator_state().entry_value(), root_two));
    ASSERT_TRUE(click_keys(*window, "bt_multi bt_2 bt_sqrt bt_eq"));
    EXPECT_EQ(entry_line(*window), "2");
}

TEST_F(kept_window, closing_asks_nothing_and_the_notepad_text_is_there_after_a_restart)
{
    QPlainTextEdit* note = notepad_editor(*window);
    note->setFocus();
    QTest::keyClicks(note, "keep me");
    QTest::keyClick(note, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible()) << "Ctrl+Q closes at once";
    EXPECT_TRUE(watchdog.empty());
    window.reset();
    start();
    EXPECT_EQ(text_of(notepad_editor(*window)->toPlainText()), "keep me");
}

TEST_F(kept_window, a_change_is_written_within_the_delay_so_a_crash_loses_nothing)
{
    ASSERT_TRUE(click_keys(*window, "bt_7 bt_ms bt_4 bt_plus bt_4 bt_eq rb_gradient"));
    notepad_editor(*window)->setPlainText(QStringLiteral("未关闭"));
    crash_and_restart();
    EXPECT_EQ(window->memory().value(), 7);
    EXPECT_EQ(history_lines(*window), (std::vector<std::string>{"4 + 4 = 8"}));
    EXPECT_EQ(window->calculator_state().angle_unit(), cad_cal::angle_gradians);
    EXPECT_EQ(text_of(notepad_editor(*window)->toPlainText()), "未关闭");
}

TEST_F(kept_window, with_history_not_kept_its_file_goes_and_nothing_comes_back)
{
    ASSERT_TRUE(click_keys(*window, "bt_1 bt_plus bt_1 bt_eq"));
    restart();
    ASSERT_EQ(kept_in_store(places).history.size(), 1U);
    menu_item(*window, "mn_keep_his")->trigger();
    EXPECT_FALSE(window->keeps_history());
    ASSERT_TRUE(click_keys(*window, "bt_2 bt_plus bt_2 bt_eq"));
    EXPECT_EQ(history_lines(*window).size(), 2U) << "the session's history stays on the screen";
    EXPECT_TRUE(kept_in_store(places).history.empty());
    restart();
    EXPECT_TRUE(history_lines(*window).empty());
    EXPECT_FALSE(menu_item(*window, "mn_keep_his")->isChecked());
    // On again: the session's rows are written again.
    menu_item(*window, "mn_keep_his")->trigger();
    ASSERT_TRUE(click_keys(*window, "bt_3 bt_plus bt_3 bt_eq"));
    restart();
    EXPECT_EQ(history_lines(*window), (std::vector<std::string>{"3 + 3 = 6"}));
}

TEST_F(kept_window, a_bad_store_is_set_aside_with_one_notice_and_what_reads_well_still_loads)
{
    ASSERT_TRUE(click_keys(*window, "bt_9 bt_ms bt_5 bt_plus bt_5 bt_eq"));
    window->close();
    window.reset();
    run_sql(places, QStringLiteral("UPDATE history SET value = 'five'"));
    start();
    EXPECT_TRUE(history_lines(*window).empty());
    EXPECT_EQ(window->memory().value(), 9);
    EXPECT_FALSE(window->last_notice().isEmpty());
    const QString store = store_path(places.places());
    EXPECT_EQ(set_aside_copies(store).size(), 1U);
    // A new store is kept in its place; the set-aside copy stays.
    ASSERT_TRUE(click_keys(*window, "bt_1 bt_plus bt_1 bt_eq"));
    restart();
    EXPECT_EQ(history_lines(*window), (std::vector<std::string>{"1 + 1 = 2"}));
    EXPECT_EQ(window->memory().value(), 9);
    EXPECT_EQ(set_aside_copies(store).size(), 1U);
    EXPECT_TRUE(window->last_notice().isEmpty()) << "said once, not at every start";
}

TEST_F(kept_window, an_unwritable_place_leaves_the_calculator_working_and_says_so_once)
{
    window.reset();
    // A file where the data directory should be.
    const QString blocked = places.root() + QStringLiteral("/blocked");
    write_bytes(blocked, QByteArrayLiteral("not a directory"));
    start(state_places{places.places().config_dir, blocked});
    ASSERT_TRUE(click_keys(*window, "bt_6 bt_ms bt_6 bt_plus bt_1 bt_eq"));
    EXPECT_EQ(entry_line(*window), "7");
    QTRY_VERIFY_WITH_TIMEOUT(!window->last_notice().isEmpty(), 1000);
    const QString notice = window->last_notice();
    ASSERT_TRUE(click_keys(*window, "bt_m_inc bt_2 bt_plus bt_2 bt_eq"));
    EXPECT_EQ(entry_line(*window), "4");
    QTest::qWait(static_cast<int>(write_delay.count()) * 4);
    EXPECT_EQ(window->last_notice(), notice) << "no second notice for the same place";
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

TEST_F(kept_window, the_window_comes_back_where_it_stood_if_that_is_on_a_screen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint inside = screen.topLeft() + QPoint(10, 20);
    window->move(inside);
    restart();
    EXPECT_EQ(window->pos(), inside);

    // Off every screen (a monitor since unplugged): centred instead.
    window->move(screen.topLeft() + QPoint(screen.width() + 5000, 0));
    restart();
    // Within the frame's margins, which the platform adds only once the window shows.
    EXPECT_TRUE(screen.contains(window->frameGeometry()));
    EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 8)
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " " << window->frameGeometry().width()
        << "x" << window->frameGeometry().height() << " on " << screen.width() << "x" << screen.height();
}

}  // namespace
}  // namespace window_test
