#pragma once

#include "date/TDate.h"

#include <optional>
#include <string_view>

namespace quorvel {

class CopySession;

// What a paste reads of the clipboard: at most 30 characters.
inline constexpr std::size_t PasteLimit = 30;

// Why a pasted text gives no date; each has its message under the caption "Paste".
enum class PasteRefusal { None, NothingInClipboard, UnrecognizableFormat, InvalidDate };

struct PasteResult {
    TDate date; // in range when refusal is None, else the invalid date
    PasteRefusal refusal = PasteRefusal::None;

    bool recognised() const { return refusal == PasteRefusal::None; }
};

// The fields of a format-0 text as written: a year 1..99 still means 1900 + year.
struct WrittenDate {
    int day;
    int month;
    int year;
};

// The clipboard text as the paste buffer holds it: its first 30 characters, ended early by a
// NUL as a C string is.
std::string_view pasteBuffer(std::string_view clipboardText);

// Only the shape of copy format 0, "Friday, September 29, 2000": a weekday name up to the
// first comma (leading commas skipped; which weekday is not checked), a month name up to a
// blank (leading blanks skipped), the day up to the next comma and the year up to the next
// blank, each read as atoi reads; names are case-sensitive, a day or year of 0 fails, and
// text after the year is ignored. Nothing when the shape does not hold.
std::optional<WrittenDate> parseLongDate(std::string_view text);

// The whole recognition of a paste: an empty buffer, then the session's last copied text
// (exactly) or else a date as readDateText reads it, then the supported range.
PasteResult recognisePaste(std::string_view clipboardText, const CopySession& session);
// The same for a buffer already cut to its first 30 characters (UTF-8, so maybe more bytes).
PasteResult recognisePasteBuffer(std::string_view buffer, const CopySession& session);

// "Nothing in Clipboard", "Unrecognizable Date Format" or "Invalid Date"; null for None.
const char* pasteMessage(PasteRefusal refusal);

} // namespace quorvel
