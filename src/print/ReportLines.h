#pragma once

#include "print/ReportInput.h"

#include <string>
#include <vector>

namespace quorvel {

// The printout's title: the print layer shows it and its failure messages name it.
inline constexpr const char* ReportTitle = "Print Date Calculation";

// One line of the report at (x, y) in 0.01 inch from the top-left of the printable area,
// y growing downward and naming the top of the line's character cell.
struct ReportLine {
    std::string text;
    int x = 0;
    int y = 0;

    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// The report's lines in the order they are written: the header, the body of the last
// action's kind, then the count criteria. `lineHeight` is the font's line height in the same
// units (its cell height plus external leading).
std::vector<ReportLine> reportLines(const ReportInput& input, int lineHeight);

// The whole report by pages of `pageHeight` units: the lines above on the first, then the
// roll line and a "Days left out" block with the explanation, continued on further pages
// (each headed "Days left out, continued") where the first has no room. Without either
// addition this is reportLines() alone on one page.
std::vector<std::vector<ReportLine>> reportPages(const ReportInput& input, int lineHeight,
                                                 int pageHeight);

} // namespace quorvel
