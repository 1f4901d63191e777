#include "print/PrintController.h"

#include "platform/MessageBox.h"
#include "platform/qt/QuietFileDialog.h"
#include "print/DrawPrint.h"
#include "print/ReportLines.h"
#include "res/Product.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <new>

namespace quorvel {
namespace {

// The page-setup dialog keeps its margin fields in one group; both are found by name, and a
// dialog laid out otherwise is shown as it is.
void disableMargins(QPageSetupDialog& dialog) {
    if (auto* top = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("topMargin"))) {
        QWidget* group = top->parentWidget();
        for (const char* name : {"topMargin", "leftMargin", "rightMargin", "bottomMargin"})
            if (auto* field = group->findChild<QDoubleSpinBox*>(QLatin1String(name)))
                field->setEnabled(false);
        if (auto* box = qobject_cast<QGroupBox*>(group))
            box->setEnabled(false);
    }
}

// With no printer configured, the printer is a PDF writer without a file; a named printer
// may also be unusable (gone since it was chosen).
bool hasTarget(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid();
}

// The report is one page: the dialog offers neither a page range nor a selection. The
// dialog shows its range group again each time it opens, so the group moves into a child
// that is never shown.
void offerWholeReportOnly(QPrintDialog& dialog) {
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
        auto* unseen = new QWidget(&dialog);
        unseen->hide();
        range->setParent(unseen);
    }
}

// The dialog's own "..." opens a file dialog that reads files to pick icons; ours does not.
void browseQuietly(QPrintDialog& dialog) {
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!browse || !name)
        return; // laid out otherwise: left as it is
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, name, [&dialog, name] {
        const QString chosen = quietSaveFileName(&dialog, QStringLiteral("Print To File ..."),
                                                 name->text(), {}, Overwrite::DontConfirm);
        if (!chosen.isEmpty())
            name->setText(chosen);
    });
}

} // namespace

PrintController::PrintController() = default;
PrintController::~PrintController() = default;

QPrinter& PrintController::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setDocName(QString::fromLatin1(ReportTitle));
        m_printer->setCreator(QString::fromLatin1(ProductName));
    }
    return *m_printer;
}

void PrintController::pageSetup(QWidget* parent) {
    QPageSetupDialog dialog(&printer(), parent);
    disableMargins(dialog);
    dialog.exec();
}

PrintOutcome PrintController::print(QWidget* parent, PrintMode mode, const ReportInput& input) {
    QPrinter& target = printer();
    if (mode == PrintMode::WithDialog) {
        // One page only: no page range, selection or current page to choose.
        target.setPrintRange(QPrinter::AllPages);
        QPrintDialog dialog(&target, parent);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile |
                          QAbstractPrintDialog::PrintShowPageSize |
                          QAbstractPrintDialog::PrintCollateCopies);
        offerWholeReportOnly(dialog);
        browseQuietly(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return PrintOutcome::Cancelled;
    }
    std::optional<PrintFailure> failure;
    try {
        failure = printReport(input);
    } catch (const std::bad_alloc&) {
        failure = PrintFailure::OutOfMemory;
    }
    if (!failure)
        return PrintOutcome::Printed;
    showMessage(printFailureText(*failure), PrintErrorCaption, MbIconStop);
    return PrintOutcome::Failed;
}

std::optional<PrintFailure> PrintController::printReport(const ReportInput& input) {
    QPrinter& target = printer();
    if (!hasTarget(target))
        return PrintFailure::NoPrinter;
    usePrintableArea(target);
    QPainter painter;
    if (!painter.begin(&target))
        return PrintFailure::Error;
    DrawPrint(input).printPage(painter);
    const bool ended = painter.end();
    if (target.printerState() == QPrinter::Aborted)
        return PrintFailure::Aborted;
    if (!ended || target.printerState() == QPrinter::Error)
        return PrintFailure::Error;
    // The PDF engine reports no write errors of its own.
    if (target.outputFormat() == QPrinter::PdfFormat && !QFileInfo::exists(target.outputFileName()))
        return PrintFailure::Error;
    return std::nullopt;
}

} // namespace quorvel
