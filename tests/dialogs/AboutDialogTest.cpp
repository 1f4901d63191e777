#include "dialogs/AboutDialog.h"

#include "dialogs/SystemInfoText.h"
#include "platform/qt/ScreenMetrics.h"
#include "platform/qt/UrlOpener.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(MemoryText, WholeKilobytes) {
    // clang-format off
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0 KB"}, {1023, "0 KB"}, {1024, "1 KB"}, {2047, "1 KB"},
        {1024 * 1024, "1024 KB"},
        {64ull << 30, "67108864 KB"}, // beyond what 32 bits of bytes could hold
    };
    // clang-format on
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(memoryText(bytes), text) << bytes;
}

class AboutDialogTest : public ::testing::Test {
protected:
    AboutDialogTest() {
        AboutDialog::linkVisited() = false; // a fresh run
        setUrlOpener([this](const QString& address) { m_opened.push_back(address); });
    }
    ~AboutDialogTest() override {
        setUrlOpener({});
        AboutDialog::linkVisited() = false;
    }

    static void mouse(AboutDialog& dialog, QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, dialog.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    }
    static QPoint on(const AboutDialog& dialog) { return dialog.linkRect().center(); }
    static QPoint off(const AboutDialog& dialog) {
        return dialog.linkRect().bottomLeft() + QPoint(0, 20);
    }
    static QColor linkColour(const AboutDialog& dialog) {
        return dialog.text(207)->palette().color(QPalette::WindowText);
    }

    const QColor m_blue{0, 0, 255};
    const QColor m_red{255, 0, 0};
    const QColor m_purple{153, 0, 153};
    std::vector<QString> m_opened;
};

TEST_F(AboutDialogTest, ShowsTheProductTheSystemAndItsMemory) {
    AboutDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "About");
    EXPECT_EQ(dialog.text(207)->text(), "https://www.quorvel.example/");
    EXPECT_EQ(dialog.text(203)->text().toStdString(), systemVersionText());
    EXPECT_FALSE(dialog.text(203)->text().isEmpty());
    for (const int id : {204, 205}) {
        const QString memory = dialog.text(id)->text();
        EXPECT_TRUE(memory.endsWith(" KB")) << memory.toStdString();
        EXPECT_GT(memory.chopped(3).toULongLong(), 0u);
        // The whole figure fits its field.
        EXPECT_LE(QFontMetrics(dialog.text(id)->font()).horizontalAdvance(memory),
                  dialog.text(id)->width());
    }
    EXPECT_TRUE(dialog.picture().isValid());
    EXPECT_EQ(dialog.pictureRect().size(), QSize(64, 64)); // twice the picture at 96 dpi
    const QFont link = dialog.text(207)->font();
    EXPECT_TRUE(link.underline());
    EXPECT_EQ(link.weight(), QFont::Bold);
}

TEST_F(AboutDialogTest, ThePictureAndTheLinkScaleWithTheScreen) {
    setScreenDpi(120);
    AboutDialog dialog(nullptr);
    setScreenDpi(96);
    EXPECT_EQ(dialog.pictureRect().size(), QSize(80, 80));
    EXPECT_LE(QFontMetrics(dialog.text(207)->font()).height(), 15);
    EXPECT_GE(QFontMetrics(dialog.text(207)->font()).height(), 14);
}

TEST_F(AboutDialogTest, HoverShowsTheHandAndRedPressingPurple) {
    AboutDialog dialog(nullptr);
    EXPECT_EQ(linkColour(dialog), m_blue);
    mouse(dialog, QEvent::MouseMove, on(dialog));
    EXPECT_EQ(linkColour(dialog), m_red);
    EXPECT_EQ(dialog.cursor().shape(), Qt::PointingHandCursor);
    mouse(dialog, QEvent::MouseButtonPress, on(dialog));
    EXPECT_EQ(linkColour(dialog), m_purple);
    mouse(dialog, QEvent::MouseMove, off(dialog));
    EXPECT_EQ(linkColour(dialog), m_blue); // leaving drops the press
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
    mouse(dialog, QEvent::MouseButtonRelease, off(dialog));
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(AboutDialogTest, OnlyAPressAndReleaseBothOnTheLinkFollowIt) {
    AboutDialog dialog(nullptr);
    // Pressed on the link, released elsewhere.
    mouse(dialog, QEvent::MouseButtonPress, on(dialog));
    mouse(dialog, QEvent::MouseButtonRelease, off(dialog));
    // Pressed elsewhere, released on the link.
    mouse(dialog, QEvent::MouseButtonPress, off(dialog));
    mouse(dialog, QEvent::MouseMove, on(dialog));
    mouse(dialog, QEvent::MouseButtonRelease, on(dialog));
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(linkColour(dialog), m_red);

    mouse(dialog, QEvent::MouseButtonPress, on(dialog));
    mouse(dialog, QEvent::MouseButtonRelease, on(dialog));
    EXPECT_EQ(m_opened, std::vector<QString>{"https://www.quorvel.example/"});
    EXPECT_EQ(linkColour(dialog), m_purple);
    mouse(dialog, QEvent::MouseMove, off(dialog));
    EXPECT_EQ(linkColour(dialog), m_purple);
}

TEST_F(AboutDialogTest, AFollowedLinkStaysPurpleForTheRestOfTheRun) {
    {
        AboutDialog first(nullptr);
        mouse(first, QEvent::MouseButtonPress, on(first));
        mouse(first, QEvent::MouseButtonRelease, on(first));
    }
    AboutDialog again(nullptr);
    EXPECT_EQ(linkColour(again), m_purple);
    mouse(again, QEvent::MouseMove, on(again));
    EXPECT_EQ(linkColour(again), m_purple);
    EXPECT_EQ(m_opened.size(), 1u);
}

TEST_F(AboutDialogTest, LeavingTheDialogLeavesTheLink) {
    AboutDialog dialog(nullptr);
    mouse(dialog, QEvent::MouseMove, on(dialog));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&dialog, &leave);
    EXPECT_EQ(linkColour(dialog), m_blue);
    EXPECT_EQ(dialog.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace quorvel
