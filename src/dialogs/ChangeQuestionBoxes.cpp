#include "dialogs/ChangeQuestionBoxes.h"

#include "holidays/storage/HolidayStore.h"
#include "platform/MessageBox.h"
#include "res/StringTable.h"

namespace quorvel {

bool ChangeQuestionBoxes::useFeastDate(RecurType feast) {
    return messageBoxById(notTheFeastMessage(feast), IdsCaution, MbYesNo | MbIconQuestion) ==
           MessageBoxAnswer::Yes;
}

bool ChangeQuestionBoxes::useRuleBase(const std::string& question) {
    return showMessage(question, stringById(IdsCaution), MbYesNo | MbIconQuestion) ==
           MessageBoxAnswer::Yes;
}

bool ChangeQuestionBoxes::unmarkEveryOccurrence() {
    return messageBoxById(IdsRecurringUnmark, IdsUnmarkHoliday, MbOkCancel) == MessageBoxAnswer::Ok;
}

bool ChangeQuestionBoxes::retryLockedRow() {
    return showMessage(HolidayStore::TableName, "Record Locked", MbRetryCancel) ==
           MessageBoxAnswer::Retry;
}

} // namespace quorvel
