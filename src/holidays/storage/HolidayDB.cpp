#include "holidays/storage/HolidayDB.h"

#include "holidays/storage/FieldValue.h"

#include <cstring>

namespace quorvel {
namespace {

std::vector<FieldDesc> holidayFields() {
    return {
        {1, "TYPE", FieldKind::String, 1},         {2, "YEAR", FieldKind::Integer, 4},
        {3, "MONTH", FieldKind::Integer, 4},       {4, "DAY", FieldKind::Integer, 4},
        {5, "DESCRIPTION", FieldKind::String, 40}, {6, "FROMYR", FieldKind::Integer, 4},
        {7, "TOYR", FieldKind::Integer, 4},        {8, "RECURTYPE", FieldKind::String, 1},
        {9, "RECURPARM", FieldKind::String, 1},
    };
}

std::vector<IndexDesc> holidayIndexes() {
    return {{HolidayDB::TableName, true, true, {1, 2, 3, 4}}};
}

template <std::size_t N> void assignText(char (&buffer)[N], const std::string& text) {
    const std::size_t length = fitUtf8(text, N - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

template <std::size_t N> std::string textOf(const char (&buffer)[N]) {
    return std::string(buffer, strnlen(buffer, N));
}

} // namespace

HolidayDB::HolidayDB(DbEnvironment& env, TableAccess access)
    : Table(env, TableName, holidayFields(), holidayIndexes(), access) {
    bindValue(1, type);
    bindValue(2, &year);
    bindValue(3, &month);
    bindValue(4, &day);
    bindValue(5, description);
    bindValue(6, &fromYear);
    bindValue(7, &thruYear);
    bindValue(8, recurType);
    bindValue(9, recurParm);
}

HolidayDB::~HolidayDB() = default;

HolidayRow HolidayDB::currentRow() const {
    return {textOf(type),        year,     month,    day,
            textOf(description), fromYear, thruYear, textOf(recurType),
            textOf(recurParm)};
}

void HolidayDB::setCurrentRow(const HolidayRow& row) {
    assignText(type, row.type);
    year = row.year;
    month = row.month;
    day = row.day;
    assignText(description, row.description);
    fromYear = row.fromYear;
    thruYear = row.thruYear;
    assignText(recurType, row.recurType);
    assignText(recurParm, row.recurParm);
}

DbStatus HolidayDB::firstRow(HolidayRow& row) {
    const DbStatus status = FirstRecord();
    if (status == StatusOk) {
        row = currentRow();
    }
    return status;
}

DbStatus HolidayDB::nextRow(HolidayRow& row) {
    const DbStatus status = NextRecord();
    if (status == StatusOk) {
        row = currentRow();
    }
    return status;
}

} // namespace quorvel
