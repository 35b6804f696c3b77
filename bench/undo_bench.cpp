// Undo and redo on the calculator core at 100,000 list items: CAD and a paste of the
// whole list taken back and done again, each moving the items instead of copying them;
// and a digit key with undo's bookkeeping beside the same key without it (a calculator
// that keeps no step), to show what the bookkeeping adds to the commonest key.

#include "calculator.h"
#include "quiet_display.h"
#include "keys/panel_keys.h"
#include "measurement_texts.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t list_size = 100'000;

// A window that shows nothing; an error box would mean the benchmark measures a failure.
class silent_display : public quiet_display {
public:
    void show_error_box(std::string_view, std::string_view) override { std::abort(); }
};

const keypad_key& panel_key(panel which, std::string_view name)
{
    const key_row* row = find_key(which, name);
    if (row == nullptr) std::abort();
    return row->key;
}

const keypad_key& calculator_key(std::string_view name)
{
    return panel_key(panel::calculator, name);
}

const keypad_key& statistics_key(std::string_view name)
{
    return panel_key(panel::statistics, name);
}

// The measurements as one pasted column.
const std::string& pasted_column()
{
    static const std::string text = [] {
        std::string column;
        for (const std::string& item : measurement_texts(list_size)) column += item + "\n";
        return column;
    }();
    return text;
}

struct statistics_calculator {
    cad_cal::Engine engine;
    silent_display display;
    calculator calc{engine, display};

    statistics_calculator() { calc.press(calculator_key("bt_tj")); }
    [[nodiscard]] std::size_t items() const { return calc.statistics().items().size(); }
};

void check(bool condition)
{
    if (!condition) std::abort();
}

// The step under test is done once before the loop; each iteration times the undo
// (range 0) or the redo (range 1) and puts the other back untimed.
void undo_and_redo(benchmark::State& state, statistics_calculator& panel, std::size_t items_done,
                   std::size_t items_undone)
{
    const bool timing_redo = state.range(0) == 1;
    for (auto _ : state) {
        if (timing_redo) {
            state.PauseTiming();
            panel.calc.undo();
            state.ResumeTiming();
            panel.calc.redo();
        } else {
            panel.calc.undo();
            state.PauseTiming();
            panel.calc.redo();
            state.ResumeTiming();
        }
    }
    check(panel.items() == items_done);
    panel.calc.undo();
    check(panel.items() == items_undone);
    state.SetLabel(timing_redo ? "redo" : "undo");
}

void cad_at_full_list(benchmark::State& state)
{
    statistics_calculator panel;
    panel.calc.paste(pasted_column());
    const std::size_t full = panel.items();
    panel.calc.press(statistics_key("btn2"));
    undo_and_redo(state, panel, 0, full);
}

// The whole list pasted into an empty one, and pasted after ten items.
void paste_of_the_whole_list(benchmark::State& state)
{
    statistics_calculator panel;
    const std::size_t before = static_cast<std::size_t>(state.range(1));
    for (std::size_t i = 0; i < before; ++i) {
        panel.calc.press(statistics_key("bt_tj_7"));
        panel.calc.press(statistics_key("bt_tj_add"));
    }
    panel.calc.paste(pasted_column());
    undo_and_redo(state, panel, panel.items(), before);
}

// A digit and Backspace, pressed in turn (so that the entry stays short), with undo
// keeping its steps (range 1000) or none (range 0).
void digit_key(benchmark::State& state)
{
    cad_cal::Engine engine;
    silent_display display;
    calculator calc(engine, display, static_cast<std::size_t>(state.range(0)));
    const keypad_key& digit = calculator_key("bt_7");
    const keypad_key& backspace = calculator_key("bt_backspace");
    calc.press(calculator_key("bt_1"));
    for (auto _ : state) {
        calc.press(digit);
        calc.press(backspace);
    }
    benchmark::DoNotOptimize(calc.keypad().input_text().data());
    state.SetLabel(state.range(0) == 0 ? "no undo" : "with undo");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);
}

}  // namespace

BENCHMARK(cad_at_full_list)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(paste_of_the_whole_list)->Args({0, 0})->Args({1, 0})->Args({0, 10})->Args({1, 10})->Unit(benchmark::kMillisecond);
BENCHMARK(digit_key)->Arg(0)->Arg(1000)->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
