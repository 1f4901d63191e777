#pragma once

#include "print/ReportInput.h"

#include <utility>

class QPagedPaintDevice;
class QPainter;

namespace quorvel {

// The printout of the report: one page, written in "Times New Roman" with a character cell of
// 20 units, where a unit is 0.01 inch from the top-left of the printable area.
class DrawPrint {
public:
    static constexpr int FontCellHeight = 20; // in 0.01 inch

    explicit DrawPrint(ReportInput input) : m_input(std::move(input)) {}

    // Writes the report through `painter`, which is active on a paged device.
    void printPage(QPainter& painter) const;
    // Writes every page of the report (reportPages), starting a new page of `device` between
    // them; false when the device refused one.
    bool printPages(QPainter& painter, QPagedPaintDevice& device) const;

private:
    ReportInput m_input;
};

// The page layout the report expects: the device's printable area, whose margins the user does
// not choose.
void usePrintableArea(QPagedPaintDevice& device);

} // namespace quorvel
