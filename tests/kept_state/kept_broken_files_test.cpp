// Bad kept files, one at a time among good ones: the bad file's part starts empty, every
// other part loads, the file is moved aside with its bytes untouched and reported once,
// and the next write puts a good file in its place without touching the copy.

#include "history_file.h"
#include "kept_limits.h"
#include "kept_state/kept_state_test_support.h"
#include "memory_file.h"
#include "state_loader.h"
#include "state_writer.h"
#include "support/test_tables.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Takes the length from the view, so the bytes need no terminator and embedded bytes such as \xff
// or \0 are kept as given.
QByteArray text(std::string_view bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Wraps the given fields in a valid version 1 memory header, so each row varies only the fields;
// for example "marked": true, "value": "0,1" gives a whole object whose only fault is the comma.
QByteArray memory_json(std::string_view fields)
{
    return text(R"({"format": "cad-calculator memory", "version": 1, )") + text(fields) + "}";
}

// Wraps already comma-joined rows in a valid version 1 history object; an empty array gives a file
// with no rows.
QByteArray history_json(const QByteArray& rows)
{
    return R"({"format": "cad-calculator history", "version": 1, "rows": [)" + rows + "]}";
}

// Joins count identical valid rows with commas and no trailing comma; a count of 0 gives an empty
// array body.
QByteArray history_rows(std::size_t count)
{
    QByteArray rows;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) rows += ",";
        rows += R"({"expression": "1+1", "result": "2", "value": "2"})";
    }
    return rows;
}

// A header whose items count matches the count lines of "1" that follow, so only the count decides
// whether the file passes the limit.
QByteArray statistics_lines(std::size_t count)
{
    QByteArray lines = "cad-calculator statistics version=1 items=" + QByteArray::number(static_cast<qulonglong>(count)) + "\n";
    for (std::size_t i = 0; i < count; ++i) lines += "1\n";
    return lines;
}

// One bad file: the part whose file is replaced, a function that builds its bytes when the test
// runs (the captureless lambdas in the table convert to it), and the fault the loader must report.
struct broken_case {
    std::string_view name;
    kept_part part;
    QByteArray (*bytes)();
    file_fault fault;
};

// Googletest prints a failing parameter with this; only the name is printed, so a million-byte row
// does not fill the failure message.
void PrintTo(const broken_case& row, std::ostream* os)
{
    *os << row.name;
}

// Each row breaks its file in exactly one way, with everything else in the file valid, so the
// expected fault is the only one that can be reported.
const broken_case broken_cases[] = {
    // settings.ini
    {"settings_without_a_version", kept_part::settings, [] { return text("[calculator]\nangle_unit=radians\n"); },
     file_fault::malformed},
    {"settings_of_a_later_version", kept_part::settings, [] { return text("[format]\nversion=2\n"); },
     file_fault::wrong_version},
    {"settings_with_an_unknown_angle_unit", kept_part::settings,
     [] { return text("[format]\nversion=1\n[calculator]\nangle_unit=sideways\n"); }, file_fault::bad_field},
    {"settings_with_a_flag_that_is_no_flag", kept_part::settings,
     [] { return text("[format]\nversion=1\n[history]\nkeep=yes\n"); }, file_fault::bad_field},
    {"settings_with_half_a_position", kept_part::settings, [] { return text("[format]\nversion=1\n[window]\nx=5\n"); },
     file_fault::bad_field},
    {"settings_with_a_position_beyond_any_screen", kept_part::settings,
     [] { return text("[format]\nversion=1\n[window]\nx=5000000\ny=0\n"); }, file_fault::bad_field},
    {"settings_with_a_list_for_a_flag", kept_part::settings,
     [] { return text("[format]\nversion=1\n[calculator]\nfe_form=true,false\n"); }, file_fault::bad_field},
    {"settings_with_a_serialised_variant", kept_part::settings,
     [] { return text("[format]\nversion=1\n[window]\nx=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff\\xff)\n"); },
     file_fault::bad_field},
    // memory.json
    {"memory_empty", kept_part::memory, [] { return QByteArray(); }, file_fault::malformed},
    {"memory_cut_short", kept_part::memory, [] { return encode_memory({0.1L, true}).left(40); },
     file_fault::malformed},
    {"memory_not_json", kept_part::memory, [] { return text("M=0.1\n"); }, file_fault::malformed},
    {"memory_of_another_kind", kept_part::memory,
     [] { return text(R"({"format": "cad-calculator history", "version": 1, "rows": []})"); }, file_fault::malformed},
    {"memory_of_a_later_version", kept_part::memory,
     [] { return text(R"({"format": "cad-calculator memory", "version": 2})"); }, file_fault::wrong_version},
    {"memory_with_a_decimal_comma", kept_part::memory, [] { return memory_json(R"("marked": true, "value": "0,1")"); },
     file_fault::bad_number},
    {"memory_value_beyond_the_range", kept_part::memory,
     [] { return memory_json(R"("marked": true, "value": "1e99999")"); }, file_fault::bad_number},
    {"memory_value_as_a_json_number", kept_part::memory, [] { return memory_json(R"("marked": true, "value": 0.1)"); },
     file_fault::bad_field},
    {"memory_mark_as_text", kept_part::memory, [] { return memory_json(R"("marked": "yes", "value": "1")"); },
     file_fault::bad_field},
    // history.json
    {"history_cut_in_a_row", kept_part::history, [] { return history_json(history_rows(3)).left(120); },
     file_fault::malformed},
    {"history_row_of_a_million_characters", kept_part::history,
     [] {
         // One row whose expression holds a million '1' characters; the rest of the object is
         // valid, so only the field length can be at fault.
         return history_json(R"({"expression": ")" + QByteArray(1'000'000, '1') + R"(", "result": "1", "value": "1"})");
     },
     file_fault::field_too_long},
    {"history_of_one_row_too_many", kept_part::history,
     [] { return history_json(history_rows(kept_limits::history_rows + 1)); }, file_fault::too_many_entries},
    {"history_value_that_does_not_read", kept_part::history,
     [] { return history_json(R"({"expression": "1+1", "result": "2", "value": "two"})"); }, file_fault::bad_number},
    {"history_row_without_its_value", kept_part::history,
     [] { return history_json(R"({"expression": "1+1", "result": "2"})"); }, file_fault::bad_field},
    {"history_with_a_lone_surrogate", kept_part::history,
     [] { return history_json(R"({"expression": "\ud800", "result": "2", "value": "2"})"); }, file_fault::bad_text},
    {"history_rows_as_an_object", kept_part::history,
     [] { return text(R"({"format": "cad-calculator history", "version": 1, "rows": {}})"); }, file_fault::bad_field},
    // statistics.txt
    {"statistics_without_a_header", kept_part::statistics, [] { return text("1\n2\n"); }, file_fault::malformed},
    {"statistics_of_a_later_version", kept_part::statistics,
     [] { return text("cad-calculator statistics version=9 items=1\n1\n"); }, file_fault::wrong_version},
    {"statistics_cut_in_a_line", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=2\n1\n2"); }, file_fault::wrong_length},
    {"statistics_cut_at_a_line_break", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=3\n1\n2\n"); }, file_fault::wrong_length},
    {"statistics_with_a_line_added", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=1\n1\n2\n"); }, file_fault::wrong_length},
    {"statistics_of_one_item_too_many", kept_part::statistics,
     [] { return statistics_lines(kept_limits::statistics_items + 1); }, file_fault::too_many_entries},
    {"statistics_count_with_a_leading_zero", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=02\n1\n2\n"); }, file_fault::malformed},
    {"statistics_of_an_absurd_count", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=999999999999999999\n"); },
     file_fault::too_many_entries},
    {"statistics_item_too_long", kept_part::statistics,
     [] { return "cad-calculator statistics version=1 items=1\n" + QByteArray(5000, '7') + "\n"; },
     file_fault::field_too_long},
    {"statistics_item_not_utf8", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=1\n\xff\xfe\n"); }, file_fault::bad_text},
    // The list never holds a number with a digit beyond its bound, which could cost
    // unbounded time and memory: someone else wrote this file.
    {"statistics_item_of_an_absurd_exponent", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=2\n1\n1e999999999\n"); }, file_fault::bad_number},
    {"statistics_item_just_beyond_the_bound", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=1\n-1.5e-20000\n"); }, file_fault::bad_number},
    {"statistics_with_windows_line_breaks", kept_part::statistics,
     [] { return text("cad-calculator statistics version=1 items=1\r\n1\r\n"); }, file_fault::malformed},
    // notepad.txt
    {"notepad_without_a_header", kept_part::notepad, [] { return text("just some notes"); }, file_fault::malformed},
    {"notepad_cut_short", kept_part::notepad, [] { return text("cad-calculator notepad version=1 bytes=100\nonly this"); },
     file_fault::wrong_length},
    {"notepad_of_an_absurd_length", kept_part::notepad,
     [] { return text("cad-calculator notepad version=1 bytes=99999999999\nx"); }, file_fault::field_too_long},
    {"notepad_not_utf8", kept_part::notepad, [] { return text("cad-calculator notepad version=1 bytes=2\n\xc3\x28"); },
     file_fault::bad_text},
};

// Good files for every part, then one replaced.
class broken_file : public ::testing::TestWithParam<broken_case> {
protected:
    // Before each case a full set of good files is written from the sample state, so the case's
    // file is the only bad one.
    void SetUp() override
    {
        source_.state = sample_state();
        write_everything();
    }

    // Marks every part and flushes, so all five files are written; any problem the writer reports
    // fails the test. Called again after loading to check that the next write replaces the
    // set-aside file.
    void write_everything()
    {
        state_writer writer(places_.places(), source_, {}, [](const state_problem& problem) {
            ADD_FAILURE() << problem_notice(problem).toStdString();
        });
        for (const kept_part part : all_kept_parts) writer.mark(part);
        writer.flush();
    }

    // The loaded part equals the sample's, or a new calculator's for the bad one.
    void expect_part(const kept_state& loaded, kept_part part, bool bad) const
    {
        // fresh_ is a default-constructed state, what a new calculator starts with, so the bad
        // part must load as that and every other part as the sample.
        const kept_state& expected = bad ? fresh_ : source_.state;
        switch (part) {
        case kept_part::settings: EXPECT_EQ(loaded.settings, expected.settings); break;
        // Memory and history are compared through the shared helpers instead of ==.
        case kept_part::memory: expect_same_memory(loaded.memory, expected.memory); break;
        case kept_part::history: expect_same_history(loaded.history, expected.history); break;
        case kept_part::statistics: EXPECT_EQ(loaded.statistics, expected.statistics); break;
        case kept_part::notepad: EXPECT_EQ(loaded.notepad, expected.notepad); break;
        }
    }

    // Temporary file places for this case only, so cases never see one another's files or copies.
    temporary_places places_;
    // Holds the sample state that write_everything saves.
    fake_source source_;
    // Never changed: the state a new calculator starts with, for comparing the bad part.
    const kept_state fresh_;
};

TEST_P(broken_file, loads_the_rest_and_sets_the_file_aside)
{
    const broken_case& row = GetParam();
    const QString path = places_.path(row.part);
    const QByteArray bad = row.bytes();
    // Overwrites only this case's file; the other four stay as SetUp wrote them.
    write_bytes(path, bad);

    const loaded_state loaded = load_state(places_.places());
    // Exactly one problem: the bad file is reported once and the good files give none.
    ASSERT_EQ(loaded.problems.size(), 1U);
    const state_problem& problem = loaded.problems.front();
    EXPECT_EQ(problem.kind, problem_kind::bad_file_set_aside);
    EXPECT_EQ(problem.part, row.part);
    EXPECT_EQ(problem.fault, row.fault);
    // No part is held back from the next write, since the bad file has already been moved out of
    // the way.
    EXPECT_TRUE(loaded.not_to_write.empty());
    for (const kept_part part : all_kept_parts) {
        SCOPED_TRACE(kept_file_name(part).toStdString());
        expect_part(loaded.state, part, part == row.part);
    }

    // The original path must be empty right after loading, before any write could overwrite the
    // bad bytes.
    EXPECT_FALSE(QFile::exists(path)) << "the bad file is out of the way before anything is written";
    const QStringList copies = set_aside_copies(path);
    ASSERT_EQ(copies.size(), 1);
    // The path in the report names the one copy found beside the original.
    EXPECT_EQ(QFileInfo(problem.set_aside_path).fileName(), copies.front());
    // The copy holds the bytes exactly as written, so a bad file can be examined as it was.
    EXPECT_EQ(read_bytes(problem.set_aside_path), bad);
    // The notice shown to the user names the copy, so it can be found.
    EXPECT_TRUE(problem_notice(problem).contains(copies.front()));

    // The next start finds a good file again, and the copy as it was.
    write_everything();
    const loaded_state again = load_state(places_.places());
    EXPECT_TRUE(again.problems.empty());
    expect_part(again.state, row.part, false);
    EXPECT_EQ(read_bytes(problem.set_aside_path), bad);
}

// row_name, from the shared test tables, gives each case its name.
INSTANTIATE_TEST_SUITE_P(files, broken_file, ::testing::ValuesIn(broken_cases), row_name);

}  // namespace
