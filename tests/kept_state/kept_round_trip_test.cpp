// Every kept part written by the writer and read by the loader through a temporary
// directory, the numbers bit for bit; and the files as a script sees them, in the
// formats docs/kept-state.md shows.

#include "kept_limits.h"
#include "kept_number.h"
#include "kept_state/kept_state_test_support.h"
#include "state_loader.h"
#include "state_writer.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using cad_cal::extended;

// Writes every part of source's state and loads it back.
loaded_state write_and_load(const temporary_places& places, const fake_source& source)
{
    // No part is excluded from writing, and any problem the writer reports fails the test with its
    // notice.
    state_writer writer(places.places(), source, {}, [](const state_problem& problem) {
        ADD_FAILURE() << problem_notice(problem).toStdString();
    });
    for (const kept_part part : all_kept_parts) writer.mark(part);
    writer.flush();
    // After flush, nothing is left waiting for the writer's timer.
    EXPECT_FALSE(writer.pending());
    return load_state(places.places());
}

TEST(kept_round_trip, every_part_loads_as_it_was_written)
{
    temporary_places places;
    fake_source source;
    source.state = sample_state();
    const loaded_state loaded = write_and_load(places, source);
    // A clean round trip reports nothing and asks for no part to be left unwritten.
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_TRUE(loaded.not_to_write.empty());
    expect_same_state(loaded.state, source.state);
}

TEST(kept_round_trip, a_new_calculators_state_loads_as_itself)
{
    // Empty list, empty notepad, no window position yet: nothing is confused with a
    // missing file.
    temporary_places places;
    fake_source source;
    const loaded_state loaded = write_and_load(places, source);
    EXPECT_TRUE(loaded.problems.empty());
    expect_same_state(loaded.state, kept_state{});
    // The empty list is still written as a file, so a later load finds it instead of treating it
    // as missing.
    EXPECT_TRUE(QFile::exists(places.path(kept_part::statistics)));
}

TEST(kept_round_trip, missing_files_load_the_defaults_and_create_nothing)
{
    temporary_places places;
    const loaded_state loaded = load_state(places.places());
    EXPECT_TRUE(loaded.problems.empty());
    // With no files at all, each part loads as in a default kept_state.
    expect_same_state(loaded.state, kept_state{});
    EXPECT_TRUE(loaded.state.settings.keep_history) << "history is kept unless the user says otherwise";
    // Loading alone creates no data directory.
    EXPECT_FALSE(QDir(places.root() + QStringLiteral("/data")).exists());
}

// One row of the parameterised memory test: a name for gtest and the register to write.
struct memory_case {
    std::string_view name;
    kept_memory memory;
};

// Prints just the name, so a failing row shows by its name rather than as raw bytes.
void PrintTo(const memory_case& row, std::ostream* os)
{
    *os << row.name;
}

// Values that a decimal text of too few digits, or a careless parser, would change: a repeating
// fraction, the sign of zero, both ends of the range, an infinity, and an unmarked register.
const memory_case memory_cases[] = {
    {"one_third", {1.0L / 3.0L, true}},
    {"negative_zero", {-0.0L, true}},
    {"smallest_subnormal", {std::numeric_limits<extended>::denorm_min(), true}},
    {"largest_finite", {std::numeric_limits<extended>::max(), true}},
    {"overflowed_by_m_plus", {-std::numeric_limits<extended>::infinity(), true}},
    {"unmarked", {0.0L, false}},
};

class kept_memory_round_trip : public ::testing::TestWithParam<memory_case> {};

TEST_P(kept_memory_round_trip, the_register_loads_bit_for_bit)
{
    temporary_places places;
    fake_source source;
    source.state.memory = GetParam().memory;
    // Compares by bits, so -0 does not pass for 0, nor a rounded 1/3 for the exact one.
    expect_same_memory(write_and_load(places, source).state.memory, GetParam().memory);
}

// row_name gives each instance its test name.
INSTANTIATE_TEST_SUITE_P(registers, kept_memory_round_trip, ::testing::ValuesIn(memory_cases), row_name);

TEST(kept_round_trip, a_full_history_and_a_full_list_load_whole)
{
    temporary_places places;
    fake_source source;
    // Fills the history to exactly kept_limits::history_rows, keeping the text of each value
    // beside the value.
    for (std::size_t i = 1; i <= kept_limits::history_rows; ++i) {
        const extended value = 1.0L / static_cast<extended>(i);
        source.state.history.push_back({"1/" + std::to_string(i), kept_number_text(value), value});
    }
    // And fills the statistics list to exactly kept_limits::statistics_items.
    for (std::size_t i = 0; i < kept_limits::statistics_items; ++i) {
        source.state.statistics.push_back(std::to_string(i) + ".25");
    }
    const loaded_state loaded = write_and_load(places, source);
    EXPECT_TRUE(loaded.problems.empty());
    expect_same_history(loaded.state.history, source.state.history);
    // Nothing is trimmed at the bounds.
    EXPECT_EQ(loaded.state.statistics, source.state.statistics);
}

// Items are texts: any that the list may hold comes back as it was, numbers beyond the
// extended range and up to the list's bound, and texts that are no number.
TEST(kept_round_trip, list_items_load_as_written)
{
    temporary_places places;
    fake_source source;
    source.state.statistics = {"1.6e+15000", "1.8e-4951", "1e20000", "-1.5e-19999", "1,5", "输入要计算的数据", "INF"};
    const loaded_state loaded = write_and_load(places, source);
    EXPECT_TRUE(loaded.problems.empty());
    // Compared as strings, so any rewriting of an item fails, even into an equal number.
    EXPECT_EQ(loaded.state.statistics, source.state.statistics);
}

TEST(kept_round_trip, settings_load_with_every_value)
{
    // Every unit and each flag flipped from its default, and a position at the origin
    // (present, though all zero).
    for (const kept_angle_unit unit : {kept_angle_unit::degrees, kept_angle_unit::radians, kept_angle_unit::gradians}) {
        // A fresh directory for each unit, so no value left by an earlier pass can satisfy the
        // check.
        temporary_places places;
        fake_source source;
        source.state.settings = {unit, true, true, true, QPoint(0, 0), false};
        // Relies on the equality operator of kept_settings.
        EXPECT_EQ(write_and_load(places, source).state.settings, source.state.settings)
            << "unit " << static_cast<int>(unit);
    }
}

TEST(kept_round_trip, the_angle_unit_maps_to_the_engines_codes_and_back)
{
    for (const kept_angle_unit unit : {kept_angle_unit::degrees, kept_angle_unit::radians, kept_angle_unit::gradians}) {
        // Each kept unit survives a trip through the engine's code.
        EXPECT_EQ(kept_angle_unit_of(engine_angle_unit(unit)), unit);
    }
    EXPECT_EQ(engine_angle_unit(kept_angle_unit::gradians), cad_cal::angle_gradians);
    // 7 is no engine code, and it maps to radians.
    EXPECT_EQ(kept_angle_unit_of(7), kept_angle_unit::radians) << "the engine acts on an unknown unit as radians";
}

QJsonObject json_object(const QString& path)
{
    // Bytes that are not a JSON object give an empty QJsonObject, so each value checked below then
    // fails instead of crashing.
    return QJsonDocument::fromJson(read_bytes(path)).object();
}

// What a script reading the files relies on; the documented examples have these shapes.
TEST(kept_round_trip, files_are_in_the_documented_formats)
{
    temporary_places places;
    fake_source source;
    source.state = sample_state();
    // Memory and the list are replaced with short values whose exact text is known.
    source.state.memory = {0.1L, true};
    source.state.statistics = {"1.5", "-2", "3e+5"};
    source.state.notepad = "sin 30 = 0.5";
    (void)write_and_load(places, source);

    const QJsonObject memory = json_object(places.path(kept_part::memory));
    EXPECT_EQ(memory.value(QStringLiteral("format")).toString(), QStringLiteral("cad-calculator memory"));
    EXPECT_EQ(memory.value(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(memory.value(QStringLiteral("marked")).toBool(), true);
    // The register is stored as a text, not as a JSON number.
    EXPECT_EQ(memory.value(QStringLiteral("value")).toString(), QStringLiteral("0.1"));

    const QJsonObject history = json_object(places.path(kept_part::history));
    EXPECT_EQ(history.value(QStringLiteral("format")).toString(), QStringLiteral("cad-calculator history"));
    const QJsonObject first_row = history.value(QStringLiteral("rows")).toArray().at(0).toObject();
    EXPECT_EQ(first_row.value(QStringLiteral("expression")).toString(), QStringLiteral("1/3"));
    // result is the text shown to the user, while value is kept_number_text of the number, which
    // may carry more digits.
    EXPECT_EQ(first_row.value(QStringLiteral("result")).toString(), QStringLiteral("0.333333333333333333"));
    EXPECT_EQ(first_row.value(QStringLiteral("value")).toString().toStdString(), kept_number_text(1.0L / 3.0L));

    // A header line with the item count, then one item per line, each ending in a newline.
    EXPECT_EQ(read_bytes(places.path(kept_part::statistics)),
              QByteArray("cad-calculator statistics version=1 items=3\n1.5\n-2\n3e+5\n"));
    // The header gives the body's length in bytes, 12 for "sin 30 = 0.5", and the body follows
    // with no newline added.
    EXPECT_EQ(read_bytes(places.path(kept_part::notepad)),
              QByteArray("cad-calculator notepad version=1 bytes=12\nsin 30 = 0.5"));

    const QSettings ini(places.path(kept_part::settings), QSettings::IniFormat);
    // QSettings reads INI values back as strings, so booleans and coordinates are compared as the
    // text written.
    EXPECT_EQ(ini.value(QStringLiteral("format/version")).toString(), QStringLiteral("1"));
    EXPECT_EQ(ini.value(QStringLiteral("calculator/angle_unit")).toString(), QStringLiteral("gradians"));
    EXPECT_EQ(ini.value(QStringLiteral("calculator/fe_form")).toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value(QStringLiteral("history/keep")).toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value(QStringLiteral("history/shown")).toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value(QStringLiteral("notepad/shown")).toString(), QStringLiteral("true"));
    EXPECT_EQ(ini.value(QStringLiteral("window/x")).toString(), QStringLiteral("-1200"));
    EXPECT_EQ(ini.value(QStringLiteral("window/y")).toString(), QStringLiteral("35"));
}

}  // namespace
