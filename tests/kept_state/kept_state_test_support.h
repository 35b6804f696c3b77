#pragma once
// What the kept-state tests share: the two directories in a temporary folder, files
// written and read as raw bytes, a source holding the state as plain values, and
// comparisons that look at every bit of a kept number.

#include "kept_state.h"
#include "kept_state_source.h"
#include "state_places.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

// Qt's strings in gtest's messages as text rather than bytes.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringList& texts, std::ostream* os);

// config/ and data/ in a folder of their own, removed after the test.
class temporary_places {
public:
    temporary_places();
    [[nodiscard]] const state_places& places() const noexcept { return places_; }
    [[nodiscard]] QString path(kept_part part) const { return kept_file_path(places_, part); }
    [[nodiscard]] QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    state_places places_;
};

// Creates the file's directory if needed.
void write_bytes(const QString& path, const QByteArray& bytes);
[[nodiscard]] QByteArray read_bytes(const QString& path);
// The names in the file's directory that start with its name and ".bad-".
[[nodiscard]] QStringList set_aside_copies(const QString& path);

// The window's state as a test holds it; counts how often each part is read.
class fake_source : public kept_state_source {
public:
    kept_state state;
    mutable std::size_t statistics_reads = 0;
    mutable std::size_t notepad_reads = 0;

    [[nodiscard]] kept_settings settings() const override { return state.settings; }
    [[nodiscard]] kept_memory memory() const override { return state.memory; }
    [[nodiscard]] const std::deque<history_row>& history() const override { return state.history; }
    [[nodiscard]] const std::vector<std::string>& statistics() const override;
    [[nodiscard]] std::string notepad() const override;
};

// A state with something in every part, numbers whose bits a careless text would change.
[[nodiscard]] kept_state sample_state();

// gtest assertions over whole parts, bit for bit where there are numbers.
void expect_same_history(const std::deque<history_row>& actual, const std::deque<history_row>& expected);
void expect_same_memory(const kept_memory& actual, const kept_memory& expected);
void expect_same_state(const kept_state& actual, const kept_state& expected);
