#include "controls/rounded_shape.h"

#include <QPainter>
#include <QPen>

namespace {
// Corner radius of the frame; small enough to leave the framed controls clear.
constexpr qreal corner_radius = 6.0;
}  // namespace

rounded_shape::rounded_shape(const QColor& outline, QWidget* parent) : QWidget(parent), outline_(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void rounded_shape::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline_, 1.0));
    painter.setBrush(Qt::white);
    // Half a pixel in, so that the one-pixel outline falls on whole pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner_radius, corner_radius);
}
