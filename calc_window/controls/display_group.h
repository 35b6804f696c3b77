#pragma once
// The display's group box, drawn from a picture of itself. Its lines are transparent,
// so every new text on them repaints the group under them first; the style's frame
// is drawn from a scaled image and costs more than the rest of a key. The picture is
// the widget's own paint (background, then the style's frame), rendered once and made
// again only when the size, the scale, the palette or the enabled state change; until
// it is made, the group box paints as usual.

#include <QGroupBox>
#include <QPixmap>

class display_group : public QGroupBox {
public:
    explicit display_group(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool picture_fits() const;
    void draw_picture();

    QPixmap picture_;
    qint64 picture_palette_ = 0;
    bool picture_enabled_ = true;
    bool drawing_picture_ = false;
    bool picture_pending_ = false;
};
