#include "platform/qt/ContextHelp.h"

#include "RecordingHelpViewer.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/DialogUnits.h"

#include <QDialog>
#include <QTest>
#include <QWhatsThis>
#include <gtest/gtest.h>
#include <memory>

namespace quorvel {
namespace {

enum : int { IdOk = 1, IdSun = 140, IdSkip = 150, IdFromLabel = 212, IdFrom = 213, IdOther = 500 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {IdSun, K::CheckBox, "&Sun", 10, 10, 40, 12},
    {IdSkip, K::CheckBox, "S&kip Over Sat, Sun, and Holidays", 10, 25, 120, 12},
    {IdFromLabel, K::Static, "Mark years from", 10, 40, 60, 8},
    {IdFrom, K::Edit, "", 75, 38, 25, 12},
    {IdOther, K::CheckBox, "Not in the table", 10, 55, 80, 12},
    {IdOk, K::DefaultPushButton, "OK", 10, 75, 40, 14},
};
constexpr ControlHelp Help[] = {
    {IdOk, 276}, {IdSun, 280}, {IdSkip, 296}, {IdFromLabel, HelpNoPopup}, {IdFrom, 309},
    {999, 275}, // no such control in this dialog
};
// clang-format on
constexpr DialogTemplate Layout{150, 100, Controls};

class ContextHelpTest : public ::testing::Test {
protected:
    ContextHelpTest() {
        m_dialog.setFont(DialogUnits::templateFont());
        const DialogUnits units(m_dialog.font());
        m_controls = std::make_unique<TemplateControls>(m_dialog, Layout, units);
        m_contexts = contextsOf(*m_controls, Help);
        installContextHelp(m_dialog, m_contexts);
        (*m_controls)[IdSkip]->setEnabled(false);
        m_dialog.show();
        m_dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    }

    QWidget* control(int id) const { return (*m_controls)[id]; }
    std::string lastPopup() const {
        return m_viewer.popups().empty() ? "" : m_viewer.popups().back().text.toStdString();
    }

    QDialog m_dialog;
    std::unique_ptr<TemplateControls> m_controls;
    std::map<QWidget*, int> m_contexts;
    testing::RecordingHelpViewer m_viewer;
};

TEST_F(ContextHelpTest, ControlsAreMappedByTheirIds) {
    EXPECT_EQ(m_contexts.size(), 5u);
    EXPECT_EQ(m_contexts.at(control(IdFrom)), 309);
    EXPECT_EQ(m_contexts.at(control(IdFromLabel)), HelpNoPopup);
    EXPECT_EQ(m_contexts.count(control(IdOther)), 0u);
    EXPECT_TRUE(m_dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST_F(ContextHelpTest, F1ShowsThePopupOfTheFocusedControl) {
    struct Case {
        int id;
        int context;
        QWidget* shownAt;
    };
    const Case cases[] = {
        {IdSun, 280, control(IdSun)},
        {IdFrom, 309, control(IdFrom)},
        {IdOk, 276, control(IdOk)},
        {IdOther, HelpNoTopic, &m_dialog}, // not in the table: context 0
    };
    for (const Case& c : cases) {
        m_viewer.clear();
        control(c.id)->setFocus();
        QTest::keyClick(control(c.id), Qt::Key_F1);
        ASSERT_EQ(m_viewer.popups().size(), 1u) << c.id;
        EXPECT_EQ(lastPopup(), helpTopic(c.context)->popup) << c.id;
        EXPECT_EQ(m_viewer.popups()[0].control, c.shownAt) << c.id;
    }
}

TEST_F(ContextHelpTest, WhatsThisModeShowsThePopupOfTheControlClicked) {
    QTest::keyClick(control(IdSun), Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    QTest::mouseClick(control(IdSkip), Qt::LeftButton); // disabled controls explain themselves too
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_EQ(lastPopup(), helpTopic(296)->popup);
    QWhatsThis::hideText();

    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(control(IdOther), Qt::LeftButton);
    EXPECT_EQ(lastPopup(), helpTopic(HelpNoTopic)->popup);
    QWhatsThis::hideText();

    // A label with context -1 shows nothing.
    m_viewer.clear();
    QWhatsThis::enterWhatsThisMode();
    QTest::mouseClick(control(IdFromLabel), Qt::LeftButton);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    EXPECT_TRUE(m_viewer.popups().empty());
}

} // namespace
} // namespace quorvel
