#pragma once
// Short notes that need no answer (what a paste did, a kept file that could not be
// read): shown over the display of the panel in front, never over a key, and gone after
// a few seconds or at the next key, whichever comes first.
//
//   calculator panel: over the display group (the expression line's place and below)
//   statistics panel: over the framed box with the count and the entry
//
// The whole text is also the notice's tooltip and its accessible name, should a long
// one be cut.

#include <QString>
#include <QTimer>

class QLabel;
class QWidget;

class notice_view {
public:
    // The notice lies in window, above every other control.
    explicit notice_view(QWidget& window);

    notice_view(const notice_view&) = delete;
    notice_view& operator=(const notice_view&) = delete;

    // Shows text over place (a control of the window) until the time for its length
    // has passed or dismiss() is called.
    void show(const QString& text, const QWidget& place);
    void dismiss();

    [[nodiscard]] bool shown() const;
    [[nodiscard]] const QLabel& label() const noexcept { return *label_; }

private:
    QWidget& window_;
    QLabel* label_ = nullptr;
    QTimer timer_;
};
