#pragma once
// A key of either panel: a push button that may also be on or off (Inv). The state
// is the keypad's: the window sets it whenever the keypad reports it, and a click
// never changes it by itself (the button is not checkable). While on, the key is
// drawn as the style draws a checked button, pressed in, so that the state shows on
// the key itself; its accessible interface (window_accessibility.cpp) reports the
// state as checked.

#include <QPushButton>
#include <QString>

#include <optional>

class QPaintEvent;

class calc_key : public QPushButton {
    Q_OBJECT

public:
    explicit calc_key(const QString& caption, QWidget* parent = nullptr);

    // Makes the key an on/off key, in this state; tells assistive technology when the
    // state changes.
    void set_on(bool on);

    // Empty for a key that has no on/off state.
    [[nodiscard]] std::optional<bool> on_state() const noexcept { return on_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<bool> on_;
};
