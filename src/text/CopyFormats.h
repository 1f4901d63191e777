#pragma once

#include "date/TDate.h"
#include "settings/CopyFormatCount.h"

#include <string>

namespace quorvel {

// The date texts of Copy Date, by index: the order of the Copy Date Special list. The first
// twelve write plain decimals without padding ("9/29/2000"); then come the day-first forms
// (29/09/2000, 29.09.2000, 29 September 2000), ISO 8601 and the locale's short and long forms.
class CopyFormats {
public:
    static constexpr int Count = CopyFormatCount;
    static constexpr int Iso = 15;
    static constexpr int LocaleShort = 16;
    static constexpr int LocaleLong = 17;
    // The longest text of a supported date in the fixed formats: format 0 of a Wednesday in
    // September with a two-digit day, 29 characters.
    static constexpr int LongestText = 29;

    // `date` in format `format`; any index outside 0..Count - 1 gives format 0. The locale's
    // forms are those of DateTextConventions::current().
    static std::string text(TDate date, int format);
};

} // namespace quorvel
