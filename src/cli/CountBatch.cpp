#include "cli/CountBatch.h"

#include "date/ActualText.h"
#include "date/DecimalDigits.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"
#include "text/DateReader.h"

#include <array>
#include <cstring>
#include <istream>
#include <memory>

namespace quorvel::cli {
namespace {

// An answer line: the count, a tab, the Actual text, a line break.
constexpr std::size_t LineRoom = 10 + 1 + ActualText::Room + 1;

constexpr bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

CivilDate readField(std::string_view field) {
    return readDateText(field).date;
}

} // namespace

CountBatch::CountBatch(const CountCriteria& criteria, const HolidaySet& holidays, int actualIndex,
                       BatchFormat format)
    : m_countable(criteria, holidays, CountableDays::MarkedDays::Copied),
      m_actualIndex(actualIndex),
      m_json(format == BatchFormat::JsonLines ? std::make_unique<JsonLines>() : nullptr) {}

void CountBatch::writeJson(AnswerWriter& writer, std::int64_t count, const CivilDate& from,
                           const char* fromText, const CivilDate& to, const char* toText) const {
    writer.commit(JsonLines::writeCount(writer.room(JsonLines::CountRoom), fromText, toText, count,
                                        from, to, m_actualIndex));
}

char* CountBatch::writeAnswer(char* out, std::int64_t count, const CivilDate& from,
                              const CivilDate& to) const {
    // Never negative, and at most the supported span.
    out = writeDecimal(out, static_cast<std::uint32_t>(count));
    *out++ = '\t';
    out = ActualText::write(out, from, to, m_actualIndex);
    *out++ = '\n';
    return out;
}

const char* CountBatch::answerLines(const char* at, const char* end, InputEnd inputEnd,
                                    AnswerWriter& writer, bool& failed) const {
    UsualLines run;
    while (at != end) {
        at = readUsualLines(at, end, run);
        if (run.size > 0)
            answerUsualLines(run, writer);
        if (run.size == RunLines || at == end)
            continue;
        // One line of another form, then usual ones again.
        const std::optional<NextLine> next = nextLine(at, end, inputEnd);
        if (!next)
            break;
        if (!answerLine(next->line, writer))
            failed = true;
        at = next->rest;
    }
    return at;
}

const char* CountBatch::readUsualLines(const char* at, const char* end, UsualLines& run) {
    run.size = 0;
    while (run.size < RunLines) {
        const auto left = static_cast<std::size_t>(end - at);
        if (left < 22 || !isSeparator(at[10]))
            break;
        const std::size_t length = at[21] == '\r' && left >= 23 ? 22 : 21;
        if (at[length] != '\n')
            break;
        run.from[run.size] = readIsoDate(at);
        run.to[run.size] = readIsoDate(at + 11);
        run.fromText[run.size] = at;
        run.toText[run.size] = at + 11;
        if (!run.from[run.size].date.isValid() || !run.to[run.size].date.isValid())
            break;
        ++run.size;
        at += length + 1;
    }
    return at;
}

void CountBatch::answerUsualLines(UsualLines& run, AnswerWriter& writer) const {
    static_assert(RunLines * LineRoom <= AnswerWriter::Room);
    for (std::size_t i = 0; i < run.size; ++i)
        run.count[i] = m_countable.between(run.from[i].date, run.to[i].date);
    if (m_json) {
        for (std::size_t i = 0; i < run.size; ++i)
            writeJson(writer, run.count[i], run.from[i], run.fromText[i], run.to[i], run.toText[i]);
        return;
    }
    char* out = writer.room(RunLines * LineRoom);
    for (std::size_t i = 0; i < run.size; ++i)
        out = writeAnswer(out, run.count[i], run.from[i], run.to[i]);
    writer.commit(out);
}

bool CountBatch::answerLine(std::string_view line, AnswerWriter& writer) const {
    if (line.size() > LongestBatchLine) { // the same answer however the line arrived
        if (m_json)
            writer.write(m_json->error(LongLineText, std::nullopt));
        else
            writer.error(LongLineText);
        return false;
    }
    const Fields fields = splitFields(line);
    if (fields.blank()) {
        writer.write(m_json ? m_json->blank() : "\n");
        return true;
    }
    const CivilDate from = fields.count == 2 ? readField(fields.field[0]) : CivilDate{};
    const CivilDate to = fields.count == 2 ? readField(fields.field[1]) : CivilDate{};
    if (fields.malformed || fields.count != 2 || !from.date.isValid() || !to.date.isValid()) {
        const char* message =
            fields.malformed || fields.count != 2 ? CountLineText : textById(IdsInvalidDate);
        if (m_json)
            writer.write(m_json->error(message, line));
        else
            writer.error(message);
        return false;
    }
    const std::int64_t count = m_countable.between(from.date, to.date);
    if (m_json) {
        // The answer names the dates as ISO, whatever form the line wrote them in.
        std::array<char, 10> fromText, toText;
        writeIsoDate(fromText.data(), from.date);
        writeIsoDate(toText.data(), to.date);
        writeJson(writer, count, from, fromText.data(), to, toText.data());
    } else
        writer.commit(writeAnswer(writer.room(LineRoom), count, from, to));
    return true;
}

BatchStatus CountBatch::answer(std::string_view input, std::string& output) const {
    output.reserve(output.size() + input.size()); // most answers are no longer than their line
    bool failed = false;
    {
        AnswerWriter writer(output);
        answerLines(input.data(), input.data() + input.size(), InputEnd::Here, writer, failed);
    }
    return failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

BatchStatus CountBatch::answer(std::istream& in, std::ostream& out) const {
    AnswerWriter writer(out);
    bool failed = false;
    const auto flush = [&] {
        writer.flush();
        out.flush();
    };
    answerBlocks(
        in, flush, LongestBatchLine,
        [&](const char* at, const char* end, InputEnd inputEnd) {
            return answerLines(at, end, inputEnd, writer, failed);
        },
        [&] {
            failed = true;
            if (m_json)
                writer.write(m_json->error(LongLineText, std::nullopt));
            else
                writer.error(LongLineText);
        });
    return failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output,
                       BatchFormat format) {
    return CountBatch(criteria, holidays, actualIndex, format).answer(input, output);
}

} // namespace quorvel::cli
