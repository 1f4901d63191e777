#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "cli/TextCommands.h"
#include "date/IsoDate.h"
#include "text/CopySession.h"
#include "text/PasteRecogniser.h"

#include <ostream>
#include <string>

namespace quorvel::cli {
namespace {

constexpr const char* ParseUsage =
    "  quorvel parse TEXT\n"
    "      Recognises TEXT as Paste Date recognises the clipboard's text and prints the date\n"
    "      as YYYY-MM-DD. Only the first 30 characters count; the forms are those every\n"
    "      command reads (below), with copy format 0's shape (\"Friday, September 29, 2000\";\n"
    "      a year 1..99 means 19xx). A refusal prints Paste's message (\"Nothing in\n"
    "      Clipboard\", \"Unrecognizable Date Format\", \"Invalid Date\") to standard error.\n";

} // namespace

ParseCommand::ParseCommand(CLI::App& parent)
    : Command(parent.add_subcommand("parse", "a text as Paste Date recognises it")) {
    setUsage(app(), ParseUsage);
    app().add_option("TEXT", m_text, "the text, quoted: it is one argument");
}

int ParseCommand::run(CommandIo io) {
    if (!m_text)
        return usageError(io, "the TEXT to recognise is required (quote it: it is one argument)");
    const CopySession nothingCopied;
    const PasteResult result = recognisePaste(*m_text, nothingCopied);
    if (!result.recognised())
        return refuse(io, pasteMessage(result.refusal));
    io.out << isoDate(result.date) << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
