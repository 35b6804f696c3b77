#pragma once
// The display's group box, drawn from a picture of itself. Its lines are transparent,
// so every new text on them repaints the group under them first; the style's frame
// is drawn from a scaled image and costs more than the rest of a key. The picture is
// the widget's own paint (background, then the style's frame), rendered once and made
// again only when the size, the scale or the palette change.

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
    [[nodiscard]] QPixmap grab_self();

    QPixmap picture_;
    qint64 picture_palette_ = 0;
    bool drawing_picture_ = false;
};
