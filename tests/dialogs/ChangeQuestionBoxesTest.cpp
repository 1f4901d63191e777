/*
 * Checks the message boxes behind the change questions and the store error report. A scripted box
 * hands out prepared answers and records what it was asked to show. The tests make the call, look
 * at the bool that comes back, then compare the recorded text, caption and flags.
 */
#include "dialogs/ChangeQuestionBoxes.h"

#include "ScriptedMessageBox.h"
#include "dialogs/StoreErrorBox.h"
#include "res/StringTable.h"

#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;

TEST(ChangeQuestionBoxes, EachQuestionIsItsBoxAndTheAnswerItsButton) {
    struct Case {
        const char* name;
        std::function<bool(ChangeQuestions&)> ask;
        std::string text;
        const char* caption;
        unsigned flags;
        MessageBoxAnswer yes;
    };
    // clang-format off
    const Case cases[] = {
        {"feast", [](ChangeQuestions& q) { return q.useFeastDate(RecurType::Easter); },
         stringById(IdsNotEaster), "Caution", MbYesNo | MbIconQuestion, MessageBoxAnswer::Yes},
        {"every occurrence", [](ChangeQuestions& q) { return q.unmarkEveryOccurrence(); },
         "This holiday is recurring - all occurrences will be unmarked", "Unmark Holiday", MbOkCancel, MessageBoxAnswer::Ok},
        {"locked row", [](ChangeQuestions& q) { return q.retryLockedRow(); },
         "HOLIDAY", "Record Locked", MbRetryCancel, MessageBoxAnswer::Retry},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScriptedMessageBox boxes;
        ChangeQuestionBoxes questions;
        // Answers are used up in the order queued: the first ask gets the affirmative button and
        // must give true, the second gets Cancel and must give false. The feast question has no
        // Cancel button, so this also shows that an answer other than Yes counts as no.
        boxes.answer(c.yes);
        boxes.answer(MessageBoxAnswer::Cancel);
        EXPECT_TRUE(c.ask(questions)) << c.name;
        EXPECT_FALSE(c.ask(questions)) << c.name;
        ASSERT_EQ(boxes.shown().size(), 2u) << c.name;
        EXPECT_EQ(boxes.shown()[0].text, c.text) << c.name;
        EXPECT_EQ(boxes.shown()[0].caption, c.caption) << c.name;
        EXPECT_EQ(boxes.shown()[0].flags, c.flags) << c.name;
    }
}

TEST(StoreErrorBox, AnErrorIsShownOnceInTheDatabaseErrorBoxAndNoneIsNot) {
    ScriptedMessageBox boxes;
    EXPECT_FALSE(reportStoreError(std::nullopt));
    // The call with no error came first, so the single box counted below can only be from this
    // fault.
    EXPECT_TRUE(reportStoreError(storeFault(StoreError::Fault::LockedByOther, {})));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "  ERROR Record locked by another user");
    EXPECT_EQ(boxes.shown()[0].caption, "BDE Error");
    EXPECT_EQ(boxes.shown()[0].flags, unsigned{MbOk | MbIconExclamation});
}

} // namespace
} // namespace quorvel
