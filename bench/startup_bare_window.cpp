// The reference of the start-up benchmark (bench/startup.sh): a bare Qt program that
// shows the calculator's window as the user first sees it, the same controls with the
// same captions, places, colours and font requests, and nothing else: no engine, no
// keypad logic, no application name or icon, no font set-up, no floating-point set-up.
// Its keys come from the window's key tables, read as plain data (the build links no
// engine and no window code into it).

#include "controls/window_geometry.h"
#include "controls/window_parts.h"
#include "keys/key_table.h"
#include "keys/stats_key_table.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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
#include <utility>

namespace {

using namespace window_parts;
namespace geometry = window_geometry;

// A font as the window's design names it: Qt's own matching decides what draws it.
QFont make_font(std::string_view family, int pixels, bool bold = false)
{
    QFont font(to_qstring(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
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

void build_statistics_panel(QWidget* window)
{
    QFrame* pnl = flat_panel(window, "pnl_sta", geometry::pnl_sta, button_face());
    pnl->move(0, 0);
    place(new QListView(pnl), "lst1", geometry::lst1)->setFont(make_font("新宋体", 16));
    QFrame* box = flat_panel(pnl, "pnl1", geometry::pnl1, white);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    plain_label(box, "lb_sta", geometry::lb_sta, Qt::AlignLeft | Qt::AlignVCenter, window->font())
        ->setText(QStringLiteral("计数=0"));
    plain_label(box, "lb_m_sta", geometry::lb_m_sta, Qt::AlignLeft | Qt::AlignVCenter, make_font("Consolas", 16));
    auto* entry = place(new QLineEdit(box), "edt1", geometry::edt1);
    entry->setReadOnly(true);
    entry->setFocusPolicy(Qt::NoFocus);
    entry->setFont(make_font("Consolas", 19));
    entry->setText(QStringLiteral("0"));
    for (const key_row& key : statistics_keys()) {
        auto* button =
            place(new QPushButton(to_qstring(key.caption), pnl), key.name, key.place.left, key.place.top, key.place.width, key.place.height);
        button->setFont(make_font(key.font.family, key.font.pixels, key.font.bold));
        if (key.kind == control_kind::flat_key) {
            button->setFlat(true);
            button->setFocusPolicy(Qt::NoFocus);
        }
    }
}

void build_calculator_panel(QWidget* window)
{
    QFrame* pnl = flat_panel(window, "pnl_calc", geometry::pnl_calc, window_colour);
    pnl->move(0, geometry::compact_calc_top);
    place(new rounded_frame(pnl), "Shape1", geometry::angle_frame);
    place(new rounded_frame(pnl), "Shape2", geometry::fe_frame);
    // The same controls as the program's, from the same table rows: radio buttons for
    // the angle units, a coloured label for F-E, push buttons for the keys.
    bool first_angle = true;  // degrees, checked at start
    for (const key_row& key : calculator_keys()) {
        const key_rect r = key.place;
        QWidget* control = nullptr;
        switch (key.kind) {
        case control_kind::angle_switch: {
            auto* radio = new QRadioButton(to_qstring(key.caption), pnl);
            radio->setChecked(std::exchange(first_angle, false));
            control = radio;
            break;
        }
        case control_kind::toggle_switch: {
            auto* label = new QLabel(to_qstring(key.caption), pnl);
            label->setAlignment(Qt::AlignCenter);
            fill_background(label, fe_off_colour);
            control = label;
            break;
        }
        case control_kind::push_key:
        case control_kind::flat_key: control = new QPushButton(to_qstring(key.caption), pnl); break;
        }
        place(control, key.name, r.left, r.top, r.width, r.height);
        control->setFont(make_font(key.font.family, key.font.pixels, key.font.bold));
        control->setEnabled(key.enabled);
    }
}

void build_notepad(QWidget* window)
{
    auto* note = place(new QPlainTextEdit(window), "m_note", geometry::m_note);
    note->move(geometry::m_note.left, geometry::compact_note_top);
    note->setFont(make_font("Consolas", 15));
    note->setLineWrapMode(QPlainTextEdit::NoWrap);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void build_head(QWidget* window)
{
    QFrame* head = flat_panel(window, "pnl_head", geometry::pnl_head, window_colour);
    head->resize(geometry::pnl_head.width, geometry::compact_head_height);
    auto* history = place(new QTableWidget(15, 1, head), "sg_his", geometry::sg_his);
    history->setFont(make_font("Consolas", 12));
    history->horizontalHeader()->hide();
    history->verticalHeader()->hide();
    history->hide();
    auto* display = place(new QGroupBox(head), "gb_show", geometry::gb_show);
    display->move(geometry::gb_show.left, geometry::compact_gb_show_top);
    fill_background(display, display_colour);
    plain_label(display, "lb_input", geometry::lb_input, Qt::AlignRight | Qt::AlignVCenter, make_font("Consolas", 24))
        ->setText(QStringLiteral("0"));
    plain_label(display, "lb_title", geometry::lb_title, Qt::AlignRight | Qt::AlignTop, make_font("Consolas", 12));
    plain_label(display, "lb_mem", geometry::lb_mem, Qt::AlignLeft | Qt::AlignVCenter, make_font("Consolas", 16));

    auto* menu = new QMenu(window);
    for (const char* item : {"显示历史记录", "复制结果", "清除历史记录", "隐藏记事本"}) {
        menu->addAction(to_qstring(item));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("计算器"));
    window.setFixedSize(geometry::client_width, geometry::compact_client_height);
    window.setFont(make_font("Tahoma", 11));
    fill_background(&window, window_colour);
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
