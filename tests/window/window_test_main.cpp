// The window tests share one QApplication. They never open a real screen: the
// offscreen platform is forced before Qt starts, whatever the environment says. Nor do
// they touch the user's own files: the XDG directories point into a temporary folder
// (the tests that keep state name their own places anyway).

#include "controls/window_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace window_test {

// The window tests check what the window does, not how it reads: its controls name
// the design's families and Qt's own matching draws them.
const window_fonts& test_window_fonts()
{
    static const window_fonts as_designed;
    return as_designed;
}

}  // namespace window_test

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cad-calculator-tests"));
    // The program's title: the error boxes of the keys carry it.
    QApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
