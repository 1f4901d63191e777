#include "cli/DateBatch.h"

#include "cli/IsoDate.h"
#include "date/ActualText.h"
#include "date/CalcEngine.h"
#include "date/CountableDays.h"
#include "res/StringTable.h"

#include <array>
#include <charconv>
#include <cstring>
#include <istream>

namespace quorvel::cli {
namespace {

constexpr int InvalidDateId = 402;
constexpr int Calc1CautionId = 471;
constexpr int Calc2CautionId = 472;

constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Up to three fields separated by blanks or by one comma with optional blanks around it.
struct Fields {
    std::array<std::string_view, 3> field;
    int count = 0;
    bool malformed = false;
};

Fields splitFields(std::string_view line) {
    Fields fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && isBlank(line[i]))
        ++i;
    while (i < n) {
        const std::size_t start = i;
        while (i < n && !isBlank(line[i]) && line[i] != ',')
            ++i;
        if (i == start || fields.count == 3) {
            fields.malformed = true;
            return fields;
        }
        fields.field[fields.count++] = line.substr(start, i - start);
        while (i < n && isBlank(line[i]))
            ++i;
        if (i < n && line[i] == ',') {
            ++i;
            while (i < n && isBlank(line[i]))
                ++i;
            if (i == n)
                fields.malformed = true;
        }
    }
    return fields;
}

// Calls answer(line, number) for each line; the final line break is optional.
template <typename Answer> void forEachLine(std::string_view input, Answer&& answer) {
    std::size_t pos = 0;
    long number = 0;
    while (pos < input.size()) {
        const void* found = std::memchr(input.data() + pos, '\n', input.size() - pos);
        const std::size_t end =
            found ? static_cast<std::size_t>(static_cast<const char*>(found) - input.data())
                  : input.size();
        answer(input.substr(pos, end - pos), ++number);
        pos = end + 1;
    }
}

void appendError(std::string& output, std::string_view message) {
    output += "error: ";
    output += oneLine(message);
    output += '\n';
}

const char* text(int id) {
    const char* found = stringById(id);
    return found ? found : "";
}

} // namespace

int unitFromWord(std::string_view word) {
    if (word == "days")
        return CalcUnitDays;
    if (word == "weeks")
        return CalcUnitWeeks;
    if (word == "months")
        return CalcUnitMonths;
    if (word == "years")
        return CalcUnitYears;
    return -1;
}

std::string oneLine(std::string_view message) {
    std::string line;
    line.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] != '\n') {
            line += message[i];
            continue;
        }
        while (i + 1 < message.size() && message[i + 1] == '\n')
            ++i;
        line += ' ';
    }
    return line;
}

CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const HolidaySet& holidays) {
    CalcAnswer answer;
    if (amountText.size() > 6 ||
        amountText.find_first_not_of("0123456789") != std::string_view::npos) {
        answer.error = AmountDigitsText;
        return answer;
    }
    const CalcRequest request{StartWith::Left, direction, unit, amountText, start.isValid()};
    const CalcCheck check = validateCalculation(request, criteria);
    if (!check.passed()) {
        answer.error = check.messageId != 0 ? text(check.messageId) : UnknownUnitText;
        return answer;
    }
    answer.calc1Caution = check.calc1Caution;
    const Direction d = direction == PlusMinus::Minus ? Direction::Minus : Direction::Plus;
    const CalcResult result = runCalcEngine(start, check.amount, d, unit, criteria, holidays);
    answer.calc2Caution = result.calc2Pending;
    if (result.ok())
        answer.date = result.date;
    else if (result.messageId != 0)
        answer.error = text(result.messageId);
    else
        answer.error = result.programControlText();
    return answer;
}

BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output) {
    const CountableDays countable(criteria, holidays);
    output.reserve(output.size() + input.size());
    bool failed = false;
    forEachLine(input, [&](std::string_view line, long) {
        const Fields fields = splitFields(line);
        if (fields.count == 0 && !fields.malformed) {
            output += '\n';
            return;
        }
        if (fields.malformed || fields.count != 2) {
            failed = true;
            appendError(output, CountLineText);
            return;
        }
        const TDate from = parseIsoDate(fields.field[0]);
        const TDate to = parseIsoDate(fields.field[1]);
        if (!from.isValid() || !to.isValid()) {
            failed = true;
            appendError(output, text(InvalidDateId));
            return;
        }
        std::array<char, 128> buffer;
        char* out =
            std::to_chars(buffer.data(), buffer.data() + 24, countable.between(from, to)).ptr;
        *out++ = '\t';
        const ActualText actual(from, to, actualIndex);
        std::memcpy(out, actual.view().data(), actual.view().size());
        out += actual.view().size();
        *out++ = '\n';
        output.append(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
    });
    return failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

BatchStatus calcBatch(std::string_view input, const CountCriteria& criteria,
                      const HolidaySet& holidays, std::string& output, std::string& notes) {
    bool failed = false;
    bool calc1Noted = false;
    forEachLine(input, [&](std::string_view line, long number) {
        const Fields fields = splitFields(line);
        if (fields.count == 0 && !fields.malformed) {
            output += '\n';
            return;
        }
        const std::string_view amount = fields.count == 3 ? fields.field[1] : std::string_view();
        if (fields.malformed || fields.count != 3 || (amount[0] != '+' && amount[0] != '-')) {
            failed = true;
            appendError(output, CalcLineText);
            return;
        }
        const TDate start = parseIsoDate(fields.field[0]);
        const int unit = unitFromWord(fields.field[2]);
        if (!start.isValid() || unit < 0) {
            failed = true;
            appendError(output, !start.isValid() ? text(InvalidDateId) : UnknownUnitText);
            return;
        }
        const PlusMinus direction = amount[0] == '+' ? PlusMinus::Plus : PlusMinus::Minus;
        const CalcAnswer answer =
            answerCalc(start, direction, unit, amount.substr(1), criteria, holidays);
        if (answer.calc1Caution && !calc1Noted) {
            calc1Noted = true;
            notes += "note: ";
            notes += text(Calc1CautionId);
            notes += '\n';
        }
        if (answer.answered()) {
            char date[11];
            writeIsoDate(date, answer.date);
            date[10] = '\n';
            output.append(date, sizeof date);
        } else {
            failed = true;
            appendError(output, answer.error);
        }
        if (answer.calc2Caution) {
            notes += "note: line " + std::to_string(number) + ": ";
            notes += text(Calc2CautionId);
            notes += '\n';
        }
    });
    return failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

std::string readAll(std::istream& in) {
    constexpr std::size_t Block = 1 << 20;
    std::string data;
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return data;
    for (;;) {
        const std::size_t old = data.size();
        data.resize(old + Block);
        const std::streamsize got = buffer->sgetn(data.data() + old, Block);
        data.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0)
            break;
    }
    return data;
}

} // namespace quorvel::cli
