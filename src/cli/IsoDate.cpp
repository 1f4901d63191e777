#include "cli/IsoDate.h"

namespace quorvel::cli {
namespace {

constexpr bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

constexpr int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

void writeDigits(char* out, int value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

} // namespace

TDate parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return {};
    const char* t = text.data();
    const bool digitsOnly = isDigit(t[0]) && isDigit(t[1]) && isDigit(t[2]) && isDigit(t[3]) &&
                            isDigit(t[5]) && isDigit(t[6]) && isDigit(t[8]) && isDigit(t[9]);
    if (!digitsOnly)
        return {};
    const int year = digits(text, 0, 4);
    if (year < 1752)
        return {};
    const TDate date(digits(text, 8, 2), digits(text, 5, 2), year);
    return date.isValid() && isInRange(date) ? date : TDate();
}

char* writeIsoDate(char* out, TDate date) {
    const TDate::Civil c = date.civil();
    writeDigits(out, c.year, 4);
    out[4] = '-';
    writeDigits(out + 5, c.month, 2);
    out[7] = '-';
    writeDigits(out + 8, c.day, 2);
    return out + 10;
}

std::string isoDate(TDate date) {
    std::string text(10, '0');
    writeIsoDate(text.data(), date);
    return text;
}

} // namespace quorvel::cli
