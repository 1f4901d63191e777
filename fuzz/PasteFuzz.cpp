// Any bytes another program may leave on the clipboard, through the paste recogniser. Beyond
// the sanitizers' own findings it traps when an answer breaks what the window relies on.
#include "text/CInteger.h"
#include "text/CopyFormats.h"
#include "text/CopySession.h"
#include "text/DatePattern.h"
#include "text/DateReader.h"
#include "text/PasteRecogniser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace quorvel;

void require(bool holds) {
    if (!holds)
        __builtin_trap();
}

// The input's first bytes as a supported date and a format index, for the session's copy.
struct Copy {
    TDate date;
    int format;
};

Copy copyFrom(std::string_view bytes) {
    std::uint32_t seed = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i)
        seed = seed << 8 | static_cast<unsigned char>(bytes[i]);
    const auto span = static_cast<std::uint32_t>(SupportedSpan) + 1;
    const int format = bytes.size() > 4 ? static_cast<signed char>(bytes[4]) : 0;
    return {EarliestDate + static_cast<std::int32_t>(seed % span), format};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)cStyleInteger(text);
    // The shape alone, on the whole input rather than the paste buffer's 30 characters.
    if (const auto written = parseLongDate(text))
        require(written->day != 0 && written->month >= 1 && written->month <= 12 &&
                written->year != 0);

    // A foreign text: either a date in range or one of the three refusals, never both.
    const CopySession nothingCopied;
    const PasteResult foreign = recognisePaste(text, nothingCopied);
    require(foreign.recognised() ? isInRange(foreign.date) : !foreign.date.isValid());
    require(foreign.recognised() || pasteMessage(foreign.refusal) != nullptr);
    // What is recognised by its shape is the date its format-0 text names.
    if (foreign.recognised()) {
        const PasteResult again = recognisePaste(CopyFormats::text(foreign.date, 0), nothingCopied);
        require(again.recognised() && again.date == foreign.date);
    }

    // With a copy in the session, its text pastes back as its date, and the foreign text still
    // gets a consistent answer.
    const Copy copy = copyFrom(text);
    CopySession session;
    session.remember(CopyFormats::text(copy.date, copy.format), copy.date);
    const PasteResult own = recognisePaste(session.lastCopiedText(), session);
    require(own.recognised() && own.date == copy.date);
    const PasteResult mixed = recognisePaste(text, session);
    require(mixed.recognised() ? isInRange(mixed.date) : !mixed.date.isValid());

    // A day-first reader whose locale forms are the input itself: any pattern, any text.
    const DateTextConventions dayFirst{DateOrder::Dmy, std::string(text), withFullYears(text)};
    const DateReading reading = readDateText(text, dayFirst);
    require(reading.read()
                ? isInRange(reading.date.date) && reading.date.civil.day == reading.date.date.day()
                : !reading.date.date.isValid());
    (void)formatByPattern(copy.date, text);
    (void)patternOrder(text);
    return 0;
}
