// The reference of the start-up benchmark (bench/startup.sh): a bare Qt program that
// shows the calculator's window as the user first sees it, the same controls with the
// same captions, places, colours and font requests, and nothing else: no engine, no
// keypad logic, no application name or icon, no font set-up, no floating-point set-up.
// Its keys come from the window's key tables, read as plain data (the build links no
// engine and no window code into it).

#include "key_table.h"
#include "stats_key_table.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <string_view>

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont font(std::string_view family, int pixels, bool bold = false)
{
    QFont f(text(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

template <typename Widget>
Widget* place(Widget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

void fill(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QFrame* panel(QWidget* parent, int left, int top, int width, int height, const QColor& colour)
{
    auto* frame = place(new QFrame(parent), left, top, width, height);
    fill(frame, colour);
    return frame;
}

QLabel* label(QWidget* parent, const QRect& r, Qt::Alignment alignment, const QFont& f)
{
    auto* l = place(new QLabel(parent), r.x(), r.y(), r.width(), r.height());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(alignment);
    l->setFont(f);
    return l;
}

// The rounded frames behind the angle switches and the F-E switch.
class rounded_frame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6.0, 6.0);
    }
};

const QColor white{255, 255, 255};
const QColor window_colour{217, 228, 241};

void build_statistics_panel(QWidget* window)
{
    QFrame* pnl = panel(window, 0, 0, 471, 291, QGuiApplication::palette().color(QPalette::Button));
    auto* list = place(new QListWidget(pnl), 9, 9, 223, 272);
    list->setFont(font("新宋体", 16));
    QFrame* box = panel(pnl, 239, 9, 222, 49, white);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    label(box, {4, 4, 210, 17}, Qt::AlignLeft | Qt::AlignVCenter, window->font())->setText(QStringLiteral("计数器=0"));
    label(box, {4, 24, 16, 19}, Qt::AlignLeft | Qt::AlignVCenter, font("Consolas", 16));
    auto* entry = place(new QLineEdit(box), 24, 23, 191, 23);
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setFont(font("Consolas", 19));
    entry->setText(QStringLiteral("0"));
    for (const stats_key_def& key : statistics_keys()) {
        auto* button = place(new QPushButton(text(key.caption), pnl), key.left, key.top, key.width, key.height);
        button->setFont(font(key.font_family, key.font_pixels, key.bold));
        if (key.flat) {
            button->setFlat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void build_calculator_panel(QWidget* window)
{
    QFrame* pnl = panel(window, 0, 60, 471, 233, window_colour);
    place(new rounded_frame(pnl), 10, 2, 221, 30);
    const char* captions[] = {"度", "弧度", "梯度"};
    const int lefts[] = {20, 94, 162};
    const int widths[] = {61, 62, 56};
    for (int i = 0; i < 3; ++i) {
        auto* radio = place(new QRadioButton(QString::fromUtf8(captions[i]), pnl), lefts[i], 10, widths[i], 17);
        radio->setFont(font("新宋体", 12));
        radio->setChecked(i == 0);
    }
    place(new rounded_frame(pnl), 9, 192, 39, 30);
    QLabel* fe = label(pnl, {11, 194, 35, 26}, Qt::AlignCenter, font("Segoe UI Symbol", 13));
    fe->setText(QStringLiteral("F-E"));
    fill(fe, QColor(224, 224, 224));
    for (const key_def& key : calculator_keys()) {
        const key_rect r = key_geometry(key);
        auto* button = place(new QPushButton(text(key.caption), pnl), r.left, r.top, r.width, r.height);
        button->setFont(font(key.font_family, key.font_pixels, key.bold));
        button->setEnabled(key.enabled);
    }
}

void build_notepad(QWidget* window)
{
    auto* note = place(new QPlainTextEdit(window), 8, 293, 454, 124);
    note->setFont(font("Consolas", 15));
    note->setLineWrapMode(QPlainTextEdit::NoWrap);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void build_head(QWidget* window)
{
    QFrame* head = panel(window, 0, 0, 471, 60, window_colour);
    auto* history = place(new QTableWidget(15, 1, head), 10, 2, 451, 97);
    history->setFont(font("Consolas", 12));
    history->horizontalHeader()->hide();
    history->verticalHeader()->hide();
    history->hide();
    auto* display = place(new QGroupBox(head), 9, 2, 453, 52);
    fill(display, QColor(240, 248, 255));
    label(display, {22, 24, 419, 23}, Qt::AlignRight | Qt::AlignVCenter, font("Consolas", 24))
        ->setText(QStringLiteral("0"));
    label(display, {3, 6, 438, 15}, Qt::AlignRight | Qt::AlignTop, font("Consolas", 12));
    label(display, {6, 26, 15, 23}, Qt::AlignLeft | Qt::AlignVCenter, font("Consolas", 16));

    auto* menu = new QMenu(window);
    for (const char* item : {"显示历史记录", "复制结果", "清除历史记录", "隐藏记事本"}) {
        menu->addAction(QString::fromUtf8(item));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("计算器"));
    window.setFixedSize(472, 417);
    window.setFont(font("Tahoma", 11));
    fill(&window, window_colour);
    build_statistics_panel(&window);
    build_calculator_panel(&window);
    build_notepad(&window);
    build_head(&window);

    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
