// The tests of how the window reads: captions and lines are measured in the fonts a
// user sees, so the application is set up as the program sets it up, its font
// mapping included (the other window tests leave Qt's own font matching alone). The
// offscreen platform is forced before Qt starts.

#include "application_setup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    prepare_application();
    QApplication application(argc, argv);
    set_up_application();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
