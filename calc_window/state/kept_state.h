#pragma once
// What the calculator keeps across restarts and crashes, as plain values. The window
// reads them once at start-up and hands its changes back as they happen:
//
//   load_settings(places)         -> the settings (settings.ini, through QSettings)
//   open_store(places, settings)  -> the memory, the history, the list and the notepad
//                                    from the store (store/store_opening.h), which then
//                                    takes each change as one row
//   the settings change           -> state_writer::mark(settings) -> written whole
//                                    within about a second (or at once on flush())
//
// The files of the earlier format (memory.json, history.json, statistics.txt,
// notepad.txt: one file per part) are read once, into the store (store/store_migration.h).

#include "cad_cal.h"
#include "history/history.h"

#include <QPoint>

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// The angle units of the calculator panel. Kept by name in the settings file rather
// than as the engine's number, so that a person editing it reads "radians".
enum class kept_angle_unit : std::uint8_t { degrees, radians, gradians };

[[nodiscard]] std::int32_t engine_angle_unit(kept_angle_unit unit) noexcept;
// The engine acts on any unit it does not know as radians; so does this.
[[nodiscard]] kept_angle_unit kept_angle_unit_of(std::int32_t engine_unit) noexcept;

struct kept_settings {
    kept_angle_unit angle_unit = kept_angle_unit::degrees;
    bool fe_mode = false;
    bool history_shown = false;
    bool notepad_shown = true;  // a new window shows its notepad
    // The window's top-left corner; nothing before the first window closed. Whether it
    // still lies on a screen is for the window to decide when it places itself.
    std::optional<QPoint> window_position;
    // Off: the history is neither read nor written, and its file is removed.
    bool keep_history = true;

    friend bool operator==(const kept_settings&, const kept_settings&) = default;
};

struct kept_memory {
    cad_cal::extended value = 0;  // exactly as the register held it, all 80 bits
    bool marked = false;
};

struct kept_state {
    kept_settings settings;
    kept_memory memory;
    std::deque<history_row> history;      // oldest first, as history::rows() holds them
    std::vector<std::string> statistics;  // the data list's item texts, in order
    std::string notepad;                  // UTF-8
};

// The parts, one file each.
enum class kept_part : std::uint8_t { settings, memory, history, statistics, notepad };

inline constexpr std::array all_kept_parts{kept_part::settings, kept_part::memory, kept_part::history,
                                           kept_part::statistics, kept_part::notepad};

// A set of parts, as a value.
class kept_part_set {
public:
    void insert(kept_part part) noexcept { bits_.set(index(part)); }
    void erase(kept_part part) noexcept { bits_.reset(index(part)); }
    [[nodiscard]] bool contains(kept_part part) const noexcept { return bits_.test(index(part)); }
    [[nodiscard]] bool empty() const noexcept { return bits_.none(); }

    friend bool operator==(const kept_part_set&, const kept_part_set&) = default;

private:
    [[nodiscard]] static std::size_t index(kept_part part) noexcept { return static_cast<std::size_t>(part); }
    std::bitset<all_kept_parts.size()> bits_;
};
