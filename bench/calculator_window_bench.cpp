// The calculator panel's everyday keys through the real window (Tfm_calc_main on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another), its state kept in a
// temporary folder as the program keeps it: a digit typed, "=" with an empty history
// and with the history at its cap of 1,000 rows, the grid shown with 1,000 rows, and a
// start with 1,000 rows and 100,000 list items kept. Every timed step ends once the
// window has handled its events and painted what changed, so the figures are what the
// user waits for; a key's store write and commit are part of it.

#include "cad_cal.h"
#include "controls/window_fonts.h"
#include "history/history.h"
#include "measurement_texts.h"
#include "state_places.h"
#include "store/store_opening.h"
#include "Unit_calc_main.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <chrono>
#include <deque>
#include <string>
#include <vector>
#include <stdexcept>

namespace {

// A shown window whose state is kept in a folder of its own.
class kept_window {
public:
    explicit kept_window(std::chrono::milliseconds delay = std::chrono::hours(24))
    {
        if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
        window_.keep_state(state_places{folder_.filePath(QStringLiteral("config")),
                                        folder_.filePath(QStringLiteral("data"))},
                           delay);
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_)) throw std::runtime_error("the window was never exposed");
        settle();
    }

    // Until the window has nothing left to do: posted events, the paint of what changed.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Not inlined: a profiler counts one key as this call (valgrind --tool=callgrind
    // --toggle-collect='*kept_window::type(char)').
    [[gnu::noinline]] void type(char key)
    {
        QTest::keyClick(&window_, key);
        settle();
    }

    void type(const char* keys)
    {
        for (const char* key = keys; *key != '\0'; ++key) type(*key);
    }

    void escape()
    {
        QTest::keyClick(&window_, Qt::Key_Escape);
        settle();
    }

    void toggle_history()
    {
        QAction* item = window_.findChild<QAction*>(QStringLiteral("mn_his"));
        if (item == nullptr) throw std::runtime_error("no mn_his");
        item->trigger();
        settle();
    }

    // Rows of "1+1 = 2" up to count.
    void fill_history(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i) type("1+1=");
        escape();
    }

private:
    QTemporaryDir folder_;
    cad_cal::Engine engine_;
    Tfm_calc_main window_{engine_, window_fonts{}};
};

// One digit of a number being typed; every tenth key starts a new number, untimed.
void digit_key(benchmark::State& state)
{
    kept_window window;
    int typed = 0;
    for (auto _ : state) {
        window.type('7');
        if (++typed % 10 == 0) {
            state.PauseTiming();
            window.escape();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(digit_key)->Unit(benchmark::kMicrosecond);

// "=" after "12+3", with the history empty or at its cap (range 0 rows before the run;
// at the cap each "=" also lets the oldest row go).
void equals_key(benchmark::State& state)
{
    kept_window window;
    window.fill_history(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        window.type("12+3");
        state.ResumeTiming();
        window.type('=');
    }
}
BENCHMARK(equals_key)->Arg(0)->Arg(history::capacity)->Unit(benchmark::kMicrosecond);

// The history grid shown with 1,000 rows (and hidden again, untimed).
void show_full_history(benchmark::State& state)
{
    kept_window window;
    window.fill_history(history::capacity);
    for (auto _ : state) {
        window.toggle_history();
        state.PauseTiming();
        window.toggle_history();
        state.ResumeTiming();
    }
}
BENCHMARK(show_full_history)->Unit(benchmark::kMicrosecond);

// A start with 1,000 history rows and 100,000 list items read from the store and
// shown, the window painted.
void start_with_full_state(benchmark::State& state)
{
    QTemporaryDir folder;
    const state_places places{folder.filePath(QStringLiteral("config")), folder.filePath(QStringLiteral("data"))};
    std::deque<history_row> rows(history::capacity, history_row{"1 +1", "2", 2});
    const std::vector<std::string> items = measurement_texts(100'000);
    {
        opened_store open = open_store(places, kept_settings{});
        if (!open.store) throw std::runtime_error("the store could not be opened");
        for (const history_row& row : rows) open.store->append_history_row(row);
        open.store->append_items(items);
        if (!open.store->commit()) throw std::runtime_error("the state could not be written");
    }
    for (auto _ : state) {
        cad_cal::Engine engine;
        Tfm_calc_main window(engine, window_fonts{});
        window.keep_state(places, std::chrono::hours(24));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) throw std::runtime_error("the window was never exposed");
        kept_window::settle();
    }
}
BENCHMARK(start_with_full_state)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
