#include "cli/CalcBatch.h"

#include "date/IsoDate.h"
#include "date/CalcEngine.h"

namespace quorvel::cli {
namespace {

constexpr int InvalidDateId = 402;
constexpr int Calc1CautionId = 471;
constexpr int Calc2CautionId = 472;

} // namespace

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
        answer.error = check.messageId != 0 ? textById(check.messageId) : UnknownUnitText;
        return answer;
    }
    answer.calc1Caution = check.calc1Caution;
    const Direction d = direction == PlusMinus::Minus ? Direction::Minus : Direction::Plus;
    const CalcResult result = runCalcEngine(start, check.amount, d, unit, criteria, holidays);
    answer.calc2Caution = result.calc2Pending;
    if (result.ok())
        answer.date = result.date;
    else if (result.messageId != 0)
        answer.error = textById(result.messageId);
    else
        answer.error = result.programControlText();
    return answer;
}

BatchStatus calcBatch(std::string_view input, const CountCriteria& criteria,
                      const HolidaySet& holidays, std::string& output, std::string& notes,
                      CautionNotes wanted) {
    AnswerWriter writer(output);
    bool failed = false;
    bool calc1Noted = false;
    forEachLine(input, [&](std::string_view line, long number) {
        const Fields fields = splitFields(line);
        if (fields.blank()) {
            writer.write("\n");
            return;
        }
        const std::string_view amount = fields.count == 3 ? fields.field[1] : std::string_view();
        if (fields.malformed || fields.count != 3 || (amount[0] != '+' && amount[0] != '-')) {
            failed = true;
            writer.error(CalcLineText);
            return;
        }
        const TDate start = parseIsoDate(fields.field[0]);
        const int unit = unitFromWord(fields.field[2]);
        if (!start.isValid() || unit < 0) {
            failed = true;
            writer.error(!start.isValid() ? textById(InvalidDateId) : UnknownUnitText);
            return;
        }
        const PlusMinus direction = amount[0] == '+' ? PlusMinus::Plus : PlusMinus::Minus;
        const CalcAnswer answer =
            answerCalc(start, direction, unit, amount.substr(1), criteria, holidays);
        if (wanted.calc1 && answer.calc1Caution && !calc1Noted) {
            calc1Noted = true;
            notes += "note: ";
            notes += textById(Calc1CautionId);
            notes += '\n';
        }
        if (answer.answered()) {
            char* out = writeIsoDate(writer.room(11), answer.date);
            *out++ = '\n';
            writer.commit(out);
        } else {
            failed = true;
            writer.error(answer.error);
        }
        if (wanted.calc2 && answer.calc2Caution) {
            notes += "note: line " + std::to_string(number) + ": ";
            notes += textById(Calc2CautionId);
            notes += '\n';
        }
    });
    return failed ? BatchStatus::SomeFailed : BatchStatus::AllAnswered;
}

} // namespace quorvel::cli
