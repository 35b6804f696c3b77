// The store's writes as a key makes them, each with its commit, on a store holding
// 100,000 list items and 1,000 history rows (the most a user is likely to keep; the
// list is kept whole beyond it): an item added, the item at the middle deleted, one put
// back at the middle, a history row added with the oldest going, the memory; then a
// paste of 100,000 numbers written as one transaction, and the store opened and read
// as a start reads it, beside the earlier files read as a start read them. The store lives in a temporary folder on the disk the build
// uses, as the program's lives under the home directory.

#include "history/history.h"
#include "measurement_texts.h"
#include "history_file.h"
#include "state_files.h"
#include "state_loader.h"
#include "statistics_file.h"
#include "store/store_opening.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::size_t full_list = 100'000;

// A store in a folder of its own, holding count items and a full history.
class filled_store {
public:
    explicit filled_store(std::size_t count)
    {
        if (!folder_.isValid()) throw std::runtime_error("no temporary folder");
        places_ = state_places{folder_.filePath(QStringLiteral("config")), folder_.filePath(QStringLiteral("data"))};
        open();
        store().append_items(measurement_texts(count));
        for (std::size_t i = 0; i < history::capacity; ++i) store().append_history_row({"12 + 3", "15", 15});
        if (!store().commit()) throw std::runtime_error("the store could not be written");
    }

    kept_store& store() { return *opened_.store; }
    const state_places& places() const { return places_; }
    void close() { opened_.store.reset(); }
    void open()
    {
        opened_ = open_store(places_, kept_settings{});
        if (!opened_.store) throw std::runtime_error("the store could not be opened");
    }

private:
    QTemporaryDir folder_;
    state_places places_;
    opened_store opened_;
};

void add_item(benchmark::State& state)
{
    filled_store filled(full_list);
    const std::vector<std::string> item{"1234.5"};
    for (auto _ : state) {
        filled.store().append_items(item);
        filled.store().commit();
    }
}
BENCHMARK(add_item)->Unit(benchmark::kMicrosecond);

// Delete of the middle item, then (the undo) the same item put back at its index.
void delete_and_put_back_item(benchmark::State& state)
{
    filled_store filled(full_list);
    for (auto _ : state) {
        filled.store().remove_item(full_list / 2);
        filled.store().commit();
        filled.store().insert_item(full_list / 2, "1234.5");
        filled.store().commit();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 2);  // two keys each
}
BENCHMARK(delete_and_put_back_item)->Unit(benchmark::kMicrosecond);

// "=" at the history's cap: a row in, the oldest out.
void history_row_at_cap(benchmark::State& state)
{
    filled_store filled(full_list);
    for (auto _ : state) {
        filled.store().append_history_row({"12 + 3", "15", 15});
        filled.store().remove_oldest_history_row();
        filled.store().commit();
    }
}
BENCHMARK(history_row_at_cap)->Unit(benchmark::kMicrosecond);

void memory_key(benchmark::State& state)
{
    filled_store filled(full_list);
    cad_cal::extended value = 0;
    for (auto _ : state) {
        filled.store().write_memory({value += 1, true});
        filled.store().commit();
    }
}
BENCHMARK(memory_key)->Unit(benchmark::kMicrosecond);

// A paste of 100,000 numbers into a list of 100,000 (CAD outside the timing).
void paste_full_list(benchmark::State& state)
{
    filled_store filled(full_list);
    const std::vector<std::string> pasted = measurement_texts(full_list);
    for (auto _ : state) {
        filled.store().append_items(pasted);
        filled.store().commit();
        state.PauseTiming();
        filled.store().clear_items();
        filled.store().append_items(pasted);
        filled.store().commit();
        state.ResumeTiming();
    }
}
BENCHMARK(paste_full_list)->Unit(benchmark::kMillisecond);

// The store opened, checked and read at start-up: 100,000 items and 1,000 rows.
void open_full_store(benchmark::State& state)
{
    filled_store filled(full_list);
    filled.close();
    for (auto _ : state) {
        filled.open();
        state.PauseTiming();
        filled.close();
        state.ResumeTiming();
    }
}
BENCHMARK(open_full_store)->Unit(benchmark::kMillisecond);

// What the start read before the store: the same 100,000 items and 1,000 rows from the
// earlier format's files (statistics.txt, history.json). The rest of a start (the
// calculator restoring them, the window painting) is the same either way, so the two
// figures side by side show what the store changes in a start.
void read_earlier_files(benchmark::State& state)
{
    QTemporaryDir folder;
    const state_places places{folder.filePath(QStringLiteral("config")), folder.filePath(QStringLiteral("data"))};
    QDir().mkpath(places.data_dir);
    const std::deque<history_row> rows(history::capacity, history_row{"12 + 3", "15", 15});
    if (!write_whole_file(kept_file_path(places, kept_part::history), *encode_history(rows)).done ||
        !write_whole_file(kept_file_path(places, kept_part::statistics), *encode_statistics(measurement_texts(full_list)))
             .done) {
        throw std::runtime_error("the files could not be written");
    }
    for (auto _ : state) benchmark::DoNotOptimize(load_state(places));
}
BENCHMARK(read_earlier_files)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
