#pragma once
// A white rounded rectangle with a grey outline, drawn beneath a group of controls
// to frame them (the angle switches, the F-E switch). It takes no mouse input.

#include <QColor>
#include <QWidget>

class QPaintEvent;

class rounded_shape : public QWidget {
public:
    explicit rounded_shape(const QColor& outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor outline_;
};
