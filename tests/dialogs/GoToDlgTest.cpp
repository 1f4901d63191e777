#include "dialogs/GoToDlg.h"

#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "dialogs/GoToDate.h"
#include "text/DateTextConventions.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

TEST(GoToDate, TheFieldsAsADateInRange) {
    struct Case {
        const char *month, *day, *year;
        TDate expected; // invalid: "Invalid Date"
    };
    // clang-format off
    const Case cases[] = {
        {"9",  "14", "1752", TDate(14, 9, 1752)},
        {"9",  "13", "1752", TDate()},
        {"12", "31", "3999", TDate(31, 12, 3999)},
        {"1",  "1",  "4000", TDate()},
        {"2",  "29", "1900", TDate()},
        {"2",  "29", "2000", TDate(29, 2, 2000)},
        {"9",  "29", "",     TDate(29, 9, 1900)}, // an empty year is 0, that is 1900
        {"9",  "29", "52",   TDate(29, 9, 1952)},
        {"",   "29", "2000", TDate()},
        {"9",  "",   "2000", TDate()},
        {"09", "07", "2000", TDate(7, 9, 2000)},
        {"13", "1",  "2000", TDate()},
        {"4",  "31", "2000", TDate()},
        {"00", "00", "0000", TDate()},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto date = goToDate(c.month, c.day, c.year);
        EXPECT_EQ(date.value_or(TDate()), c.expected) << c.month << "/" << c.day << "/" << c.year;
    }
}

class GoToDlgTest : public ::testing::Test {
protected:
    // A shown, active dialog, so that the focus moves as a user moves it.
    void show(GoToDlg& dialog) {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Pastes `text` from the clipboard into `field` as a user would.
    static void paste(QLineEdit* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    bool refusedOnce() const {
        return m_boxes.shown().size() == 1 &&
               m_boxes.shown()[0].text == "Invalid character in input" &&
               m_boxes.shown()[0].flags == (MbOk | MbIconExclamation);
    }

    ScriptedMessageBox m_boxes;
};

TEST_F(GoToDlgTest, TheCaptionNamesTheSideAndTheFieldsStartEmptyWithTheMonthFocused) {
    GoToDlg left(nullptr, Side::Left);
    EXPECT_EQ(left.windowTitle(), "Go To - Left Calendar");
    GoToDlg right(nullptr, Side::Right);
    EXPECT_EQ(right.windowTitle(), "Go To - Right Calendar");
    show(right);
    EXPECT_EQ(QApplication::focusWidget(), right.monthField());
    for (QLineEdit* field : {right.monthField(), right.dayField(), right.yearField()})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(right.monthField()->accessibleName(), "Month");
    EXPECT_EQ(right.yearField()->maxLength(), 4);
}

TEST_F(GoToDlgTest, TypedNonDigitsAreDroppedAndEachFieldKeepsItsLength) {
    GoToDlg dialog(nullptr, Side::Left);
    show(dialog);
    QTest::keyClicks(dialog.monthField(), "a1 -9x7");
    EXPECT_EQ(dialog.monthField()->text(), "19"); // two characters at most
    QTest::keyClicks(dialog.yearField(), "2O0O0012");
    EXPECT_EQ(dialog.yearField()->text(), "2000");
    QTest::keyClick(dialog.monthField(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.monthField()->text(), "1");
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(GoToDlgTest, APastedNonDigitIsRefusedWhenTheFocusMovesToAnotherField) {
    GoToDlg dialog(nullptr, Side::Left);
    show(dialog);
    paste(dialog.monthField(), QStringLiteral("1x"));
    EXPECT_EQ(dialog.monthField()->text(), "1x");
    QTest::keyClick(dialog.monthField(), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(refusedOnce());
    EXPECT_EQ(QApplication::focusWidget(), dialog.monthField());

    m_boxes.clear();
    dialog.monthField()->setText(QStringLiteral("1"));
    QTest::keyClick(dialog.monthField(), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_EQ(QApplication::focusWidget(), dialog.dayField());
}

TEST_F(GoToDlgTest, OkRefusesAPastedNonDigitAndStaysOpenButCancelClosesUnchecked) {
    GoToDlg dialog(nullptr, Side::Left);
    show(dialog);
    QTest::keyClicks(dialog.monthField(), "9");
    dialog.dayField()->setFocus();
    paste(dialog.dayField(), QString::fromUtf8("2\u0663")); // an Arabic-Indic three
    dialog.okButton()->setFocus();                          // leaving for a button is not checked
    settle();
    EXPECT_TRUE(m_boxes.shown().empty());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(refusedOnce());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog.dayField());

    m_boxes.clear();
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(GoToDlgTest, RunGivesTheDateAndOpensEmptyAgainAfterASuccessfulGoTo) {
    for (int run = 0; run < 2; ++run) {
        whenShown<GoToDlg>([](GoToDlg& dialog) {
            EXPECT_TRUE(dialog.monthField()->text().isEmpty());
            EXPECT_TRUE(dialog.yearField()->text().isEmpty());
            QTest::keyClicks(dialog.monthField(), "09");
            QTest::keyClicks(dialog.dayField(), "07");
            QTest::keyClicks(dialog.yearField(), "2000");
            QTest::keyClick(dialog.yearField(), Qt::Key_Return);
        });
        EXPECT_EQ(GoToDlg::run(nullptr, Side::Right), TDate(7, 9, 2000));
    }
    EXPECT_TRUE(m_boxes.shown().empty());
}

// Day first for a German user, year first for a Swedish one: the fields stand and take the
// focus in that order, and each still means what its name says.
TEST_F(GoToDlgTest, TheFieldsFollowTheUsersDateOrder) {
    for (const DateOrder order : {DateOrder::Dmy, DateOrder::Ymd}) {
        DateTextConventions::setCurrent({order, "d", "d"});
        GoToDlg dialog(nullptr, Side::Left);
        show(dialog);
        QLineEdit* first = order == DateOrder::Dmy ? dialog.dayField() : dialog.yearField();
        EXPECT_EQ(QApplication::focusWidget(), first);
        if (order == DateOrder::Dmy)
            EXPECT_LT(dialog.dayField()->x(), dialog.monthField()->x());
        else
            EXPECT_LT(dialog.monthField()->x(), dialog.dayField()->x());
        EXPECT_EQ(dialog.monthField()->x() < dialog.yearField()->x(), order == DateOrder::Dmy);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.monthField());
        QTest::keyClicks(dialog.dayField(), "29");
        QTest::keyClicks(dialog.monthField(), "09");
        QTest::keyClicks(dialog.yearField(), "2000");
        EXPECT_EQ(dialog.enteredDate(), TDate(29, 9, 2000));
    }
    DateTextConventions::setCurrent({});
}

TEST_F(GoToDlgTest, RunSaysInvalidDateForNoDateAndGivesNothingOnCancel) {
    whenShown<GoToDlg>([](GoToDlg& dialog) {
        QTest::keyClicks(dialog.monthField(), "9");
        QTest::keyClicks(dialog.dayField(), "13");
        QTest::keyClicks(dialog.yearField(), "1752");
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(GoToDlg::run(nullptr, Side::Left), std::nullopt);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Invalid Date");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Error");
    EXPECT_EQ(m_boxes.shown()[0].flags, 0u);

    m_boxes.clear();
    whenShown<GoToDlg>([](GoToDlg& dialog) {
        QTest::keyClicks(dialog.monthField(), "9");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(GoToDlg::run(nullptr, Side::Left), std::nullopt);
    EXPECT_TRUE(m_boxes.shown().empty());
}

} // namespace
} // namespace quorvel::testing
