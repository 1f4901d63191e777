#include "res/StringTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quorvel {
namespace {

constexpr std::pair<int, const char*> Strings[] = {
    {IdsEarliestGregorian, "Earliest Gregorian date is Sept. 14, 1752"},
    {IdsErrorCaption, "Error"},
    {IdsInvalidDate, "Invalid Date"},
    {IdsPasteCaption, "Paste"},
    {IdsMaximumDate, "Maximum date of Dec. 31, 3999 exceeded"},
    {IdsYearTooEarly, "Invalid year - Earliest Gregorian date is Sept. 14, 1752"},
    {IdsYearMonthTooEarly,
     "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752"},
    {IdsDayOfYearLeap, "Invalid julian day - value must be between 001 & 366"},
    {IdsDayOfYearCommon, "Invalid julian day - value must be between 001 & 365"},
    {IdsSelectStartWith, "Please select '<--' or '-->'\nunder 'Start With' option"},
    {IdsSelectPlusMinus, "Please select '+' or '-'\nunder 'Plus/Minus' option"},
    {IdsEnterDaysToAdd, "Please enter number of days to add"},
    {IdsEnterDaysToSubtract, "Please enter number of days to subtract"},
    {IdsEnterWeeksToAdd, "Please enter number of weeks to add"},
    {IdsEnterWeeksToSubtract, "Please enter number of weeks to subtract"},
    {IdsEnterMonthsToAdd, "Please enter number of months to add"},
    {IdsEnterMonthsToSubtract, "Please enter number of months to subtract"},
    {IdsEnterYearsToAdd, "Please enter number of years to add"},
    {IdsEnterYearsToSubtract, "Please enter number of years to subtract"},
    {IdsSelectStartDay, "Please select day from 'Start With' calendar"},
    {IdsNoDayIncluded,
     "Cannot perform calculation\n\nAt least one day of the week\nmust be included in count"},
    {IdsAnswerBeforeEarliest,
     "Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date "
     "of:\n\nSept. 14, 1752"},
    {IdsAnswerAfterLatest,
     "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999"},
    {IdsDaysNotPositive, "Days to add/subtract must be greater than zero"},
    {IdsDaysTooMany, "Days to add/subtract exceeds max value of 820808"},
    {IdsWeeksNotPositive, "Weeks to add/subtract must be greater than zero"},
    {IdsWeeksTooMany, "Weeks to add/subtract exceeds max value of 117258"},
    {IdsMonthsNotPositive, "Months to add/subtract must be greater than zero"},
    {IdsMonthsTooMany, "Months to add/subtract exceeds max value of 26967"},
    {IdsYearsNotPositive, "Years to add/subtract must be greater than zero"},
    {IdsYearsTooMany, "Years to add/subtract exceeds max value of 2247"},
    {IdsWaitFailed, "WaitForSingleObject failed"},
    {IdsCheckSingleInstance, "Check for Single Instance"},
    {IdsReleaseFailed, "ReleaseSemaphore failed"},
    {IdsNoSemaphoreHandle, "No Semaphore Handle"},
    {IdsMarkUnmarkSoleInstance,
     "Only one instance of Quorvel can be running to mark/unmark holidays"},
    {IdsViewConflicts, "Holidays conflict; would you like to view conflicts?"},
    {IdsWarning, "Warning"},
    {IdsRecurringUnmark, "This holiday is recurring - all occurrences will be unmarked"},
    {IdsUnmarkHoliday, "Unmark Holiday"},
    {IdsRegistryCount, "Couldn't create registry key - Count"},
    {IdsRegistryError, "Registry Error"},
    {IdsRegistryCopy, "Couldn't create registry key - Copy"},
    {IdsRegistryLocation, "Couldn't create registry key - Location"},
    {IdsRegistryOptions, "Couldn't create registry key - Options"},
    {IdsRegistryActual, "Couldn't create registry key - Actual"},
    {IdsRegistryCalc, "Couldn't create registry key - Calc"},
    {IdsRegistryTips, "Couldn't create registry key - Tips"},
    {IdsCalc1Caution, "Calculation by weeks/months/years ALWAYS based on Actual count criteria"},
    {IdsCalc2Caution,
     "Calculation by months/years resulted in non-existent date - closest date chosen"},
    {IdsRightViewCaution, "Right calendar view not (fully) visible\nAre you sure?"},
    {IdsUnrecognizableTip, "Unrecognizable tip value"},
    {IdsCaution, "Caution"},
    {IdsCautionMark, "Caution - Mark Holiday"},
    {IdsCautionUnmark, "Caution - Unmark Holiday"},
    {IdsCautionCopy, "Caution - Copy Date"},
    {IdsCautionPaste, "Caution - Paste Date"},
    {IdsCautionGoTo, "Caution - Go To"},
    {IdsExitQuorvel, "Exit Quorvel?"},
    {IdsCloseCaption, "Close"},
    {IdsOtherOptionsSoleInstance,
     "Only one instance of Quorvel can be running to set 'Other Options'"},
    {IdsGoToLeft, "Go To - Left Calendar"},
    {IdsGoToRight, "Go To - Right Calendar"},
    {IdsNotGoodFriday,
     "Selected date is not Good Friday\nCorrect date will be used for base date\nContinue?"},
    {IdsNotEaster,
     "Selected date is not Easter\nCorrect date will be used for base date\nContinue?"},
    {IdsNotVictoriaDay,
     "Selected date is not Victoria Day\nCorrect date will be used for base date\nContinue?"},
    {IdsNotPrintable, "Last action ended in non-printable result"},
    {IdsPrintRequest, "Print Request"},
    {IdsAlwaysPrintsLast, "Quorvel always prints your last successful action"},
    {IdsRegistryHolDefs, "Couldn't create registry key - HolDefColWidth"},
    {IdsRegistryDisplay, "Couldn't create registry key - DPI"},
    {IdsMenuZoom, "&Zoom"},
    {IdsMenuZoom100, "&100 %"},
    {IdsMenuZoom125, "12&5 %"},
    {IdsMenuZoom150, "15&0 %"},
    {IdsMenuZoom200, "&200 %"},
    {IdsMenuZoomFollowDesktop, "&Follow the Desktop Font Size"},
    {IdsMenuZoomIn, "Zoom &In"},
    {IdsMenuZoomOut, "Zoom &Out"},
};

constexpr bool sortedById() {
    for (std::size_t i = 1; i < std::size(Strings); ++i)
        if (Strings[i - 1].first >= Strings[i].first)
            return false;
    return true;
}
static_assert(sortedById(), "string table ids must ascend");

} // namespace

const char* stringById(int id) {
    const auto* it = std::lower_bound(std::begin(Strings), std::end(Strings), id,
                                      [](const auto& entry, int key) { return entry.first < key; });
    return it != std::end(Strings) && it->first == id ? it->second : nullptr;
}

} // namespace quorvel
