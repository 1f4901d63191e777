#include "print/ReportLines.h"

#include <cstddef>

namespace quorvel {
namespace {

// Month/day/year without leading zeros.
std::string dateText(TDate date) {
    return std::to_string(date.month()) + '/' + std::to_string(date.day()) + '/' +
           std::to_string(date.year());
}

std::string yesNo(std::int32_t flag) {
    return flag == 1 ? "Yes" : "No";
}

// The included weekdays, Sunday first, joined by ", ".
std::string includedDayNames(const CountCriteria& criteria) {
    std::string names;
    for (int index = 0; index < 7; ++index) {
        const Weekday day = weekdayFromSundayFirst(index);
        if (!criteria.includes(day))
            continue;
        if (!names.empty())
            names += ", ";
        names += weekdayName(day);
    }
    return names;
}

// Only an addition of days can have been moved past a weekend or holiday; a roll to a working
// day, which takes the skip rule's place, moves any calculation.
std::string skipText(const ReportInput& input) {
    const LastAction& action = input.lastAction;
    if (action.kind != LastAction::Kind::Calculation)
        return {};
    if (action.roll)
        return std::string("Roll To Working Day - ") + rollTitle(*action.roll);
    if (action.plus != 1 || action.unitIndex != 0)
        return {};
    if (input.criteria.skipSatSunHol == 1)
        return "Skip Over Saturday, Sunday and Holidays";
    if (input.criteria.skipSunHol == 1)
        return "Skip Over Sunday and Holidays";
    return {};
}

} // namespace

std::vector<ReportLine> reportLines(const ReportInput& input, int lineHeight) {
    const int L = lineHeight;
    const LastAction& action = input.lastAction;
    const bool selectedDates = action.kind == LastAction::Kind::SelectedDates;
    std::vector<ReportLine> lines;
    lines.push_back(
        {std::string("Quorvel v2.5 - Print ") + (selectedDates ? "Selected Dates" : "Calculation"),
         15, 20});

    const int y0 = 20 + 2 * L;
    if (selectedDates) {
        const TDate earliest = input.left < input.right ? input.left : input.right;
        const TDate latest = input.right > input.left ? input.right : input.left;
        lines.push_back({"Earliest selected date - " + dateText(earliest), 15, y0});
        lines.push_back({"Latest selected date - " + dateText(latest), 15, y0 + L});
        lines.push_back(
            {"Countable Days Between - " + input.countableDays.substr(0, 6), 15, y0 + 2 * L});
        lines.push_back({"Actual " + input.actualUnit.substr(0, 15) + " - " + input.actualText, 15,
                         y0 + 3 * L});
    } else {
        const bool fromLeft = action.startLeft == 1;
        lines.push_back(
            {"Start with date - " + dateText(fromLeft ? input.left : input.right), 15, y0});
        lines.push_back({std::string("Operation - ") + (action.plus == 1 ? "Plus " : "Minus ") +
                             action.amountText + ' ' + action.unitText,
                         15, y0 + L});
        lines.push_back(
            {"Calculated date - " + dateText(fromLeft ? input.right : input.left), 15, y0 + 2 * L});
    }

    // One empty line between the body and the criteria.
    const int yc = lines.back().y + 2 * L;
    const CountCriteria& c = input.criteria;
    lines.push_back({"Count Criteria Settings:", 15, yc});
    lines.push_back({"Include In Count:", 30, yc + L});
    lines.push_back({"Days of the Week - " + includedDayNames(c), 45, yc + 2 * L});
    lines.push_back({"Earliest Selected Date - " + yesNo(c.early), 45, yc + 3 * L});
    lines.push_back({"Latest Selected Date - " + yesNo(c.late), 45, yc + 4 * L});
    lines.push_back({"Holidays - " + yesNo(c.hol), 45, yc + 5 * L});
    if (std::string skip = skipText(input); !skip.empty())
        lines.push_back({std::move(skip), 30, yc + 6 * L});
    return lines;
}

std::vector<std::vector<ReportLine>> reportPages(const ReportInput& input, int lineHeight,
                                                 int pageHeight) {
    const int L = lineHeight;
    std::vector<std::vector<ReportLine>> pages{reportLines(input, L)};
    if (input.roll) {
        const ReportInput::Roll& roll = *input.roll;
        const std::string text =
            roll.moved ? "Rolled to the " + roll.way + " working day - " + dateText(roll.date)
                       : "Not rolled: " + dateText(roll.date) + " is a working day";
        pages.back().push_back({text, 15, pages.back().back().y + 2 * L});
    }
    if (input.explanation.empty())
        return pages;
    // After one empty line; a line goes on when its whole cell fits above the page's end.
    const auto fits = [&](int y) { return y + L <= pageHeight; };
    int y = pages.back().back().y + 2 * L;
    if (!fits(y + L)) { // the heading and at least one line together
        pages.emplace_back();
        y = 20;
    }
    pages.back().push_back({"Days left out:", 15, y});
    for (const std::string& line : input.explanation) {
        if (line == "Days left out:") // the block's own heading says it already
            continue;
        y += L;
        if (!fits(y)) {
            pages.emplace_back();
            pages.back().push_back({"Days left out, continued:", 15, 20});
            y = 20 + 2 * L;
        }
        // The explanation's indented lines stay indented.
        const bool indented = line.rfind("  ", 0) == 0;
        pages.back().push_back(
            {indented ? line.substr(line.find_first_not_of(' ')) : line, indented ? 45 : 30, y});
    }
    return pages;
}

} // namespace quorvel
