#pragma once

#include "date/TDate.h"

namespace quorvel {

// A date with its calendar fields, for code that holds both (a parser) and needs both (the
// Actual text): the fields are worked out from the day number at most once.
struct CivilDate {
    TDate date;
    TDate::Civil civil{}; // the fields of `date`; unspecified when `date` is invalid

    static constexpr CivilDate of(TDate d) { return {d, d.civil()}; }
};

} // namespace quorvel
