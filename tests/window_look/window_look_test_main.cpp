// The tests of how the window reads: captions and lines are measured in the fonts a
// user sees, so the application is set up as the program sets it up and the windows
// are built with the program's fonts (the other window tests leave Qt's own font
// matching alone). The offscreen platform is forced before Qt starts.

#include "application_setup.h"
#include "controls/window_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

namespace window_test {

// Set up once, as the program sets up its application: name, icon and fonts.
const window_fonts& test_window_fonts()
{
    static const window_fonts fonts = set_up_application();
    return fonts;
}

}  // namespace window_test

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepare_application();
    QApplication application(argc, argv);
    static_cast<void>(window_test::test_window_fonts());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
