#include "print/PrintFailure.h"

#include "print/ReportLines.h"

namespace quorvel {
namespace {

const char* reason(PrintFailure failure) {
    switch (failure) {
    case PrintFailure::OutOfMemory:
        return "Out of memory";
    case PrintFailure::OutOfDiskSpace:
        return "Out of disk space";
    case PrintFailure::Canceled:
        return "Printing canceled";
    case PrintFailure::Aborted:
        return "Printing aborted in Print Manager";
    case PrintFailure::NoPrinter:
        // Print... offers a PDF file even where no printer exists.
        return "No printer is set up; File > Print... can print to a PDF file";
    case PrintFailure::Error:
        break;
    }
    return "Error encountered during print";
}

} // namespace

std::string printFailureText(PrintFailure failure) {
    return std::string("'") + ReportTitle + "' not printed. " + reason(failure) + '.';
}

} // namespace quorvel
