// The window's frame on the real window: its title, size and font, where the header,
// the display lines and the switches stand, and the colours and fonts of the panels,
// the display group, its labels and the switches.

#include "controls/switch_panel.h"
#include "Unit_calc_main.h"
#include "window/window_test_support.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QSize>

#include <string>
#include <string_view>

namespace {

using window_test::text_of;
using window_test::calculator_window;
using window_test::find_control;

// The Window colour expected of the frame and of both panels; the display group alone uses
// display_colour.
const QColor window_colour{217, 228, 241};
const QColor display_colour{240, 248, 255};

// One expected placement: the control's object name, the object name of its direct parent widget,
// and its geometry in that parent's coordinates.
struct control_place {
    std::string_view name;
    std::string_view parent;
    QRect geometry;
};

// Nested rows give the chain: the labels sit in gb_show, which sits in pnl_head, which sits in the
// window itself. So lb_input at (22, 24) is measured from gb_show's corner, not the window's.
const control_place control_places[] = {
    {"pnl_head", "fm_calc_main", {0, 0, 471, 60}},
    {"gb_show", "pnl_head", {9, 2, 453, 52}},
    {"lb_input", "gb_show", {22, 24, 419, 23}},
    {"lb_title", "gb_show", {3, 6, 438, 15}},
    {"lb_mem", "gb_show", {6, 26, 15, 23}},
    {"pnl_calc", "fm_calc_main", {0, 60, 471, 233}},
    {"Shape1", "pnl_calc", {10, 2, 221, 30}},
    {"rb_degree", "pnl_calc", {20, 10, 61, 17}},
    {"rb_radian", "pnl_calc", {94, 10, 62, 17}},
    {"rb_gradient", "pnl_calc", {162, 10, 56, 17}},
    {"Shape2", "pnl_calc", {9, 192, 39, 30}},
    {"bt_f_e", "pnl_calc", {11, 194, 35, 26}},
};

TEST_F(calculator_window, header_display_lines_and_switches_stand_in_their_places)
{
    EXPECT_EQ(text_of(window.objectName()), "fm_calc_main");
    EXPECT_EQ(text_of(window.windowTitle()), "计算器");
    EXPECT_EQ(window.size(), QSize(472, 417)) << "the client area ends at the notepad's bottom";
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window must not be resizable";
    EXPECT_EQ(text_of(window.font().family()), "Tahoma");
    // QFont::pixelSize returns -1 when a size was set in points, so this also checks that the size
    // was given in pixels.
    EXPECT_EQ(window.font().pixelSize(), 11);

    for (const control_place& expected : control_places) {
        // Tags every failure inside the loop with the control's name.
        SCOPED_TRACE(std::string(expected.name));
        const QWidget* control = find_control(window, expected.name);
        // An ASSERT here ends the whole test at the first missing control; later rows are not
        // checked.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        // Only the direct parent is compared, so a control moved one level up or down the chain
        // fails even if its ancestors are right.
        EXPECT_EQ(text_of(control->parentWidget()->objectName()), expected.parent);
        EXPECT_EQ(control->geometry(), expected.geometry);
    }
}

TEST_F(calculator_window, panels_display_group_and_labels_have_their_colours_and_fonts)
{
    for (std::string_view name : {"pnl_head", "pnl_calc"}) {
        const QWidget* panel = find_control(window, name);
        ASSERT_NE(panel, nullptr);
        // Without auto-fill, the palette's Window colour would not be painted behind the panel.
        EXPECT_TRUE(panel->autoFillBackground()) << name;
        EXPECT_EQ(panel->palette().color(QPalette::Window), window_colour) << name;
    }
    EXPECT_EQ(window.palette().color(QPalette::Window), window_colour);

    const auto* group = qobject_cast<QGroupBox*>(find_control(window, "gb_show"));
    ASSERT_NE(group, nullptr);
    // An empty title keeps the group box from drawing a caption over the display lines.
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_TRUE(group->autoFillBackground());
    EXPECT_EQ(group->palette().color(QPalette::Window), display_colour);

    struct label_look {
        std::string_view name;
        int pixels;
        Qt::Alignment horizontal;
    };
    for (const label_look& expected : {label_look{"lb_input", 24, Qt::AlignRight},
                                       label_look{"lb_title", 12, Qt::AlignRight},
                                       label_look{"lb_mem", 16, Qt::AlignLeft}}) {
        const auto* label = qobject_cast<QLabel*>(find_control(window, expected.name));
        ASSERT_NE(label, nullptr) << expected.name;
        EXPECT_EQ(text_of(label->font().family()), "Consolas") << expected.name;
        EXPECT_EQ(label->font().pixelSize(), expected.pixels) << expected.name;
        // The mask drops the vertical bits, so a label aligned AlignRight | AlignVCenter still
        // compares equal to AlignRight.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, expected.horizontal) << expected.name;
        // Rich text would drop leading blanks and read markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << expected.name;
    }
    // A fresh window shows no memory mark.
    EXPECT_EQ(window_test::label_text(window, "lb_mem"), "");

    for (std::string_view name : {"rb_degree", "rb_radian", "rb_gradient"}) {
        const QWidget* radio = find_control(window, name);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(text_of(radio->font().family()), "新宋体") << name;
        EXPECT_EQ(radio->font().pixelSize(), 12) << name;
    }
    // qobject_cast yields null unless bt_f_e really is a switch_panel, so this assert checks the
    // type as well as the presence.
    const auto* fe = qobject_cast<switch_panel*>(find_control(window, "bt_f_e"));
    ASSERT_NE(fe, nullptr);
    // The switch's text is read through caption(), the accessor switch_panel provides.
    EXPECT_EQ(text_of(fe->caption()), "F-E");
    EXPECT_EQ(text_of(fe->font().family()), "Segoe UI Symbol");
    EXPECT_EQ(fe->font().pixelSize(), 13);
    EXPECT_TRUE(fe->autoFillBackground());
}

}  // namespace
