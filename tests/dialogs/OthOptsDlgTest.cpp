#include "dialogs/OthOptsDlg.h"

#include "ScriptedMessageBox.h"
#include "WindowFixture.h"
#include "platform/InstanceSemaphore.h"
#include "res/CommandIds.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using Cmds = std::vector<int>;
using O = OtherOption;

constexpr std::size_t at(O option) {
    return static_cast<std::size_t>(option);
}

OtherOptionFlags everythingOn() {
    return {true, true, true, true, true, true, true, true, true, true};
}

TEST(OtherOptionsChanges, PostsOnlyTheBoxesThatDifferInVisitingOrder) {
    struct Case {
        const char* name;
        OtherOptionFlags owners;
        ShortcutStates atOpen;
        std::vector<O> clicked;
        ShortcutStates atApply;
        Cmds expected;
    };
    const OtherOptionFlags defaults;
    const ShortcutStates none;
    const ShortcutStates both{true, true};
    // clang-format off
    const Case cases[] = {
        {"no change", defaults, none, {}, none, {}},
        {"place in systray", defaults, none, {O::PlaceInSystray}, none, {CmdPlaceInSystray}},
        {"disabled return-to-systray keeps its tick", everythingOn(), none, {O::PlaceInSystray}, none, {CmdPlaceInSystray}},
        {"startup shortcut deleted meanwhile", defaults, {true, false}, {}, none, {CmdRunAtStartup}},
        {"desktop shortcut made meanwhile", defaults, none, {}, {false, true}, {CmdDesktopShortcut}},
        {"everything flipped", defaults, none,
         {O::AlwaysOnTop, O::RunAtStartup, O::DesktopShortcut, O::PlaceInSystray, O::ReturnToSystray,
          O::RetainWindowSelections, O::CurrentDateLeft, O::CurrentDateRight, O::PromptBeforeClosing},
         none,
         {CmdAlwaysOnTop, CmdRunAtStartup, CmdDesktopShortcut, CmdPlaceInSystray,
          CmdReturnToSystrayOnMinimise, CmdRetainWindowSelections, CmdCurrentDateLeft,
          CmdCurrentDateRight, CmdPromptBeforeClosing}},
        {"clicked twice is no change", defaults, both, {O::DesktopShortcut, O::DesktopShortcut}, both, {}},
        {"weeks from Monday, ISO numbers", defaults, none, {O::WeekStartsMonday, O::IsoWeekNumbers}, none,
         {CmdWeekStartsMonday, CmdIsoWeekNumbers}},
        {"back to the US weeks", everythingOn(), none, {O::WeekStartsMonday, O::IsoWeekNumbers}, none,
         {CmdWeekStartsMonday, CmdIsoWeekNumbers}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OtherOptionsChanges changes(c.owners);
        OtherOptionTicks ticks = changes.initialTicks(c.atOpen);
        for (const O option : c.clicked)
            ticks[at(option)] = !ticks[at(option)];
        EXPECT_EQ(changes.apply(ticks, c.atApply), c.expected);
        // Once the owners have carried the commands out, a second apply posts nothing.
        const ShortcutStates carriedOut{ticks[at(O::RunAtStartup)], ticks[at(O::DesktopShortcut)]};
        EXPECT_EQ(changes.apply(ticks, carriedOut), Cmds{});
    }
}

TEST(OtherOptionsChanges, TheSplashOptionIsNeverShownTickedNorEnabled) {
    OtherOptionsChanges changes(everythingOn());
    const OtherOptionTicks ticks = changes.initialTicks({});
    EXPECT_FALSE(ticks[at(O::SplashMinimum)]);
    EXPECT_FALSE(OtherOptionsChanges::isEnabled(O::SplashMinimum, ticks));
    EXPECT_EQ(changes.apply(ticks, {}), Cmds{});
}

class OthOptsDlgTest : public testing::WindowFixture {
protected:
    OthOptsDlgTest() { EXPECT_TRUE(m_ours.tryAcquire()); }

    OtherOptionsOwners owners(OtherOptionFlags flags = {}) {
        OtherOptionsOwners result;
        result.flags = flags;
        result.shortcuts = [this] { return m_shortcuts; };
        result.post = [this](int command) { m_postedToOwners.push_back(command); };
        return result;
    }
    static void click(OthOptsDlg& dialog, O option) {
        QTest::mouseClick(dialog.box(option), Qt::LeftButton);
    }

    ScriptedMessageBox m_boxes;
    InstanceSemaphore m_ours;
    ShortcutStates m_shortcuts;
    Cmds m_postedToOwners;
};

TEST_F(OthOptsDlgTest, SetUpShowsTheOwnersStatesAndTheirEnabling) {
    m_shortcuts = {true, false};
    OtherOptionFlags flags;
    flags.onTop = true;
    flags.retSystrayMin = true; // shown ticked though its box is disabled
    flags.curDateLeft = false;
    flags.splashMin = true;
    flags.isoWeekNumbers = true;
    OthOptsDlg dialog(nullptr, owners(flags), &m_ours);
    EXPECT_EQ(dialog.windowTitle(), "Other Options");

    const bool ticked[] = {true,  true, false, false, true,  false,
                           false, true, true,  false, false, true};
    const bool enabled[] = {true,  true,  true, true,  false, true,
                            false, false, true, false, true,  true};
    static_assert(std::size(ticked) == OtherOptionCount);
    for (std::size_t i = 0; i < OtherOptionCount; ++i) {
        EXPECT_EQ(dialog.box(static_cast<O>(i))->isChecked(), ticked[i]) << i;
        EXPECT_EQ(dialog.box(static_cast<O>(i))->isEnabled(), enabled[i]) << i;
    }
    EXPECT_TRUE(dialog.picture().isValid());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(OthOptsDlgTest, OkWithoutChangesPostsNothingAndCloses) {
    OthOptsDlg dialog(nullptr, owners(), &m_ours);
    dialog.show();
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.posted().empty());
    EXPECT_TRUE(m_postedToOwners.empty());
}

TEST_F(OthOptsDlgTest, ApplyThenOkPostsOnce) {
    OthOptsDlg dialog(nullptr, owners(), &m_ours);
    dialog.show();
    click(dialog, O::PlaceInSystray);
    EXPECT_TRUE(dialog.box(O::ReturnToSystray)->isEnabled());
    QTest::mouseClick(dialog.button(258), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_postedToOwners,
              Cmds{CmdPlaceInSystray}); // reaches the owner at Apply, not at the end
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.posted(), Cmds{CmdPlaceInSystray});
    EXPECT_EQ(m_postedToOwners, Cmds{CmdPlaceInSystray});
}

TEST_F(OthOptsDlgTest, DisabledBoxesStillTakePartWithTheirTicks) {
    OtherOptionFlags flags;
    flags.retWinSels = true;
    OthOptsDlg dialog(nullptr, owners(flags), &m_ours);
    click(dialog, O::CurrentDateLeft);
    click(dialog, O::RetainWindowSelections);
    EXPECT_FALSE(dialog.box(O::CurrentDateLeft)->isEnabled());
    EXPECT_FALSE(dialog.box(O::CurrentDateRight)->isEnabled());
    EXPECT_FALSE(dialog.box(O::CurrentDateLeft)->isChecked());
    EXPECT_TRUE(dialog.box(O::CurrentDateRight)->isChecked());
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    EXPECT_EQ(dialog.posted(), (Cmds{CmdRetainWindowSelections, CmdCurrentDateLeft}));
}

TEST_F(OthOptsDlgTest, TheShortcutsAreAskedAgainAtApply) {
    m_shortcuts = {true, true};
    OthOptsDlg dialog(nullptr, owners(), &m_ours);
    m_shortcuts.startup = false; // deleted by hand while the dialog is open
    QTest::mouseClick(dialog.button(258), Qt::LeftButton);
    EXPECT_EQ(dialog.posted(), Cmds{CmdRunAtStartup});
}

TEST_F(OthOptsDlgTest, ASecondInstanceRefusesOkAndCancelThenChangesNothing) {
    InstanceSemaphore other; // the slots are shared, as between two processes
    ASSERT_TRUE(other.tryAcquire());
    OthOptsDlg dialog(nullptr, owners(), &m_ours);
    dialog.show();
    click(dialog, O::AlwaysOnTop);
    QTest::mouseClick(dialog.button(1), Qt::LeftButton);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text,
              "Only one instance of Quorvel can be running to set 'Other Options'");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Check for Single Instance");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbIconStop);
    EXPECT_TRUE(dialog.isVisible());

    QTest::mouseClick(dialog.button(2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.posted().empty());
    EXPECT_TRUE(m_postedToOwners.empty());
    EXPECT_EQ(m_ours.heldCount(), 1);
}

TEST_F(OthOptsDlgTest, HelpAsksForTheTopicAndF1ForTheControlsPopup) {
    std::vector<int> asked;
    DialogHelp help{[&](int id) { asked.push_back(id); },
                    [&](int id, QWidget*) { asked.push_back(id); }};
    OthOptsDlg dialog(nullptr, owners(), &m_ours, help);
    dialog.show();
    QTest::mouseClick(dialog.button(9), Qt::LeftButton);
    QTest::keyClick(dialog.box(O::AlwaysOnTop), Qt::Key_F1);
    QTest::keyClick(dialog.button(258), Qt::Key_F1);
    EXPECT_EQ(asked, (Cmds{OthOptsDlg::HelpTopic, 260, 278}));
    EXPECT_TRUE(dialog.posted().empty());
}

} // namespace
} // namespace quorvel
