#pragma once
// A flat captioned panel that works as a switch: it reports a left click and shows
// its state only by its background colour (the F-E switch of the calculator panel).

#include <QColor>
#include <QFrame>
#include <QString>

class QMouseEvent;
class QPaintEvent;

class switch_panel : public QFrame {
    Q_OBJECT

public:
    explicit switch_panel(const QString& caption, QWidget* parent = nullptr);

    void set_colour(const QColor& colour);
    [[nodiscard]] QColor colour() const;
    [[nodiscard]] const QString& caption() const noexcept { return caption_; }

signals:
    // A left button pressed and released over the panel, as a button's click.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    bool left_pressed_ = false;
};
