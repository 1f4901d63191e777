#include "print/PdfReport.h"

#include "print/DrawPrint.h"
#include "print/ReportLines.h"
#include "res/Product.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>

namespace quorvel {

namespace {

// A write that failed on a full file system says so; anything else is a print error.
PrintFailure writeFailure(const QSaveFile& file) {
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    if (file.error() == QFileDevice::WriteError && storage.isValid() &&
        storage.bytesAvailable() == 0)
        return PrintFailure::OutOfDiskSpace;
    return PrintFailure::Error;
}

} // namespace

std::optional<PrintFailure> writePdfReport(const QString& fileName, const ReportInput& input) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return PrintFailure::Error;
    {
        // The printer's resolution for high-resolution output, so both paths draw alike.
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setTitle(QString::fromLatin1(ReportTitle));
        writer.setCreator(QString::fromLatin1(ProductName));
        usePrintableArea(writer);
        QPainter painter;
        if (!painter.begin(&writer))
            return PrintFailure::Error;
        const bool printed = DrawPrint(input).printPages(painter, writer);
        if (!painter.end() || !printed)
            return PrintFailure::Error;
    }
    if (!file.commit())
        return writeFailure(file);
    return std::nullopt;
}

} // namespace quorvel
