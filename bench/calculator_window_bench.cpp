// The calculator panel's everyday keys through the real window (Tfm_calc_main on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another), its state kept in a
// temporary folder as the program keeps it: a digit typed, and "=" with an empty
// history and with the history at its cap of 1,000 rows. Every timed step ends once
// the window has handled its events and painted what changed, so the figures are what
// the user waits for. The kept files are written on the writer's timer, a second after
// the change and outside the key; write_history_at_cap times that write.

#include "Unit_calc_main.h"
#include "cad_cal.h"
#include "history.h"
#include "state_places.h"
#include "window_fonts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtGlobal>

#include <chrono>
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

// The writer's one write of a full history, as its timer runs it a second after "=".
void write_history_at_cap(benchmark::State& state)
{
    kept_window window(std::chrono::milliseconds(0));
    window.fill_history(history::capacity - 1);
    window.type("1+1=");
    for (auto _ : state) {
        window.type('=');  // a repeated "=": one more row, the oldest gone, the file marked
        kept_window::settle();  // the zero-delay timer writes it here
    }
}
BENCHMARK(write_history_at_cap)->Unit(benchmark::kMicrosecond);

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
