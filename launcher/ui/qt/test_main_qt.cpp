// The entry of the Qt backend's test programs: GoogleTest inside a QApplication, on the
// offscreen platform unless another one is asked for (QT_QPA_PLATFORM=xcb on Xvfb).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/qt/test_driver_qt.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Also when CTest lists the tests, which it does without the tests' environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    pelldrake::ui::testing::WatchWindows();
    return RUN_ALL_TESTS();
}
