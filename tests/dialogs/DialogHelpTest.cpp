#include "dialogs/DialogHelp.h"

#include "RecordingHelpViewer.h"
#include "ScriptedMessageBox.h"
#include "dialogs/CountDlg.h"
#include "res/HelpTopics.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QWhatsThis>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A real dialog on the help file the build puts beside the program.
class DialogHelpTest : public ::testing::Test {
protected:
    DialogHelpTest() {
        m_dialog.show();
        m_dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }
    std::string lastPopup() const {
        return m_viewer.popups().empty() ? "" : m_viewer.popups().back().text.toStdString();
    }

    testing::HelpBesideProgram m_help;
    testing::RecordingHelpViewer m_viewer;
    testing::ScriptedMessageBox m_boxes;
    CountCriteria m_criteria;
    CountDlg m_dialog{nullptr, m_criteria, helpFileHelp()};
};

TEST_F(DialogHelpTest, HelpButtonOpensTheDialogsTopic) {
    QTest::mouseClick(m_dialog.button(9), Qt::LeftButton);
    ASSERT_EQ(m_viewer.urls().size(), 1u);
    EXPECT_EQ(m_viewer.urls()[0].fragment(), "count-criteria");
    EXPECT_TRUE(m_viewer.urls()[0].isLocalFile());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(DialogHelpTest, F1AndWhatsThisShowTheControlsPopup) {
    QTest::keyClick(m_dialog.box(147), Qt::Key_F1);
    EXPECT_EQ(lastPopup(), helpTopic(295)->popup);
    EXPECT_EQ(m_viewer.popups().back().control, m_dialog.box(147));

    // Shift+F1, then a click: what's-this mode for one question.
    QTest::keyClick(m_dialog.box(147), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(m_dialog.box(150), Qt::LeftButton);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(lastPopup(), helpTopic(296)->popup);
    EXPECT_FALSE(m_dialog.box(150)->isChecked()) << "the click only asked for help";
    EXPECT_TRUE(m_viewer.urls().empty());
}

} // namespace
} // namespace quorvel
