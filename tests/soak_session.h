#pragma once
// Drives a fresh main window with soak events and checks the invariants after each.
//
//   soak_window: engine + Tfm_calc_main shown on the offscreen platform, a recorder
//                that answers every message box at once, a counter of notepad edits
//   step():      apply the event, snapshot, check_event against the one before
//   replay():    a list of events on a fresh window, up to the first violation
//   run_soak():  a seeded stream of events; on a violation, the shortest sequence
//                that still shows it (shrink_sequence over replays)

#include "soak_events.h"
#include "soak_invariants.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QEvent;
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
    [[nodiscard]] window_snapshot snapshot() const;
    // Performs the event as a user would; a click on a control that is hidden does nothing.
    void apply(const soak_event& event);
    [[nodiscard]] std::vector<shown_box> take_boxes() { return boxes_.take(); }
    [[nodiscard]] std::uint64_t boxes_shown() const noexcept { return boxes_.total(); }

private:
    void click_control(std::string_view name);
    void type_key(char typed);
    void click_blank_spot();

    box_recorder boxes_;
    std::unique_ptr<cad_cal::Engine> engine_;
    std::unique_ptr<Tfm_calc_main> window_;
    QWidget* note_ = nullptr;
    std::uint64_t notepad_changes_ = 0;
};

// The invariants to check after each event: check_event, or a stand-in for tests.
using event_check = std::function<std::optional<violation>(const window_snapshot& before, const window_snapshot& after,
                                                           const event_effect& effect,
                                                           std::span<const shown_box> boxes)>;

// One event on a window, checked against state, the window's snapshot before it;
// state becomes the snapshot after it.
[[nodiscard]] std::optional<violation> step(soak_window& window, window_snapshot& state, const soak_event& event,
                                            const event_check& check);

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
    std::optional<soak_failure> failure;
    std::vector<soak_event> shortest;  // reproduces the failure on a fresh window
    std::size_t replays = 0;           // spent on shrinking
};

// count events of the stream of seed on a fresh window; a failure is shrunk.
[[nodiscard]] soak_report run_soak(std::uint64_t seed, std::size_t count, const event_check& check);

// The seed, the invariant and the shortest sequence, for a failure message.
[[nodiscard]] std::string describe(const soak_report& report);

}  // namespace soak
