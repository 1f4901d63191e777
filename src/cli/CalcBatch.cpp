#include "cli/CalcBatch.h"

#include "cli/CommonOptions.h"
#include "cli/Messages.h"
#include "date/CalcEngine.h"
#include "date/DecimalDigits.h"
#include "date/IsoDate.h"
#include "res/MessageIds.h"

#include <array>
#include <cstring>
#include <ostream>

namespace quorvel::cli {

CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const HolidaySet& holidays,
                      const CalcOptions& options) {
    return answerCalc(start, direction, unit, amountText, criteria,
                      DayEngineCounters(criteria, holidays), holidays, options);
}

CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const DayEngineCounters& counters,
                      const HolidaySet& holidays, const CalcOptions& options) {
    CalcAnswer answer;
    if (amountText.size() > 6 || !isAllDigits(amountText)) {
        answer.error = AmountDigitsText;
        return answer;
    }
    const std::optional<RollRequest>& roll = options.roll;
    // As numpy's busday_offset(date, 0, roll): the date itself, or the working day it rolls to.
    const bool rollOnly = roll && !amountText.empty() && amountValue(amountText) == 0;
    std::int32_t amount = 0;
    CalcUnit calcUnit = CalcUnit::Days;
    if (!rollOnly) {
        const CalcRequest request{StartWith::Left, direction, unit, amountText, start.isValid()};
        const CalcCheck check = validateCalculation(request, criteria);
        if (!check.passed()) {
            answer.error = check.messageId != 0 ? textById(check.messageId) : UnknownUnitText;
            return answer;
        }
        // A roll onto the counting criteria's days uses them, whatever the unit.
        answer.calc1Caution = check.calc1Caution && !(roll && roll->usesCountingDays());
        amount = check.amount;
        calcUnit = check.unit;
    }
    const CountCriteria working = roll ? roll->workingDays(criteria) : criteria;
    if (roll && working.includedDays == 0) {
        // No day is a working day, so there is nowhere to roll to.
        answer.error = textById(IdsNoDayIncluded);
        return answer;
    }
    TDate moved = start;
    if (!rollOnly) {
        const CalcResult result =
            runCalcEngine(start, amount, direction, calcUnit, criteria, counters, options.monthEnd);
        answer.calc2Caution = result.calc2Pending;
        if (!result.ok()) {
            answer.error =
                result.messageId != 0 ? textById(result.messageId) : result.programControlText();
            return answer;
        }
        moved = result.date;
    }
    if (!roll) {
        answer.date = moved;
        return answer;
    }
    answer.beforeRoll = moved;
    const RollResult rolled = rollToWorkingDay(moved, roll->convention, working, holidays);
    if (!rolled.ok()) {
        answer.error = textById(rolled.messageId);
        return answer;
    }
    answer.date = rolled.date;
    answer.rolledForward = rolled.forward;
    return answer;
}

CalcBatch::CalcBatch(const CountCriteria& criteria, const HolidaySet& holidays, CautionNotes wanted,
                     BatchFormat format, CalcOptions options)
    : m_criteria(criteria), m_holidays(holidays),
      m_counters(m_criteria, holidays, DayCounter::Lookup::Copied), m_wanted(wanted),
      m_options(options),
      m_json(format == BatchFormat::JsonLines ? std::make_unique<JsonLines>() : nullptr) {}

void CalcBatch::fail(AnswerWriter& writer, std::string_view message,
                     std::optional<std::string_view> line) {
    m_failed = true;
    if (m_json)
        writer.write(m_json->error(message, line));
    else
        writer.error(message);
}

BatchStatus CalcBatch::answer(std::istream& in, std::ostream& out, std::ostream& notes) {
    AnswerWriter writer(out);
    const auto flush = [&] {
        writer.flush();
        out.flush();
    };
    answerBlocks(
        in, flush, LongestBatchLine,
        [&](const char* at, const char* end, InputEnd inputEnd) {
            return answerLines(at, end, inputEnd, writer, notes);
        },
        [&] {
            ++m_lineNumber;
            fail(writer, LongLineText, std::nullopt);
        });
    return m_failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

namespace {

constexpr bool isSeparator(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

// The unit word at `at` and its length, when it is one of the four; nothing otherwise.
struct UnitWord {
    int unit = -1;
    std::size_t size = 0;
};
UnitWord unitAt(const char* at, std::size_t left) {
    const auto is = [&](std::string_view word) {
        return left >= word.size() && std::memcmp(at, word.data(), word.size()) == 0;
    };
    if (is("days"))
        return {CalcUnitDays, 4};
    if (is("weeks"))
        return {CalcUnitWeeks, 5};
    if (is("months"))
        return {CalcUnitMonths, 6};
    if (is("years"))
        return {CalcUnitYears, 5};
    return {};
}

} // namespace

const char* CalcBatch::readUsualLines(const char* at, const char* end, UsualLines& run) {
    run.size = 0;
    while (run.size < RunLines) {
        const auto left = static_cast<std::size_t>(end - at);
        // The shortest: a date, a separator, a sign, a digit, a separator, "days", a line break.
        if (left < 19 || !isSeparator(at[10]) || (at[11] != '+' && at[11] != '-'))
            break;
        std::size_t digits = 0;
        while (digits < 7 && 12 + digits < left && at[12 + digits] >= '0' && at[12 + digits] <= '9')
            ++digits;
        const std::size_t unitAtIndex = 12 + digits + 1;
        if (digits == 0 || digits > 6 || unitAtIndex >= left || !isSeparator(at[unitAtIndex - 1]))
            break;
        const UnitWord word = unitAt(at + unitAtIndex, left - unitAtIndex);
        if (word.unit < 0)
            break;
        std::size_t length = unitAtIndex + word.size; // up to the line break
        if (length < left && at[length] == '\r')
            ++length;
        if (length >= left || at[length] != '\n')
            break;
        const CivilDate start = readIsoDate(at);
        if (!start.date.isValid())
            break;
        run.line[run.size++] = {std::string_view(at, length), std::string_view(at + 11, digits + 1),
                                start.date, word.unit};
        at += length + 1;
    }
    return at;
}

const char* CalcBatch::answerLines(const char* at, const char* end, InputEnd inputEnd,
                                   AnswerWriter& writer, std::ostream& notes) {
    UsualLines run;
    while (at != end) {
        at = readUsualLines(at, end, run);
        for (std::size_t i = 0; i < run.size; ++i) {
            const UsualLine& line = run.line[i];
            ++m_lineNumber;
            answerQuery(line.line, line.start, line.amount, line.unit, writer, notes);
        }
        if (run.size == RunLines || at == end)
            continue;
        // One line of another form, then usual ones again.
        const std::optional<NextLine> next = nextLine(at, end, inputEnd);
        if (!next)
            break;
        answerLine(next->line, writer, notes);
        at = next->rest;
    }
    return at;
}

void CalcBatch::answerLine(std::string_view line, AnswerWriter& writer, std::ostream& notes) {
    ++m_lineNumber;
    if (line.size() > LongestBatchLine) { // the same answer however the line arrived
        fail(writer, LongLineText, std::nullopt);
        return;
    }
    const Fields fields = splitFields(line);
    if (fields.blank()) {
        writer.write(m_json ? m_json->blank() : "\n");
        return;
    }
    const std::string_view amount = fields.count == 3 ? fields.field[1] : std::string_view();
    if (fields.malformed || fields.count != 3 || (amount[0] != '+' && amount[0] != '-')) {
        fail(writer, CalcLineText, line);
        return;
    }
    const TDate start = readDate(fields.field[0]);
    const int unit = unitFromWord(fields.field[2]);
    if (!start.isValid() || unit < 0) {
        fail(writer, !start.isValid() ? textById(IdsInvalidDate) : UnknownUnitText, line);
        return;
    }
    answerQuery(line, start, amount, unit, writer, notes);
}

void CalcBatch::answerQuery(std::string_view line, TDate start, std::string_view amount, int unit,
                            AnswerWriter& writer, std::ostream& notes) {
    const PlusMinus direction = amount[0] == '+' ? PlusMinus::Plus : PlusMinus::Minus;
    const std::string_view digits = amount.substr(1);
    // Days without a roll: such a line can only pass answerCalc's checks, so only the engine
    // is left to run (days need no calc1 caution).
    if (unit == CalcUnitDays && !m_options.roll && m_criteria.includedDays != 0 &&
        start.isValid() && !digits.empty() && digits.size() <= 6 && isAllDigits(digits)) {
        const std::int32_t value = amountValue(digits);
        if (value >= 1 && value <= amountLimit(CalcUnit::Days)) {
            const CalcResult result = dayEngine(start, value, direction, m_criteria, m_counters);
            if (result.ok())
                writeAnswer(writer, start, amount, unit, result.date, TDate());
            else
                fail(writer,
                     result.messageId != 0 ? textById(result.messageId)
                                           : result.programControlText(),
                     line);
            if (m_wanted.calc2 && result.calc2Pending)
                noteCalc2(notes);
            return;
        }
    }
    const CalcAnswer answer =
        answerCalc(start, direction, unit, digits, m_criteria, m_counters, m_holidays, m_options);
    if (m_wanted.calc1 && answer.calc1Caution && !m_calc1Noted) {
        m_calc1Noted = true;
        complain(notes) << "note: " << textById(IdsCalc1Caution) << '\n';
    }
    if (!answer.answered())
        fail(writer, answer.error, line);
    else
        writeAnswer(writer, start, amount, unit, answer.date, answer.beforeRoll);
    if (m_wanted.calc2 && answer.calc2Caution)
        noteCalc2(notes);
}

void CalcBatch::noteCalc2(std::ostream& notes) const {
    complain(notes) << "note: line " << m_lineNumber << ": " << textById(IdsCalc2Caution) << '\n';
}

void CalcBatch::writeAnswer(AnswerWriter& writer, TDate start, std::string_view amount, int unit,
                            TDate date, TDate beforeRoll) {
    if (!m_json) {
        char* out = writeIsoDate(writer.room(11), date);
        *out++ = '\n';
        writer.commit(out);
        return;
    }
    std::array<char, 10> from, to, before;
    writeIsoDate(from.data(), start);
    writeIsoDate(to.data(), date);
    std::optional<JsonLines::Roll> roll;
    if (m_options.roll) {
        writeIsoDate(before.data(), beforeRoll);
        roll = JsonLines::Roll{before.data(), rollWord(m_options.roll->convention)};
    }
    // The amount is a sign and at most six digits once answered.
    const std::string_view unitText = unitWord(unit);
    char* out = writer.room(JsonLines::CalcRoom + amount.size() + unitText.size() +
                            (roll ? roll->convention.size() : 0));
    writer.commit(JsonLines::writeCalc(out, from.data(), amount, unitText, to.data(), roll));
}

} // namespace quorvel::cli
