#pragma once
// A flat captioned panel that works as a switch (the F-E switch of the calculator
// panel): on, a plain panel in its colour; off, a face like the keys around it. The state is the keypad's, set by the
// window; a click reports clicked() and changes nothing by itself (the button is not
// checkable). Its accessible interface reports the state as checked.

#include <QAbstractButton>
#include <QColor>
#include <QString>

class QPaintEvent;

class switch_panel : public QAbstractButton {
    Q_OBJECT

public:
    explicit switch_panel(const QString& caption, QWidget* parent = nullptr);

    void set_colour(const QColor& colour);
    [[nodiscard]] QColor colour() const;
    [[nodiscard]] QString caption() const { return text(); }

    // Tells assistive technology when the state changes.
    void set_on(bool on);
    [[nodiscard]] bool is_on() const noexcept { return on_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool on_ = false;
};
