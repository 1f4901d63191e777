#pragma once

#include "print/PrintFailure.h"
#include "print/ReportInput.h"

#include <QString>
#include <optional>

namespace quorvel {

// Writes the report as a PDF (one page, more for a long explanation) at `fileName`, replacing the
// file only once the whole document is written. Needs a QGuiApplication (any platform, offscreen
// will do).
std::optional<PrintFailure> writePdfReport(const QString& fileName, const ReportInput& input);

} // namespace quorvel
