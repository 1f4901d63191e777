#pragma once

#include "print/PrintFailure.h"
#include "print/ReportInput.h"

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace quorvel {

// Print... (CmdPrint) shows the print dialog first; Ctrl+P (CmdPrintNow) prints at once.
enum class PrintMode { WithDialog, Now };

enum class PrintOutcome { Printed, Cancelled, Failed };

// The printer of the run and the three print commands. The printer, the page setup and the
// printer chosen last are kept for the run, not stored. Failures are shown through the
// message-box seam.
class PrintController {
public:
    PrintController();
    ~PrintController();
    PrintController(const PrintController&) = delete;
    PrintController& operator=(const PrintController&) = delete;

    // CmdPageSetup: paper, orientation and printer can be chosen, margins cannot.
    void pageSetup(QWidget* parent);
    // CmdPrint and CmdPrintNow, once the report is known to be printable.
    PrintOutcome print(QWidget* parent, PrintMode mode, const ReportInput& input);

    // Made on first use: finding the default printer asks the print system.
    QPrinter& printer();

private:
    std::optional<PrintFailure> printReport(const ReportInput& input);

    std::unique_ptr<QPrinter> m_printer;
};

} // namespace quorvel
