#include "date/IsoDate.h"

#include "date/DecimalDigits.h"

namespace quorvel {
namespace {

// The fields of a day number from 1 March of year 0 on, in 32-bit steps (Neri and Schneider's
// Euclidean affine forms): a batch writes a date a line, and TDate::civil's 64-bit divisions
// were most of that.
TDate::Civil fieldsOf(std::uint32_t julian) {
    const std::uint32_t n = julian - TDate::dayNumber(1, 3, 0); // days since 0000-03-01
    const std::uint32_t centuries = (4 * n + 3) / 146097;
    const std::uint32_t inCentury = (4 * n + 3) % 146097 / 4;
    const std::uint64_t yearPart = std::uint64_t{2939745} * (4 * inCentury + 3);
    const auto yearOfCentury = static_cast<std::uint32_t>(yearPart >> 32);
    const std::uint32_t dayOfYear =
        static_cast<std::uint32_t>(yearPart) / 2939745 / 4; // from March
    const std::uint32_t monthPart = 2141 * dayOfYear + 197913;
    const std::uint32_t month = monthPart >> 16; // 3 .. 14
    const std::uint32_t day = (monthPart & 0xFFFFu) / 2141 + 1;
    const std::uint32_t januaryOn = dayOfYear >= 306 ? 1 : 0;
    return {static_cast<int>(day), static_cast<int>(month - 12 * januaryOn),
            static_cast<int>(100 * centuries + yearOfCentury + januaryOn)};
}

void writeDigits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

TDate parseIsoDate(std::string_view text) {
    return text.size() == 10 ? readIsoDate(text.data()).date : TDate();
}

char* writeIsoDate(char* out, TDate date) {
    constexpr std::uint32_t YearZero = TDate::dayNumber(1, 3, 0);
    constexpr std::uint32_t YearTenThousand = TDate::dayNumber(1, 1, 10000);
    if (date.julian() < YearZero || date.julian() >= YearTenThousand) {
        // Not a supported date, but never a read outside the digit table either.
        const TDate::Civil c = date.civil();
        writeDigits(out, c.year, 4);
        out[4] = '-';
        writeDigits(out + 5, c.month, 2);
        out[7] = '-';
        writeDigits(out + 8, c.day, 2);
        return out + 10;
    }
    const TDate::Civil c = fieldsOf(date.julian());
    const auto pair = [](char* at, int value) {
        std::memcpy(at, &DigitPairs[2 * static_cast<std::size_t>(value)], 2);
    };
    pair(out, c.year / 100);
    pair(out + 2, c.year % 100);
    out[4] = '-';
    pair(out + 5, c.month);
    out[7] = '-';
    pair(out + 8, c.day);
    return out + 10;
}

std::string isoDate(TDate date) {
    std::string text(10, '0');
    writeIsoDate(text.data(), date);
    return text;
}

} // namespace quorvel
