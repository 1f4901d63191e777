#include "platform/qt/WinHelp.h"

#include "RecordingHelpViewer.h"
#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "res/HelpTopics.h"

#include <QApplication>
#include <QCheckBox>
#include <QWhatsThis>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

class WinHelpTest : public ::testing::Test {
protected:
    QUrl topicUrl(const char* anchor) const {
        QUrl url =
            QUrl::fromLocalFile(QString::fromStdString((m_programDir / help::FileName).string()));
        url.setFragment(QString::fromUtf8(anchor));
        return url;
    }

    testing::HelpBesideProgram m_help;
    const std::filesystem::path m_programDir = m_help.dir();
    testing::RecordingHelpViewer m_viewer;
    testing::ScriptedMessageBox m_boxes;
};

TEST_F(WinHelpTest, OpensTheHelpFileAtTheTopicsAnchor) {
    struct Case {
        help::Command command;
        int data;
        const char* anchor;
    };
    // clang-format off
    const Case cases[] = {
        {help::HelpContents, 0,    "contents"},           // Help menu, F1 in the main window
        {help::HelpContents, 256,  "contents"},           // the number plays no part
        {help::HelpContext,  256,  "count-criteria"},     // Count
        {help::HelpContext,  258,  "mark-holiday"},       // Mark Holiday
        {help::HelpContext,  259,  "holiday-conflicts"},  // Holiday Conflicts
        {help::HelpContext,  279,  "other-options"},      // Other Options
        {help::HelpContext,  295,  "count-holidays"},     // a control's topic
        {help::HelpContext,  4711, "contents"},           // no such topic
    };
    // clang-format on
    for (const Case& c : cases) {
        m_viewer.clear();
        EXPECT_TRUE(WinHelp(nullptr, help::FileName, c.command, c.data)) << c.data;
        ASSERT_EQ(m_viewer.urls().size(), 1u);
        EXPECT_EQ(m_viewer.urls()[0], topicUrl(c.anchor)) << c.data;
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(m_viewer.urls()[0].toLocalFile().toStdString()));
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(WinHelpTest, MissingFileOrBrowserIsReported) {
    testing::TempDir empty;
    help::setProgramDirOverride(empty.path());
    EXPECT_FALSE(WinHelp(nullptr, help::FileName, help::HelpContext, 256));
    EXPECT_TRUE(m_viewer.urls().empty());

    help::setProgramDirOverride(m_programDir);
    m_viewer.refusePages();
    EXPECT_FALSE(WinHelp(nullptr, help::FileName, help::HelpContents, 0));
    EXPECT_EQ(m_viewer.urls().size(), 1u);

    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Cannot find the help file QUORVL25.html.\nIt belongs "
                                       "beside the program or in share/quorvel of its "
                                       "installation.");
    EXPECT_EQ(m_boxes.shown()[1].text, "No web browser could be started to show the help "
                                       "file\n" +
                                           (m_programDir / help::FileName).string());
    for (const auto& shown : m_boxes.shown()) {
        EXPECT_EQ(shown.caption, "Help");
        EXPECT_EQ(shown.flags, MbOk | MbIconExclamation);
    }
}

TEST_F(WinHelpTest, PopupsShowTheTextOfTheirContext) {
    QCheckBox control(QStringLiteral("&Holidays"));
    // Pop-ups need no help file.
    testing::TempDir empty;
    help::setProgramDirOverride(empty.path());

    const int contexts[] = {295, 325, HelpNoTopic, 4711};
    for (const int context : contexts)
        EXPECT_TRUE(WinHelp(&control, help::FileName, help::HelpContextPopup, context));
    EXPECT_TRUE(WinHelp(&control, help::FileName, help::HelpContextPopup, HelpNoPopup));

    ASSERT_EQ(m_viewer.popups().size(), 4u);
    EXPECT_EQ(m_viewer.popups()[0].text.toStdString(), helpTopic(295)->popup);
    EXPECT_EQ(m_viewer.popups()[1].text.toStdString(), helpTopic(325)->popup);
    EXPECT_EQ(m_viewer.popups()[2].text, "No help topic is associated with this item.");
    EXPECT_EQ(m_viewer.popups()[3].text, m_viewer.popups()[2].text);
    EXPECT_EQ(m_viewer.popups()[0].control, &control);
    EXPECT_TRUE(m_viewer.urls().empty());
    EXPECT_TRUE(m_boxes.shown().empty());
}

// Without a recorder the pop-up is a real What's This window.
TEST(DesktopHelpViewer, PopupIsAWhatsThisWindow) {
    QCheckBox control(QStringLiteral("&Sun"));
    control.show();
    const auto whatsThisWindows = [] {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->inherits("QWhatsThat"))
                ++count;
        return count;
    };
    ASSERT_EQ(whatsThisWindows(), 0);
    EXPECT_TRUE(WinHelp(&control, help::FileName, help::HelpContextPopup, 280));
    EXPECT_EQ(whatsThisWindows(), 1);
    QWhatsThis::hideText();
}

} // namespace
} // namespace quorvel
