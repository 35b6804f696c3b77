#include "views/notice_view.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace {

// Long enough to read a short sentence; a second more for every 15 characters beyond
// the first 30, up to 15 seconds.
std::chrono::milliseconds time_to_read(const QString& text)
{
    const auto extra = std::max<qsizetype>(0, text.size() - 30) / 15;
    return std::chrono::milliseconds(std::min<qsizetype>(5000 + extra * 1000, 15000));
}

// A pale yellow, apart from the display's blue and the panels' grey.
const QColor notice_background{255, 247, 204};

}  // namespace

notice_view::notice_view(QWidget& window) : window_(window), label_(new QLabel(&window))
{
    label_->setObjectName(QStringLiteral("lb_notice"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label_->setMargin(4);
    QPalette colours = label_->palette();
    colours.setColor(QPalette::Window, notice_background);
    colours.setColor(QPalette::WindowText, QColor(Qt::black));
    label_->setPalette(colours);
    label_->setAutoFillBackground(true);
    // Clicks go through to the display under it: a right click there still opens the
    // menu while a notice shows.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->hide();
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, label_, [this] { dismiss(); });
}

void notice_view::show(const QString& text, const QWidget& place)
{
    label_->setText(text);
    label_->setToolTip(text);
    label_->setAccessibleName(text);
    const QRect where(place.mapTo(&window_, QPoint(0, 0)), place.size());
    label_->setGeometry(where);
    label_->setFont(window_.font());
    label_->raise();
    label_->show();
    timer_.start(time_to_read(text));
}

void notice_view::dismiss()
{
    timer_.stop();
    label_->hide();
}

bool notice_view::shown() const
{
    return label_->isVisible();
}
