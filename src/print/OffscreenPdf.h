#pragma once

#include "print/PrintFailure.h"
#include "print/ReportInput.h"

#include <optional>
#include <string>

namespace quorvel {

// Writes the report as a PDF at `fileName` as writePdfReport does, in a process that has no GUI
// application: one is made for the while on the offscreen platform, which needs no display.
std::optional<PrintFailure> writeOffscreenPdfReport(const std::string& fileName,
                                                    const ReportInput& input);

} // namespace quorvel
