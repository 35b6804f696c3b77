#pragma once
// Helpers for tests that read the real window the way a screen reader does: nodes of
// Qt's accessibility tree found by objectName, their actions run as an activation
// runs them, and a recorder of the accessibility events the window sends.

#include "controls/window_accessibility.h"

#include <QAccessible>

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace window_test {

// The accessibility node of the control named name, or null after a recorded failure.
[[nodiscard]] QAccessibleInterface* interface_of(const QWidget& window, std::string_view name);

// The accessible name of the control, as UTF-8; empty when there is no such control.
[[nodiscard]] std::string name_of(const QWidget& window, std::string_view control);

// Every node on the panel named panel that a user presses or switches.
[[nodiscard]] std::vector<QAccessibleInterface*> keys_of_panel(const QWidget& window, std::string_view panel);

// Runs a control's first action, as a screen reader's activation does, and lets the
// event loop carry it out. False (with a recorded failure) when it offers none.
bool activate(const QWidget& window, std::string_view name);

// Activates the controls named in keys, separated by blanks, in turn; stops at the
// first that offers no action.
bool activate_keys(const QWidget& window, std::string_view keys);

// Runs the press action and returns at once, before the event loop carries it out.
void press_without_waiting(const QWidget& window, std::string_view name);

// What the listener saw: the event, the control, and for text updates the texts.
struct seen_event {
    QAccessible::Event type;
    std::string control;
    std::string removed;
    std::string inserted;
    bool checked_changed = false;
};

// Installs itself as the window's accessibility listener while it lives. Qt delivers
// no events while no assistive technology listens (never, on the offscreen platform),
// so the window's own listener hook is where they are caught.
class event_recorder {
public:
    event_recorder();
    ~event_recorder();
    event_recorder(const event_recorder&) = delete;
    event_recorder& operator=(const event_recorder&) = delete;

    [[nodiscard]] static std::vector<seen_event>& seen();

    // The texts inserted by the text updates of one control, in order.
    [[nodiscard]] static std::vector<std::string> inserted_into(std::string_view control);

private:
    static void record(QAccessibleEvent& event);

    accessibility_listener previous_;
};

}  // namespace window_test
