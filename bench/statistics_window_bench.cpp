// The statistics panel through the real window (Tfm_calc_main on Qt's offscreen
// platform unless QT_QPA_PLATFORM names another): a paste of 10^3 to 10^5 numbers, each
// statistic key, Delete of one item, CAD and scrolling at 100,000 items, and what a
// full list adds to the process's memory. Every timed step ends once the window has
// handled its events, the list laid out and the changed controls painted, so the
// figures are what the user waits for. The numbers are the seeded measurement texts of
// statistics_bench.

#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "keys/stats_key_table.h"
#include "measurement_texts.h"
#include "paste/paste_plan.h"
#include "Unit_calc_main.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QtGlobal>

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t full_list = 100'000;

// The texts joined by line breaks, as a spreadsheet column is copied.
std::string column_of(std::size_t count)
{
    std::string text;
    for (const std::string& number : measurement_texts(count)) {
        text += number;
        text += '\n';
    }
    return text;
}

// The window with the statistics panel in front.
class statistics_window {
public:
    statistics_window()
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_)) throw std::runtime_error("the window was never exposed");
        click("bt_tj");
        list_ = window_.findChild<QListView*>(QStringLiteral("lst1"));
        count_ = window_.findChild<QLabel*>(QStringLiteral("lb_sta"));
        if (list_ == nullptr || count_ == nullptr) throw std::runtime_error("no lst1 or lb_sta");
    }

    // Until the window has nothing left to do: posted events, the list's delayed
    // layout, the paint of what changed.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void click(std::string_view name)
    {
        auto* key = window_.findChild<QPushButton*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        if (key == nullptr) throw std::runtime_error("no key " + std::string(name));
        QTest::mouseClick(key, Qt::LeftButton);
        settle();
    }

    // Ctrl+V with text on the clipboard, as the user pastes.
    void paste()
    {
        QTest::keyClick(&window_, Qt::Key_V, Qt::ControlModifier);
        settle();
    }

    void press(Qt::Key key)
    {
        QTest::keyClick(&window_, key);
        settle();
    }

    [[nodiscard]] std::size_t items() const { return window_.statistics_state().items().size(); }
    [[nodiscard]] int rows() const { return list_->model()->rowCount(); }
    [[nodiscard]] std::string count_label() const { return count_->text().toStdString(); }
    [[nodiscard]] QListView& list() const { return *list_; }

private:
    cad_cal::Engine engine_;
    // The design's families, left to Qt's matching: the list's cost, not the fonts'.
    Tfm_calc_main window_{engine_, window_fonts{}};
    QListView* list_ = nullptr;
    QLabel* count_ = nullptr;
};

void set_clipboard(const std::string& text)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// A window holding the paste of count measurement texts, and what it should show.
struct filled_window {
    explicit filled_window(std::size_t count) : numbers(plan_statistics_paste(column_of(count)).numbers.size())
    {
        set_clipboard(column_of(count));
        window.paste();
    }

    [[nodiscard]] bool shows_all() const
    {
        return window.items() == numbers && static_cast<std::size_t>(window.rows()) == numbers &&
               window.count_label() == "计数=" + std::to_string(numbers);
    }

    statistics_window window;
    std::size_t numbers;
};

void paste_into_the_window(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    filled_window filled(count);
    for (auto _ : state) {
        state.PauseTiming();
        filled.window.click("btn2");  // CAD: every paste meets an empty list
        state.ResumeTiming();
        filled.window.paste();
    }
    if (!filled.shows_all()) state.SkipWithError("the window does not show every pasted number");
    state.SetComplexityN(state.range(0));
    state.SetLabel(std::to_string(filled.numbers) + " numbers");
}

// x̄, x̄², ∑x, ∑x², σₙ, σₙ₋₁.
constexpr std::string_view statistic_keys[] = {"btnSub", "btn5", "btnMul", "btn6", "btnDivide", "btn7"};

void statistic_key_at_full_list(benchmark::State& state)
{
    const std::string_view key = statistic_keys[static_cast<std::size_t>(state.range(0))];
    filled_window filled(full_list);
    for (auto _ : state) filled.window.click(key);
    if (!filled.shows_all()) state.SkipWithError("the list changed");
    state.SetLabel(std::string(key));
}

// Delete of the first item, the one that moves every other; the item count is kept
// by adding one back outside the timing.
void delete_at_full_list(benchmark::State& state)
{
    filled_window filled(full_list);
    QListView& list = filled.window.list();
    for (auto _ : state) {
        state.PauseTiming();
        list.setCurrentIndex(list.model()->index(0, 0));
        state.ResumeTiming();
        filled.window.press(Qt::Key_Delete);
        state.PauseTiming();
        filled.window.click("bt_tj_5");
        filled.window.click("bt_tj_add");
        state.ResumeTiming();
    }
    if (filled.window.items() != filled.numbers) state.SkipWithError("Delete did not remove one item");
}

// CAD on a full list; the list is pasted again outside the timing.
void clear_all_at_full_list(benchmark::State& state)
{
    filled_window filled(full_list);
    for (auto _ : state) {
        filled.window.click("btn2");
        state.PauseTiming();
        if (filled.window.rows() != 0) state.SkipWithError("CAD left rows");
        filled.window.paste();
        state.ResumeTiming();
    }
}

// The scroll bar dragged to places spread over the whole list, each showing other rows.
void scroll_at_full_list(benchmark::State& state)
{
    filled_window filled(full_list);
    QScrollBar& bar = *filled.window.list().verticalScrollBar();
    const int places = bar.maximum() + 1;
    int place = 0;
    for (auto _ : state) {
        place = (place + places / 7 + 13) % places;
        bar.setValue(place);
        statistics_window::settle();
    }
    if (places < static_cast<int>(full_list) / 2) state.SkipWithError("the list does not scroll its whole length");
}

// What the list adds to the process: the resident set and the heap in use, from the
// shown window with an empty list to the same window with 100,000 pasted numbers
// shown (the clipboard's copy of the text included).
std::size_t resident_bytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

void memory_of_a_full_list(benchmark::State& state)
{
    for (auto _ : state) {
        statistics_window window;
        const std::size_t rss_before = resident_bytes();
        const std::size_t heap_before = mallinfo2().uordblks;
        set_clipboard(column_of(full_list));
        window.paste();
        constexpr double mib = 1024.0 * 1024.0;
        state.counters["rss_MiB"] = static_cast<double>(resident_bytes() - rss_before) / mib;
        state.counters["heap_MiB"] = static_cast<double>(mallinfo2().uordblks - heap_before) / mib;
        state.SetLabel(std::to_string(window.items()) + " items");
    }
}

}  // namespace

// First, in the fresh process: later lists reuse memory the earlier ones left free.
BENCHMARK(memory_of_a_full_list)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(paste_into_the_window)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(statistic_key_at_full_list)->DenseRange(0, std::size(statistic_keys) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(delete_at_full_list)->Unit(benchmark::kMillisecond);
// Each CAD costs a paste outside the timing: a fixed, small number of them.
BENCHMARK(clear_all_at_full_list)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(scroll_at_full_list)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
