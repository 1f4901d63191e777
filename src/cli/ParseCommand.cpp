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
    "      as YYYY-MM-DD. Only the first 30 characters count; the forms are those every\n"
    "      command reads (below), with copy format 0's shape (\"Friday, September 29, 2000\";\n"
    "      a year 1..99 means 19xx). A refusal prints Paste's message (\"Nothing in\n"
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
