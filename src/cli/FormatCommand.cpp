#include "cli/BatchLines.h"
#include "cli/CommonOptions.h"
#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "cli/TextCommands.h"
#include "date/IsoDate.h"
#include "res/StringTable.h"
#include "settings/SelectionSettings.h"
#include "settings/Settings.h"
#include "text/CopyFormats.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string>

namespace quorvel::cli {

namespace {

constexpr const char* FormatUsage =
    "  quorvel format [--format N] YYYY-MM-DD [--config-dir DIR]\n"
    "  quorvel format [--format N] --batch [--config-dir DIR]\n"
    "      Prints the date as Copy Date puts it on the clipboard in copy format N: 0 \"Friday,\n"
    "      September 29, 2000\" .. 11 \"2000.9.29\", 12 \"29/09/2000\" .. 15 \"2000-09-29\",\n"
    "      16 and 17 the locale's short and long forms (any other number gives format 0;\n"
    "      default the stored copy format).\n"
    "      --batch: reads one date YYYY-MM-DD a line from standard input instead and writes\n"
    "      its text for each; a blank line answers with a blank line, a bad line with\n"
    "      \"error: <message>\" (the exit status is then 1).\n";

constexpr const char* OneDateText = "Expected one date YYYY-MM-DD";

std::optional<int> formatNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

std::string invalidDate(std::string_view word) {
    return std::string(textById(IdsInvalidDate)) + ": " + std::string(word);
}

void formatLine(std::string_view line, int format, AnswerWriter& answers, BatchStatus& status) {
    if (line.size() > LongestBatchLine) { // the same answer however the line arrived
        status = BatchStatus::SomeFailed;
        answers.error(LongLineText);
        return;
    }
    const Fields fields = splitFields(line);
    if (fields.blank()) {
        answers.write("\n");
        return;
    }
    const bool oneField = !fields.malformed && fields.count == 1;
    const TDate date = oneField ? readDate(fields.field[0]) : TDate();
    if (!date.isValid()) {
        status = BatchStatus::SomeFailed;
        answers.error(oneField ? invalidDate(fields.field[0]) : std::string(OneDateText));
        return;
    }
    answers.write(CopyFormats::text(date, format));
    answers.write("\n");
}

BatchStatus formatBatch(std::istream& in, std::ostream& out, int format) {
    BatchStatus status = BatchStatus::AllAnswered;
    AnswerWriter answers(out);
    const auto flush = [&] {
        answers.flush();
        out.flush();
    };
    answerBlocks(
        in, flush, LongestBatchLine,
        [&](const char* at, const char* end, InputEnd inputEnd) {
            return forEachLine(at, end, inputEnd, [&](std::string_view line) {
                formatLine(line, format, answers, status);
            });
        },
        [&] {
            status = BatchStatus::SomeFailed;
            answers.error(LongLineText);
        });
    return status;
}

class FormatCommand final : public Command {
public:
    explicit FormatCommand(CLI::App& parent)
        : Command(parent.add_subcommand("format", "dates as Copy Date writes them")) {
        CLI::App& format = app();
        setUsage(format, FormatUsage);
        format.add_option("DATE", m_date, "the date to write")->type_name("YYYY-MM-DD");
        format.add_option("--format", m_format, "the copy format, 0 to 17")->type_name("N");
        format.add_flag("--batch", m_batch, "one date a line from standard input");
        addConfigDirOption(format);
    }
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_date, m_format;
    bool m_batch = false;
};

int FormatCommand::run(CommandIo io) {
    if (m_batch && m_date)
        return usageError(io, "--batch takes its dates from standard input only");
    if (!m_batch && !m_date)
        return usageError(io, "a date YYYY-MM-DD (or --batch) is required");
    std::optional<int> format;
    if (m_format) {
        format = formatNumber(*m_format);
        if (!format)
            return usageError(io, "--format needs a whole number, 0 to 17");
    } else {
        Settings settings;
        std::string problem;
        if (settings.check(problem) == SettingsStatus::Damaged)
            return refuse(io, problem + "\nNo answer: the settings store is damaged or not a "
                                        "settings store; it was left as it is");
        format = readCopy(settings).format;
    }

    if (m_batch)
        return formatBatch(io.in, io.out, *format) == BatchStatus::AllAnswered ? ExitOk
                                                                               : ExitRefused;
    TDate date;
    if (auto refusal = dateOption(nullptr, *m_date, date))
        return refuse(io, *refusal);
    io.out << CopyFormats::text(date, *format) << '\n';
    return ExitOk;
}

} // namespace

void addTextCommands(CLI::App& parent, CommandSet& commands) {
    commands.add<FormatCommand>(parent);
    commands.add<ParseCommand>(parent);
    commands.add<WeekCommand>(parent);
}

} // namespace quorvel::cli
