#include "date/IsoDate.h"

namespace quorvel {
namespace {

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

} // namespace quorvel
