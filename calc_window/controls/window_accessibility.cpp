#include "controls/window_accessibility.h"

#include "controls/calc_key.h"
#include "controls/display_line.h"
#include "controls/switch_panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLatin1StringView>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace {

// A key of either panel or the F-E switch. Qt's own interface for buttons presses a
// key through a 100 ms animation that drops a second press within that time, and its
// action for a checkable button toggles the check without a click, which would let
// the shown state drift from the keypad's. Here every action is one click, and the
// on/off state comes from the key, which the keypad keeps.
class key_accessible : public QAccessibleWidget {
public:
    explicit key_accessible(QAbstractButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    // Qt's convention for a button that can be on or off: a check box.
    [[nodiscard]] QAccessible::Role role() const override
    {
        return on_state() ? QAccessible::CheckBox : QAccessible::Button;
    }

    [[nodiscard]] QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return key()->text();
        }
        return QAccessibleWidget::text(which);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.pressed = key()->isDown();
        if (const std::optional<bool> on = on_state()) {
            shown.checkable = true;
            shown.checked = *on;
        }
        return shown;
    }

    // Press first: a screen reader's activation runs the first action.
    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names;
        if (can_press()) {
            names << pressAction();
            if (on_state()) {
                names << toggleAction();
            }
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() || (action == toggleAction() && on_state())) {
            press();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    [[nodiscard]] QAbstractButton* key() const { return static_cast<QAbstractButton*>(widget()); }

    [[nodiscard]] std::optional<bool> on_state() const
    {
        if (const auto* calculator_key = qobject_cast<const calc_key*>(object())) {
            return calculator_key->on_state();
        }
        if (const auto* panel = qobject_cast<const switch_panel*>(object())) {
            return panel->is_on();
        }
        return std::nullopt;
    }

    [[nodiscard]] bool can_press() const { return can_be_clicked(*key()); }

    // A user can click only a key that is shown and enabled; the keys of the panel
    // behind are hidden.
    [[nodiscard]] static bool can_be_clicked(const QAbstractButton& key)
    {
        return key.isEnabled() && key.isVisible();
    }

    // The click runs from the event loop, once the action has returned: a key may open
    // a modal error box, and a screen reader waiting for the action's answer would
    // hang until the box closed, unable to read it. Each press queues a click of its
    // own, so quick presses all count, in their order. As on a mouse click, a key that
    // takes the focus on a click takes it.
    void press() const
    {
        QAbstractButton* target = key();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (!can_be_clicked(*target)) {
                    return;
                }
                if ((target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                    target->setFocus(Qt::OtherFocusReason);
                }
                target->click();
            },
            Qt::QueuedConnection);
    }
};

// A display line: its name says which line it is, its value and text are what it
// shows. The text is read whole; there is no caret, selection or per-character
// geometry to offer.
class line_accessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit line_accessible(display_line* line) : QAccessibleWidget(line, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value) {
            return line_text();
        }
        // Qt describes a widget by its tooltip when it has no description; the
        // line's tooltip is only worked out on request (elision_tooltip.h).
        if (which == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return static_cast<const display_line*>(object())->tooltip_text();
        }
        return QAccessibleWidget::text(which);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTextInterface
    void selection(int /*index*/, int* start, int* end) const override
    {
        *start = 0;
        *end = 0;
    }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}

    [[nodiscard]] QString text(int start, int end) const override
    {
        const QString shown = line_text();
        if (start < 0 || end < start || start > shown.size()) {
            return {};
        }
        return shown.mid(start, end - start);
    }

    [[nodiscard]] int characterCount() const override { return static_cast<int>(line_text().size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}

    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }

private:
    [[nodiscard]] QString line_text() const { return static_cast<const QLabel*>(object())->text(); }
};

QAccessibleInterface* window_interface(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1StringView(calc_key::staticMetaObject.className()) ||
        class_name == QLatin1StringView(switch_panel::staticMetaObject.className())) {
        if (auto* key = qobject_cast<QAbstractButton*>(object)) {
            return new key_accessible(key);
        }
    }
    if (class_name == QLatin1StringView(display_line::staticMetaObject.className())) {
        if (auto* line = qobject_cast<display_line*>(object)) {
            return new line_accessible(line);
        }
    }
    return nullptr;
}

accessibility_listener listener = nullptr;

}  // namespace

void install_window_accessibility()
{
    // Qt's list of factories lives as long as the process; one entry serves every window.
    static const bool installed = [] {
        QAccessible::installFactory(&window_interface);
        return true;
    }();
    static_cast<void>(installed);
}

void send_accessibility_event(QAccessibleEvent& event)
{
    if (listener != nullptr) {
        listener(event);
    }
    QAccessible::updateAccessibility(&event);
}

void announce_text_again(QObject& control, const QString& text)
{
    // The whole line, from its start, as display_line::set_line sends a new line.
    QAccessibleTextUpdateEvent event(&control, 0, text, text);
    send_accessibility_event(event);
}

void announce_checked_change(QObject& control)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&control, changed);
    send_accessibility_event(event);
}

accessibility_listener set_accessibility_listener(accessibility_listener replacement)
{
    const accessibility_listener previous = listener;
    listener = replacement;
    return previous;
}
