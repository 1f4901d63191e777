#include "cli/TextCommands.h"
#include "date/IsoDate.h"
#include "text/CopySession.h"
#include "text/PasteRecogniser.h"

#include <ostream>
#include <string>

namespace quorvel::cli {

const char* const ParseUsage =
    "  quorvel parse TEXT\n"
    "      Recognises TEXT as Paste Date recognises the clipboard's text and prints the date\n"
    "      as YYYY-MM-DD. Only the first 30 characters count, and only the shape of copy\n"
    "      format 0 (\"Friday, September 29, 2000\"; a year 1..99 means 19xx) is known, since\n"
    "      nothing was copied in this run. A refusal prints Paste's message (\"Nothing in\n"
    "      Clipboard\", \"Unrecognizable Date Format\", \"Invalid Date\") to standard error.\n";

int runParse(Args& args, CommandIo io) {
    const auto text = args.positional();
    std::string problem = args.error();
    if (problem.empty() && !text)
        problem = "the TEXT to recognise is required (quote it: it is one argument)";
    if (!problem.empty()) {
        io.err << "quorvel parse: " << problem << "\n\nUsage:\n" << ParseUsage;
        return ExitUsage;
    }
    const CopySession nothingCopied;
    const PasteResult result = recognisePaste(*text, nothingCopied);
    if (!result.recognised()) {
        io.err << pasteMessage(result.refusal) << '\n';
        return ExitRefused;
    }
    io.out << isoDate(result.date) << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
