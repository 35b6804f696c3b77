#include "display_group.h"

#include <QPaintEvent>
#include <QPainter>

void display_group::paintEvent(QPaintEvent* event)
{
    if (drawing_picture_) {
        QGroupBox::paintEvent(event);
        return;
    }
    if (!picture_fits()) draw_picture();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(rect(), picture_);
}

bool display_group::picture_fits() const
{
    const qreal scale = devicePixelRatioF();
    return !picture_.isNull() && picture_.devicePixelRatio() == scale &&
           picture_.size() == (QSizeF(size()) * scale).toSize() && picture_palette_ == palette().cacheKey();
}

void display_group::draw_picture()
{
    // The widget's own paint, background and the style's group box, without the lines
    // on it: the same drawing as a grab of the widget, kept.
    drawing_picture_ = true;
    picture_ = grab_self();
    drawing_picture_ = false;
    picture_palette_ = palette().cacheKey();
}

QPixmap display_group::grab_self()
{
    const qreal scale = devicePixelRatioF();
    QPixmap picture((QSizeF(size()) * scale).toSize());
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return picture;
}
