#pragma once

#include "holidays/marking/HolidayMarking.h"

namespace quorvel {

// A change's questions as message boxes: the feast correction (Yes/No), the unmarking of every
// occurrence (OK/Cancel) and "Record Locked" (Retry/Cancel).
class ChangeQuestionBoxes : public ChangeQuestions {
public:
    bool useFeastDate(RecurType feast) override;
    bool useRuleBase(const std::string& question) override;
    bool unmarkEveryOccurrence() override;
    bool retryLockedRow() override;
};

} // namespace quorvel
