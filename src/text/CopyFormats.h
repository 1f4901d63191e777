#pragma once

#include "date/TDate.h"
#include "settings/CopyFormatCount.h"

#include <string>

namespace quorvel {

// The twelve date texts of Copy Date, by index: the order of the Copy Date Special list.
// Numbers are plain decimals without padding ("9/29/2000").
class CopyFormats {
public:
    static constexpr int Count = CopyFormatCount;
    // The longest text of a supported date: format 0 of a Wednesday in September with a
    // two-digit day, 29 characters.
    static constexpr int LongestText = 29;

    // `date` in format `format`; any index outside 0..11 gives format 0.
    static std::string text(TDate date, int format);
};

} // namespace quorvel
