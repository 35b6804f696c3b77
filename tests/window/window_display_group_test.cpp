// The display's group box draws itself from a kept picture: it must look exactly like
// the group box it stands for, also after what makes the picture stale.

#include "controls/display_group.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <string_view>

namespace {

void paint_window_colour(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

struct staleness_case {
    std::string_view name;
    std::function<void(QWidget&)> change;
};

class display_group_picture : public testing::TestWithParam<staleness_case> {};

TEST_P(display_group_picture, looks_like_the_plain_group_box_after_the_change)
{
    QWidget parent;
    parent.resize(500, 120);
    display_group kept(&parent);
    QGroupBox plain(&parent);
    for (QWidget* box : {static_cast<QWidget*>(&kept), static_cast<QWidget*>(&plain)}) {
        box->setGeometry(0, 0, 453, 52);
        paint_window_colour(*box, QColor(240, 248, 255));
    }
    // Painted as usual at first; the picture is made from the event loop after that.
    ASSERT_EQ(kept.grab().toImage(), plain.grab().toImage());
    QCoreApplication::processEvents();
    ASSERT_EQ(kept.grab().toImage(), plain.grab().toImage()) << "drawn from the picture";
    GetParam().change(kept);
    GetParam().change(plain);
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << "the old picture was used";
    QCoreApplication::processEvents();
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << "the new picture differs";
}

const staleness_case staleness_cases[] = {
    {"nothing", [](QWidget&) {}},
    {"a_new_size", [](QWidget& box) { box.resize(300, 80); }},
    {"a_new_colour", [](QWidget& box) { paint_window_colour(box, QColor(217, 228, 241)); }},
    {"disabled", [](QWidget& box) { box.setEnabled(false); }},
};

INSTANTIATE_TEST_SUITE_P(changes, display_group_picture, testing::ValuesIn(staleness_cases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
