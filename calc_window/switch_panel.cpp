#include "switch_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

switch_panel::switch_panel(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
}

void switch_panel::set_colour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor switch_panel::colour() const
{
    return palette().color(QPalette::Window);
}

void switch_panel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        left_pressed_ = true;
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}

void switch_panel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && left_pressed_) {
        left_pressed_ = false;
        event->accept();
        // Like a button: releasing outside the panel cancels the click.
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void switch_panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}
