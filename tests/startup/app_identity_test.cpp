// The program's identity after its start-up set-up: one identifier names the
// application and its desktop entry, and the windows get the program's own icon in
// every size compiled in. (The desktop entry's check, data/check_desktop_entry.sh,
// sees the same from the X server's side.)

#include "app_identity.h"
#include "application_setup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <string_view>

namespace {

// The fully opaque pixels: none when the resource held an empty picture.
int opaque_pixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

// The fonts the set-up returns are font_setup_test.cpp's part.
TEST(app_identity, application_and_desktop_entry_share_one_ascii_identifier)
{
    static_cast<void>(set_up_application());
    const std::string_view id = app_id;
    ASSERT_FALSE(id.empty());
    for (const char c : id) {
        EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-') << id;
    }
    EXPECT_EQ(QCoreApplication::applicationName(), QString::fromLatin1(app_id));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(app_id));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("计算器"));
}

TEST(app_identity, windows_get_the_program_icon_in_every_compiled_size)
{
    static_cast<void>(set_up_application());
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());

    QList<QSize> expected;
    for (const int size : window_icon_sizes) {
        expected.append(QSize(size, size));
    }
    EXPECT_EQ(icon.availableSizes(), expected);
    for (const int size : window_icon_sizes) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // The body fills most of the square; its corners are transparent.
        EXPECT_GT(opaque_pixels(image), size * size / 2) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
}
