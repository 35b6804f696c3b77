#include "controls/display_group.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

void display_group::paintEvent(QPaintEvent* event)
{
    if (drawing_picture_ || !picture_fits()) {
        QGroupBox::paintEvent(event);
        // A widget cannot render itself while it paints: the picture is made right
        // after this paint, from the event loop.
        if (!drawing_picture_ && !picture_pending_) {
            picture_pending_ = true;
            QTimer::singleShot(0, this, [this] {
                picture_pending_ = false;
                draw_picture();
            });
        }
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(rect(), picture_);
}

bool display_group::picture_fits() const
{
    const qreal scale = devicePixelRatioF();
    return !picture_.isNull() && picture_.devicePixelRatio() == scale &&
           picture_.size() == (QSizeF(size()) * scale).toSize() && picture_palette_ == palette().cacheKey() &&
           picture_enabled_ == isEnabled();
}

void display_group::draw_picture()
{
    // The widget's own paint, background and the style's group box, without the lines
    // on it: exactly what a grab of it gives.
    const qreal scale = devicePixelRatioF();
    QPixmap picture((QSizeF(size()) * scale).toSize());
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    drawing_picture_ = true;
    render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    drawing_picture_ = false;
    picture_ = picture;
    picture_palette_ = palette().cacheKey();
    picture_enabled_ = isEnabled();
}
