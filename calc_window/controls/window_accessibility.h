#pragma once
// What assistive technology (a screen reader, through Qt's AT-SPI bridge) learns of
// the window, beyond what Qt's own interfaces tell:
//
//   keys (calc_key) and the F-E switch (switch_panel)
//        -> name: what the key does, from the key tables
//        -> press action: exactly a click, at once
//        -> Inv and F-E: checkable, checked while on
//   the display lines (display_line)
//        -> name: which line it is; value and text: what it shows
//   changes -> send_accessibility_event -> Qt's bridge (and a check's listener)
//
// Qt builds a control's interface when it is first asked for one, offering the
// control's class names, most derived first, to the installed factories.

class QAccessibleEvent;
class QObject;
class QString;

// Registers the window's interfaces with Qt. Once is enough; more calls do nothing.
void install_window_accessibility();

// Tells assistive technology about a change of one of the window's controls.
void send_accessibility_event(QAccessibleEvent& event);

// Tells assistive technology that a line shows text again, as if it had just been
// written there: a restored entry that happens to equal the one it replaces is spoken
// all the same, as a result is.
void announce_text_again(QObject& control, const QString& text);

// Tells assistive technology that the on/off state (its "checked") of a key changed.
void announce_checked_change(QObject& control);

// Qt passes events on only while an assistive technology listens, and on the
// offscreen platform none ever does (Qt's own update handler is called only then,
// too). A check that must see what the window tells installs a listener here: it
// receives every event send_accessibility_event sends, as well as Qt does. Returns
// the listener it replaces; null removes it.
using accessibility_listener = void (*)(QAccessibleEvent& event);
accessibility_listener set_accessibility_listener(accessibility_listener listener);
