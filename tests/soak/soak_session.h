#pragma once
// Drives a fresh main window with soak events and checks the invariants after each.
//
//   soak_window: engine + Tfm_calc_main shown on the offscreen platform, a recorder
//                that answers every message box at once, a record of notepad edits,
//                a save-file chooser that always cancels (Ctrl+S writes no file), its
//                state kept in a temporary folder of its own, so that a restart event
//                closes it and starts a new engine and window on what it kept
//   step():      apply the event, snapshot, check_event against the one before; every
//                few events, the store read beside the window against what it shows
//   replay():    a list of events on a fresh window, up to the first violation
//   run_soak():  a seeded stream of events; on a violation, the shortest sequence
//                that still shows it (shrink_sequence over replays)

#include "soak/soak_events.h"
#include "soak/soak_invariants.h"

#include <QObject>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QEvent;
class QListView;
class QMenu;
class QTableWidget;
class QWidget;
class Tfm_calc_main;
namespace cad_cal {
class Engine;
}

namespace soak {

// Answers every QMessageBox the moment it is shown (the box's own event loop runs the
// answer) and keeps what it showed. Faster than polling for boxes, which matters when
// a soak meets thousands of them.
class box_recorder : public QObject {
public:
    box_recorder();
    ~box_recorder() override;
    box_recorder(const box_recorder&) = delete;
    box_recorder& operator=(const box_recorder&) = delete;

    [[nodiscard]] std::vector<shown_box> take();
    [[nodiscard]] std::uint64_t total() const noexcept { return total_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<shown_box> boxes_;
    std::uint64_t total_ = 0;
};

class soak_window {
public:
    soak_window();
    ~soak_window();
    soak_window(const soak_window&) = delete;
    soak_window& operator=(const soak_window&) = delete;

    [[nodiscard]] bool calculator_in_front() const;
    // The window's state; list_tail holds the data list's items from list_tail_from on.
    [[nodiscard]] window_snapshot snapshot(std::size_t list_tail_from = 0) const;
    // What the effect of event depends on beyond the snapshot (read only when needed).
    [[nodiscard]] event_context context_for(const soak_event& event) const;
    // Performs the event as a user would; a click on a control that is hidden does nothing.
    void apply(const soak_event& event);
    [[nodiscard]] std::vector<shown_box> take_boxes() { return boxes_.take(); }
    // The notepad's edits since the last call.
    [[nodiscard]] std::vector<notepad_edit> take_notepad_edits();
    // What the last event's restart closed and started with, once.
    [[nodiscard]] std::optional<restart_record> take_restart();
    [[nodiscard]] std::uint64_t boxes_shown() const noexcept { return boxes_.total(); }
    // True every few events: time to compare the store with the window (soak_store_check.cpp).
    [[nodiscard]] bool store_check_due() noexcept;
    // How the store differs from what the window shows; nothing when it holds just that.
    [[nodiscard]] std::optional<std::string> store_differs() const;

private:
    void open_window();
    void restart_program();
    [[nodiscard]] kept_view kept() const;
    void click_control(std::string_view name);
    void type_key(char typed);
    void press_chord(std::string_view chord);
    void paste_text(const std::string& text);
    void choose_menu_item(std::string_view item, menu_opener opener);
    void click_history_row(std::uint32_t row);
    void click_blank_spot();

    box_recorder boxes_;
    QTemporaryDir kept_folder_;
    std::optional<restart_record> restart_;
    unsigned events_since_store_check_ = 0;
    std::unique_ptr<cad_cal::Engine> engine_;
    std::unique_ptr<Tfm_calc_main> window_;
    QWidget* note_ = nullptr;
    QMenu* menu_ = nullptr;
    QTableWidget* history_ = nullptr;
    QListView* list_ = nullptr;
    std::uint64_t notepad_changes_ = 0;
    std::vector<notepad_edit> notepad_edits_;
};

// The invariants to check after each event: check_event, or a stand-in for tests.
using event_check = std::function<std::optional<violation>(const window_snapshot& before, const window_snapshot& after,
                                                           const event_effect& effect,
                                                           std::span<const shown_box> boxes)>;

// How often the window did what the newer events are for, so that a run shows it
// reached them and did not merely survive them.
struct soak_tally {
    std::uint64_t memory_changes_by_shortcut = 0;
    std::uint64_t calculator_pastes_taken = 0;  // the entry changed
    std::uint64_t items_pasted = 0;
    std::uint64_t items_deleted = 0;
    std::uint64_t tapes_written = 0;            // the notepad gained history lines
    std::uint64_t pastes_into_the_notepad = 0;
    std::uint64_t restarts_with_something_kept = 0;  // memory, history, list or notepad
    std::uint64_t undos_then_redos = 0;  // checked against what the undo started from

    friend bool operator==(const soak_tally&, const soak_tally&) = default;
};

// One event on a window, checked against state, the window's snapshot before it;
// state becomes the snapshot after it. A tally, if given, counts what the event did.
[[nodiscard]] std::optional<violation> step(soak_window& window, window_snapshot& state, const soak_event& event,
                                            const event_check& check, soak_tally* tally = nullptr);

struct soak_failure {
    std::size_t index = 0;  // of the event after which the invariant failed
    violation what;
};

// The events on a fresh window, stopping at the first violation.
[[nodiscard]] std::optional<soak_failure> replay(std::span<const soak_event> events, const event_check& check);

struct soak_report {
    std::uint64_t seed = 0;
    std::size_t events_run = 0;
    std::uint64_t boxes_shown = 0;
    soak_tally tally;
    std::optional<soak_failure> failure;
    std::vector<soak_event> shortest;  // reproduces the failure on a fresh window
    std::size_t replays = 0;           // spent on shrinking
};

// count events of the stream of seed on a fresh window; a failure is shrunk.
[[nodiscard]] soak_report run_soak(std::uint64_t seed, std::size_t count, const event_check& check);

// The seed, the invariant and the shortest sequence, for a failure message; the tally
// after a run without failure.
[[nodiscard]] std::string describe(const soak_report& report);

}  // namespace soak
