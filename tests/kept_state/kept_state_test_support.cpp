/*
 * Gives the kept-state tests a place of their own and plain tools to use in it. temporary_places
 * puts config/cad-calculator and data/cad-calculator below one QTemporaryDir, which removes both
 * when the test ends. The directories are named but not created, so a test sees only what the
 * loader or writer creates. write_bytes and read_bytes handle files as raw bytes and report
 * failures through gtest, and set_aside_copies lists what the loader moved aside. fake_source
 * hands a kept_state to the writer and counts reads of the statistics and notepad, and the
 * expect_same functions compare whole parts, numbers by their bits.
 */
#include "kept_state/kept_state_test_support.h"

#include "kept_number.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

// dir_ is declared before places_, so it is built first and its path is ready here.
temporary_places::temporary_places()
    : places_{dir_.path() + QStringLiteral("/config/cad-calculator"), dir_.path() + QStringLiteral("/data/cad-calculator")}
{
    // A failure here is recorded, but the test goes on with paths that cannot be used.
    EXPECT_TRUE(dir_.isValid());
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    // ASSERT here ends only this helper, not the calling test, which then goes on with a missing
    // or short file.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    // A short write counts as a failure.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    // If opening fails, the test is marked failed and readAll on the unopened file gives empty
    // bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QStringList set_aside_copies(const QString& path)
{
    const QFileInfo info(path);
    return QDir(info.absolutePath())
        .entryList({info.fileName() + QStringLiteral(".bad-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

const std::vector<std::string>& fake_source::statistics() const
{
    // The counters are mutable so that these const overrides can count each read.
    ++statistics_reads;
    return state.statistics;
}

std::string fake_source::notepad() const
{
    ++notepad_reads;
    return state.notepad;
}

kept_state sample_state()
{
    kept_state state;
    // Each setting is moved from its default, and the window position has a negative coordinate.
    state.settings.angle_unit = kept_angle_unit::gradians;
    state.settings.fe_mode = true;
    state.settings.history_shown = true;
    state.settings.notepad_shown = true;
    state.settings.window_position = QPoint(-1200, 35);
    state.memory = {1.0L / 3.0L, true};
    state.history = {
        {"1/3", "0.333333333333333333", 1.0L / 3.0L},
        {"0.1 + 0.2", "0.3", 0.1L + 0.2L},
        {"sin(30) * 数", "数据溢出...", std::numeric_limits<long double>::denorm_min()},
    };
    // Items must come back exactly as written, with "0." and "1.5e+3" left unnormalised.
    state.statistics = {"1.5", "-2", "0.", "1.5e+3", "输入要计算的数据"};
    // A CRLF, a tab and a final newline, which a text-mode read or write would change.
    state.notepad = "第一行\r\nsin 30 = 0.5\n\ttabbed\n";
    return state;
}

void expect_same_history(const std::deque<history_row>& actual, const std::deque<history_row>& expected)
{
    // ASSERT, so the loop below never indexes past the shorter deque.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].expression, expected[i].expression) << "row " << i;
        EXPECT_EQ(actual[i].result, expected[i].result) << "row " << i;
        // same_bits rather than ==, because 0 and -0 are equal as numbers but not as bits.
        EXPECT_TRUE(same_bits(actual[i].value, expected[i].value))
            << "row " << i << ": " << kept_number_text(actual[i].value) << " instead of "
            << kept_number_text(expected[i].value);
    }
}

void expect_same_memory(const kept_memory& actual, const kept_memory& expected)
{
    EXPECT_EQ(actual.marked, expected.marked);
    EXPECT_TRUE(same_bits(actual.value, expected.value))
        << kept_number_text(actual.value) << " instead of " << kept_number_text(expected.value);
}

void expect_same_state(const kept_state& actual, const kept_state& expected)
{
    // Settings go through their equality operator, the other parts through their own comparisons.
    EXPECT_EQ(actual.settings, expected.settings);
    expect_same_memory(actual.memory, expected.memory);
    expect_same_history(actual.history, expected.history);
    EXPECT_EQ(actual.statistics, expected.statistics);
    EXPECT_EQ(actual.notepad, expected.notepad);
}
