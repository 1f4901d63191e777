#include "res/StringTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace quorvel {
namespace {

constexpr std::pair<int, const char*> Strings[] = {
    {400, "Earliest Gregorian date is Sept. 14, 1752"},
    {401, "Error"},
    {402, "Invalid Date"},
    {403, "Paste"},
    {406, "Maximum date of Dec. 31, 3999 exceeded"},
    {407, "Invalid year - Earliest Gregorian date is Sept. 14, 1752"},
    {408, "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752"},
    {409, "Invalid julian day - value must be between 001 & 366"},
    {410, "Invalid julian day - value must be between 001 & 365"},
    {411, "Please select '<--' or '-->'\nunder 'Start With' option"},
    {412, "Please select '+' or '-'\nunder 'Plus/Minus' option"},
    {413, "Please enter number of days to add"},
    {414, "Please enter number of days to subtract"},
    {415, "Please enter number of weeks to add"},
    {416, "Please enter number of weeks to subtract"},
    {417, "Please enter number of months to add"},
    {418, "Please enter number of months to subtract"},
    {419, "Please enter number of years to add"},
    {420, "Please enter number of years to subtract"},
    {421, "Please select day from 'Start With' calendar"},
    {422, "Cannot perform calculation\n\nAt least one day of the week\nmust be included in count"},
    {423, "Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date "
          "of:\n\nSept. 14, 1752"},
    {424, "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999"},
    {429, "Days to add/subtract must be greater than zero"},
    {430, "Days to add/subtract exceeds max value of 820808"},
    {431, "Weeks to add/subtract must be greater than zero"},
    {432, "Weeks to add/subtract exceeds max value of 117258"},
    {433, "Months to add/subtract must be greater than zero"},
    {434, "Months to add/subtract exceeds max value of 26967"},
    {435, "Years to add/subtract must be greater than zero"},
    {436, "Years to add/subtract exceeds max value of 2247"},
    {437, "WaitForSingleObject failed"},
    {438, "Check for Single Instance"},
    {439, "ReleaseSemaphore failed"},
    {440, "No Semaphore Handle"},
    {441, "Only one instance of Quorvel can be running to mark/unmark holidays"},
    {442, "Holidays conflict; would you like to view conflicts?"},
    {443, "Warning"},
    {444, "This holiday is recurring - all occurrences will be unmarked"},
    {445, "Unmark Holiday"},
    {446, "Couldn't create registry key - Count"},
    {447, "Registry Error"},
    {448, "Couldn't create registry key - Copy"},
    {449, "Couldn't create registry key - Location"},
    {450, "Couldn't create registry key - Options"},
    {451, "Couldn't create registry key - Actual"},
    {452, "Couldn't create registry key - Calc"},
    {453, "Couldn't create registry key - Tips"},
    {471, "Calculation by weeks/months/years ALWAYS based on Actual count criteria"},
    {472, "Calculation by months/years resulted in non-existent date - closest date chosen"},
    {473, "Right calendar view not (fully) visible\nAre you sure?"},
    {474, "Unrecognizable tip value"},
    {475, "Caution"},
    {476, "Caution - Mark Holiday"},
    {477, "Caution - Unmark Holiday"},
    {478, "Caution - Copy Date"},
    {479, "Caution - Paste Date"},
    {480, "Caution - Go To"},
    {481, "Exit Quorvel?"},
    {482, "Close"},
    {483, "Only one instance of Quorvel can be running to set 'Other Options'"},
    {484, "Go To - Left Calendar"},
    {485, "Go To - Right Calendar"},
    {486, "Selected date is not Good Friday\nCorrect date will be used for base date\nContinue?"},
    {487, "Selected date is not Easter\nCorrect date will be used for base date\nContinue?"},
    {488, "Selected date is not Victoria Day\nCorrect date will be used for base date\nContinue?"},
    {490, "Last action ended in non-printable result"},
    {491, "Print Request"},
    {492, "Quorvel always prints your last successful action"},
    {493, "Couldn't create registry key - HolDefColWidth"},
    {494, "Couldn't create registry key - DPI"},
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
