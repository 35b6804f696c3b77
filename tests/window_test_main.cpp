// The window tests share one QApplication. They never open a real screen: the
// offscreen platform is forced before Qt starts, whatever the environment says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QtGlobal>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("cad-calculator-tests"));
    // The program's title: the error boxes of the keys carry it.
    QApplication::setApplicationDisplayName(QStringLiteral("计算器"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
