#include "holidays/storage/StoredRow.h"

#include "holidays/storage/TextFit.h"
#include "sqlite/SqlStatement.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace quorvel {
namespace {

constexpr std::size_t DescriptionSize = 40;
constexpr std::size_t CodeSize = 1;
constexpr const char* KeyNames[] = {"TYPE", "YEAR", "MONTH", "DAY"};

std::string fitted(std::string_view text, std::size_t size) {
    return std::string(text.substr(0, fitUtf8(text, size)));
}

// A stored value as the damaged-row report shows it.
std::string describeValue(const SqlStatement& statement, int column) {
    switch (statement.stored(column)) {
    case SqlStatement::Stored::Integer:
        return std::to_string(statement.integer(column));
    case SqlStatement::Stored::Real: {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", statement.real(column));
        return text;
    }
    case SqlStatement::Stored::Text: {
        std::string shown = "'";
        for (const char c : statement.text(column).substr(0, 40)) {
            shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
        return shown + "'";
    }
    case SqlStatement::Stored::Blob: {
        static constexpr char Hex[] = "0123456789ABCDEF";
        const std::vector<std::uint8_t> bytes = statement.blob(column);
        std::string shown = "x'";
        for (std::size_t i = 0; i < bytes.size() && i < 20; ++i) {
            shown += Hex[bytes[i] >> 4];
            shown += Hex[bytes[i] & 0xF];
        }
        return shown + "'";
    }
    case SqlStatement::Stored::Null:
        break;
    }
    return "NULL";
}

std::string describeKey(const SqlStatement& statement) {
    std::string key;
    for (int column = 0; column < 4; ++column) {
        const std::string value = describeValue(statement, column);
        key.append(column ? ", " : "").append(KeyNames[column]).append(" ").append(value);
    }
    return key;
}

// A text field: text, or nothing outside the key.
bool readText(const SqlStatement& statement, int column, std::size_t size, bool inKey,
              std::string& value) {
    const SqlStatement::Stored stored = statement.stored(column);
    if (stored == SqlStatement::Stored::Null) {
        value.clear();
        return !inKey;
    }
    if (stored != SqlStatement::Stored::Text) {
        return false;
    }
    const std::string_view text = statement.textView(column);
    const std::size_t length = fitUtf8(text, size);
    value.resize(length);
    if (length > 0)
        std::memcpy(value.data(), text.data(), length);
    return true;
}

bool readInteger(const SqlStatement& statement, int column, bool inKey, std::int32_t& value) {
    const SqlStatement::Stored stored = statement.stored(column);
    if (stored == SqlStatement::Stored::Null) {
        value = 0;
        return !inKey;
    }
    if (stored != SqlStatement::Stored::Integer) {
        return false;
    }
    const std::int64_t number = statement.integer(column);
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

} // namespace

bool readStoredRow(const SqlStatement& statement, HolidayRow& row, std::string& damage) {
    const bool whole = readText(statement, 0, CodeSize, true, row.type) &&
                       readInteger(statement, 1, true, row.year) &&
                       readInteger(statement, 2, true, row.month) &&
                       readInteger(statement, 3, true, row.day) &&
                       readText(statement, 4, DescriptionSize, false, row.description) &&
                       readInteger(statement, 5, false, row.fromYear) &&
                       readInteger(statement, 6, false, row.thruYear) &&
                       readText(statement, 7, CodeSize, false, row.recurType) &&
                       readText(statement, 8, CodeSize, false, row.recurParm);
    if (!whole) {
        damage = describeKey(statement);
    }
    return whole;
}

void bindRow(SqlStatement& statement, const HolidayRow& row) {
    statement.bind(1, fitted(row.type, CodeSize))
        .bind(2, std::int64_t{row.year})
        .bind(3, std::int64_t{row.month})
        .bind(4, std::int64_t{row.day})
        .bind(5, fitted(row.description, DescriptionSize))
        .bind(6, std::int64_t{row.fromYear})
        .bind(7, std::int64_t{row.thruYear})
        .bind(8, fitted(row.recurType, CodeSize))
        .bind(9, fitted(row.recurParm, CodeSize));
}

void bindKey(SqlStatement& statement, const HolidayKey& key) {
    statement.bind(1, fitted(key.type, CodeSize))
        .bind(2, std::int64_t{key.year})
        .bind(3, std::int64_t{key.month})
        .bind(4, std::int64_t{key.day});
}

std::uint64_t lockOffset(const HolidayKey& key) {
    // FNV-1a over each value's kind and bytes, the text ended by a zero so that ("ab", "c")
    // and ("a", "bc") differ.
    constexpr std::uint64_t TextKind = 2;
    constexpr std::uint64_t IntegerKind = 1;
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t byte) {
        hash = (hash ^ (byte & 0xFFu)) * 1099511628211ull;
    };
    mix(TextKind);
    for (const char c : fitted(key.type, CodeSize)) {
        mix(static_cast<unsigned char>(c));
    }
    mix(0);
    for (const std::int32_t number : {key.year, key.month, key.day}) {
        mix(IntegerKind);
        const auto value = static_cast<std::uint64_t>(std::int64_t{number});
        for (int shift = 0; shift < 64; shift += 8) {
            mix(value >> shift);
        }
    }
    return hash >> 2; // below 2^62: a valid offset with room for the locked byte
}

} // namespace quorvel
