// The kept-state tests need Qt's event loop for the writer's timer, and nothing of a
// GUI: a core application is enough.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
