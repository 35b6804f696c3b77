// The statistics panel at 100,000 items, the most one paste adds: a statistic key, Delete
// of one item and the paste itself, on a list of measurement texts as users type or
// paste them. The display is a stand-in that keeps the entry text, so the figures are
// the panel's logic and exact arithmetic without the window's list
// (statistics_window_bench.cpp measures the same through the real window).

#include "measurement_texts.h"
#include "statistics/stats_keypad.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t list_size = 100'000;

class entry_only_display : public stats_display {
public:
    void show_entry(std::string_view text) override { entry = text; }
    void show_count(std::string_view) override {}
    void append_items(std::span<const std::string>) override {}
    void remove_item(std::size_t) override {}
    void insert_item(std::size_t, const std::string&) override {}
    void clear_items() override {}

    std::string entry;
};

const std::vector<std::string>& measurements()
{
    static const std::vector<std::string> texts = measurement_texts(list_size);
    return texts;
}

struct panel {
    entry_only_display display;
    stats_keypad keys{display};

    // As a paste adds them: one batch.
    explicit panel(const std::vector<std::string>& items) { keys.add_texts(items); }
};

constexpr std::array<statistic, 6> statistics = {statistic::mean,           statistic::mean_of_squares,
                                                 statistic::sum,            statistic::sum_of_squares,
                                                 statistic::population_sd, statistic::sample_sd};
constexpr std::array<std::string_view, 6> statistic_names = {"mean", "mean of squares", "sum", "sum of squares",
                                                             "population sd", "sample sd"};

void statistic_key(benchmark::State& state)
{
    const auto which = static_cast<std::size_t>(state.range(0));
    panel list(measurements());
    for (auto _ : state) {
        list.keys.statistic_key(statistics.at(which));
        benchmark::DoNotOptimize(list.display.entry.data());
    }
    state.SetLabel(std::string(statistic_names.at(which)) + " = " + list.display.entry);
}

// One item with 300 decimal places makes every sum 300 digits longer.
void statistic_key_with_a_tiny_item(benchmark::State& state)
{
    std::vector<std::string> items = measurements();
    items.back() = "1e-300";
    panel list(items);
    for (auto _ : state) {
        list.keys.statistic_key(statistic::sample_sd);
        benchmark::DoNotOptimize(list.display.entry.data());
    }
    state.SetLabel("sample sd = " + list.display.entry);
}

// Delete of the first item (every other item moves up one place); the item is added
// back at the end outside the timing, so every Delete meets 100,000 items.
void delete_one_item(benchmark::State& state)
{
    panel list(measurements());
    for (auto _ : state) {
        const std::string removed = list.keys.items().front();
        list.keys.remove_item(0);
        state.PauseTiming();
        list.keys.add_text(removed);
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(list.keys.items().size()) + " items");
}

// A paste of 100,000 numbers: each one added as if typed, the sums kept on the way, the
// display told once.
void paste_the_whole_list(benchmark::State& state)
{
    for (auto _ : state) {
        panel list(measurements());
        benchmark::DoNotOptimize(list.keys.items().data());
    }
}

// The same paste after one item with many decimal places: 4951, about the smallest
// subnormal extended value, then 20,000, the most the list holds (exact_item.h). Every
// term then joins sums about 16,000 and 66,000 bits long.
void paste_after_a_tiny_item(benchmark::State& state)
{
    const std::string tiny = state.range(0) == 0 ? "3e-4951" : "1e-20000";
    std::vector<std::string> items = measurements();
    items.insert(items.begin(), tiny);
    items.pop_back();
    for (auto _ : state) {
        panel list(items);
        benchmark::DoNotOptimize(list.keys.items().data());
    }
    state.SetLabel("after " + tiny);
}

}  // namespace

BENCHMARK(statistic_key)->DenseRange(0, statistics.size() - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(statistic_key_with_a_tiny_item)->Unit(benchmark::kMicrosecond);
BENCHMARK(delete_one_item)->Unit(benchmark::kMicrosecond);
BENCHMARK(paste_the_whole_list)->Unit(benchmark::kMillisecond);
BENCHMARK(paste_after_a_tiny_item)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
