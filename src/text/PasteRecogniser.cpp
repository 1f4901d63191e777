#include "text/PasteRecogniser.h"

#include "res/StringTable.h"
#include "text/CInteger.h"
#include "text/CopySession.h"
#include "text/DateReader.h"

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

// strtok's walk over a text without writing into it: each token skips the delimiters before
// it and ends at the next one (consumed) or at the end.
class Tokens {
public:
    explicit Tokens(std::string_view text) : m_rest(text) {}

    std::optional<std::string_view> next(char delimiter) {
        const std::size_t start = m_rest.find_first_not_of(delimiter);
        if (start == std::string_view::npos) {
            m_rest = {};
            return std::nullopt;
        }
        const std::size_t end = m_rest.find(delimiter, start);
        const std::string_view token = m_rest.substr(start, end - start);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        return token;
    }

private:
    std::string_view m_rest;
};

// The position of `token` in `names`, from 0; -1 when it is none of them.
template <std::size_t n>
int indexIn(const std::array<const char*, n>& names, std::string_view token) {
    const auto* found = std::find(names.begin(), names.end(), token);
    return found != names.end() ? static_cast<int>(found - names.begin()) : -1;
}

} // namespace

std::string_view pasteBuffer(std::string_view clipboardText) {
    const std::string_view head = clipboardText.substr(0, PasteLimit);
    return head.substr(0, head.find('\0'));
}

std::optional<WrittenDate> parseLongDate(std::string_view text) {
    Tokens tokens(text.substr(0, text.find('\0')));
    const auto weekday = tokens.next(',');
    if (!weekday || indexIn(DayNames, *weekday) < 0)
        return std::nullopt;
    const auto month = tokens.next(' ');
    const int monthIndex = month ? indexIn(MonthNames, *month) : -1;
    if (monthIndex < 0)
        return std::nullopt;
    const auto day = tokens.next(',');
    const int dayValue = day ? cStyleInteger(*day) : 0;
    if (dayValue == 0)
        return std::nullopt;
    const auto year = tokens.next(' ');
    const int yearValue = year ? cStyleInteger(*year) : 0;
    if (yearValue == 0)
        return std::nullopt;
    return WrittenDate{dayValue, monthIndex + 1, yearValue};
}

PasteResult recognisePaste(std::string_view clipboardText, const CopySession& session) {
    return recognisePasteBuffer(pasteBuffer(clipboardText), session);
}

PasteResult recognisePasteBuffer(std::string_view buffer, const CopySession& session) {
    if (buffer.empty())
        return {TDate(), PasteRefusal::NothingInClipboard};
    if (buffer == session.lastCopiedText()) {
        const TDate copied = session.lastCopiedDate();
        const TDate::Civil c = copied.civil();
        if (!isDateInRange(c.year, c.month, c.day))
            return {TDate(), PasteRefusal::InvalidDate};
        return {copied, PasteRefusal::None};
    }
    const DateReading reading = readDateText(buffer);
    switch (reading.refusal) {
    case DateRefusal::None:
        return {reading.date.date, PasteRefusal::None};
    case DateRefusal::Invalid:
        return {TDate(), PasteRefusal::InvalidDate};
    case DateRefusal::Unrecognizable:
        break;
    }
    return {TDate(), PasteRefusal::UnrecognizableFormat};
}

const char* pasteMessage(PasteRefusal refusal) {
    switch (refusal) {
    case PasteRefusal::NothingInClipboard:
        return "Nothing in Clipboard";
    case PasteRefusal::UnrecognizableFormat:
        return "Unrecognizable Date Format";
    case PasteRefusal::InvalidDate:
        return stringById(IdsInvalidDate);
    case PasteRefusal::None:
        break;
    }
    return nullptr;
}

} // namespace quorvel
