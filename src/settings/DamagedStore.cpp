#include "settings/DamagedStore.h"

namespace quorvel {
namespace {

std::string twoDigits(int n) {
    std::string digits = std::to_string(n);
    if (digits.size() < 2)
        digits.insert(digits.begin(), '0');
    return digits;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return file.parent_path() / (file.filename().string() + suffix);
}

// SQLite's companions of a database file: a write-ahead log left beside a fresh store would be
// taken as its own.
constexpr const char* Companions[] = {"-wal", "-shm", "-journal"};

} // namespace

std::filesystem::path keptDamagedName(const std::filesystem::path& file, clock::LocalDate today) {
    const std::string stem = ".damaged-" + std::to_string(today.year) + "-" +
                             twoDigits(today.month) + "-" + twoDigits(today.day);
    std::error_code error;
    for (int n = 1;; ++n) {
        const std::string suffix = n == 1 ? stem : stem + "-" + std::to_string(n);
        auto candidate = withSuffix(file, suffix);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error)))
            return candidate;
    }
}

KeptStore keepDamagedStore(const std::filesystem::path& file, clock::LocalDate today) {
    KeptStore kept;
    kept.keptAs = keptDamagedName(file, today);
    std::error_code error;
    // A link is renamed itself, so what it points to stays where the user keeps it.
    std::filesystem::rename(file, kept.keptAs, error);
    if (error) {
        kept.error = error.message();
        return kept;
    }
    kept.moved = true;
    for (const char* companion : Companions) {
        const auto from = withSuffix(file, companion);
        if (std::filesystem::exists(std::filesystem::symlink_status(from, error)))
            std::filesystem::rename(from, withSuffix(kept.keptAs, companion), error);
    }
    return kept;
}

} // namespace quorvel
