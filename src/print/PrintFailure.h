#pragma once

#include <string>

namespace quorvel {

// Why a report was not printed, as the print layer tells the user.
enum class PrintFailure { OutOfMemory, OutOfDiskSpace, Canceled, Aborted, NoPrinter, Error };

inline constexpr const char* PrintErrorCaption = "Print Error";

// "'Print Date Calculation' not printed. <reason>."
std::string printFailureText(PrintFailure failure);

} // namespace quorvel
