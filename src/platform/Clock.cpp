#include "platform/Clock.h"

#include "date/TDate.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace quorvel::clock {
namespace {

std::optional<LocalDate>& todayOverride() {
    static std::optional<LocalDate> date;
    return date;
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool inSupportedRange(const LocalDate& d) {
    return d.year >= 100 && isDateInRange(d.year, d.month, d.day); // no two-digit years here
}

std::optional<std::int64_t> splashFromEnvironment() {
    const char* text = environment("QUORVEL_SPLASH_MS");
    if (!text)
        return DefaultSplashHoldMs;
    std::int64_t value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec == std::errc::result_out_of_range && ptr == end && *text != '-')
        return MaxSplashHoldMs; // digits only, beyond any hold worth waiting for
    if (ec != std::errc() || ptr != end || value < 0)
        return std::nullopt;
    return std::min(value, MaxSplashHoldMs);
}

} // namespace

std::optional<LocalDate> parseIsoDay(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t length, int& out) {
        const auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + at + length, out);
        return ec == std::errc() && ptr == text.data() + at + length;
    };
    LocalDate date;
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day))
        return std::nullopt;
    return date;
}

LocalDate today() {
    if (todayOverride())
        return *todayOverride();
    if (const char* text = environment("QUORVEL_TODAY")) {
        const auto date = parseIsoDay(text);
        if (date && inSupportedRange(*date))
            return *date;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::int64_t unixTime() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t tickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t splashHoldMs() {
    return splashFromEnvironment().value_or(DefaultSplashHoldMs);
}

void setTodayOverride(std::optional<LocalDate> date) {
    todayOverride() = date;
}

const char* todayProblem() {
    if (const char* text = environment("QUORVEL_TODAY")) {
        const auto date = parseIsoDay(text);
        if (!date || !inSupportedRange(*date))
            return "QUORVEL_TODAY must be a date YYYY-MM-DD from 1752-09-14 to 3999-12-31";
    }
    return "";
}

const char* environmentProblem() {
    if (const char* problem = todayProblem(); *problem)
        return problem;
    if (!splashFromEnvironment())
        return "QUORVEL_SPLASH_MS must be a whole number of milliseconds, 0 or more";
    return "";
}

} // namespace quorvel::clock
