// The main of every widget test program: one QApplication on the offscreen platform, fonts
// resolved as the program resolves them, then GoogleTest.
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/ScreenMetrics.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    quorvel::installFontSubstitutes();
    quorvel::installAccessibleNames();
    return RUN_ALL_TESTS();
}
