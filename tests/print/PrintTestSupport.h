#pragma once

#include "PdfLines.h"
#include "print/ReportInput.h"
#include "print/ReportLines.h"

#include <vector>

namespace quorvel::testing {

// A count of 1 to 11 January 2000, Monday to Friday, as the main dialog would hand it over.
inline ReportInput countOfJanuary() {
    CountCriteria mondayToFriday;
    mondayToFriday.setDaysText("1111100");
    mondayToFriday.refresh();
    LastAction selectedDates;
    selectedDates.kind = LastAction::Kind::SelectedDates;
    return {.left = TDate(11, 1, 2000),
            .right = TDate(1, 1, 2000),
            .countableDays = "7",
            .actualUnit = "Weeks Between",
            .actualText = "1 Wk, 3 Days",
            .criteria = mondayToFriday,
            .lastAction = selectedDates};
}

// The report's lines where the page should show them: "Times New Roman" 20 units high has a
// line height of 21 units.
inline std::vector<PdfLine> expectedPdfLines(const ReportInput& input) {
    std::vector<PdfLine> lines;
    for (const ReportLine& line : reportLines(input, 21))
        lines.push_back({line.text, line.x, line.y});
    return lines;
}

} // namespace quorvel::testing
