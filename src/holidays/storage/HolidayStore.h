#pragma once

#include "holidays/storage/HolidayRow.h"
#include "holidays/storage/StoreError.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvel {

// The holiday table "HOLIDAY" of a database directory: the rows in key order, adding and
// erasing a row, a row lock other processes see, and transactions.
//
// Storage: the SQLite file "<directory>/HOLIDAY.db", a WITHOUT ROWID table keyed by TYPE,
// YEAR, MONTH, DAY, so rows are stored and read in key order, kept in WAL mode by its writers.
// Row locks are open-file-description byte locks on "<directory>/HOLIDAY.lck", one byte per row
// at an offset hashed from its key: other processes see them, and the kernel drops them when the
// holder dies. The file may come from anyone: its triggers, views and CHECK constraints never
// run on our statements, and a table that is not a plain stored table is refused before
// anything is written to it.
class HolidayStore : public HolidayRows {
public:
    static constexpr const char* TableName = "HOLIDAY";
    static constexpr const char* FileName = "HOLIDAY.db";

    enum class Access {
        ReadWrite, // the file is put into shared (WAL) mode at the first change
        Read,      // nothing in the folder changes, however the read ends
    };
    enum class Creation { IfMissing, ExistingOnly };

    struct Opening {
        // Null with no error: the table does not exist and was not to be made.
        std::unique_ptr<HolidayStore> store;
        StoreStatus error;
        // The table was missing and making it failed.
        bool creationFailed = false;
    };

    // The file of the table in `directory`.
    static std::string filePath(const std::string& directory);

    // Opens the table of `directory`; ReadWrite with IfMissing makes it when it is not there.
    // The table is checked whole first, so a damaged one is refused, not read in part, and a
    // file that is not a holiday table is left as it is.
    static Opening open(const std::string& directory, Access access, Creation creation);

    ~HolidayStore() override;
    HolidayStore(const HolidayStore&) = delete;
    HolidayStore& operator=(const HolidayStore&) = delete;

    // Every row in key order: one statement in one read transaction. A damaged row ends it.
    StoreStatus forEachRow(const Visitor& visit) override;
    StoreStatus readAll(std::vector<HolidayRow>& rows);

    enum class Insert { Stored, KeyTaken, Failed };
    struct InsertResult {
        Insert outcome;
        StoreStatus error; // Failed
    };
    // A row whose key is stored already is not written: the stored one keeps its description
    // and rule.
    InsertResult insert(const HolidayRow& row);

    enum class Lock { Held, HeldByOther, NotFound, Failed };
    struct LockResult {
        Lock outcome;
        StoreStatus error; // Failed
    };
    // Write-locks the stored row with `key`, releasing another row held before. The lock ends
    // with the row's erasure, unlock() or the store.
    LockResult lock(const HolidayKey& key);
    void unlock();

    enum class Erase { Erased, NotFound, Failed };
    struct EraseResult {
        Erase outcome;
        StoreStatus error; // Failed
    };
    EraseResult erase(const HolidayKey& key);

    // Every insert and erase until commit() is one change: all of them are stored, or none
    // once the transaction ends uncommitted.
    class Transaction {
    public:
        explicit Transaction(HolidayStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Why the transaction could not begin; nothing is held then.
        const StoreStatus& error() const { return m_error; }
        StoreStatus commit();

    private:
        HolidayStore& m_store;
        StoreStatus m_error;
        bool m_open = false;
    };

    const std::string& path() const;
    Access access() const { return m_access; }

private:
    struct Impl;
    HolidayStore(std::unique_ptr<Impl> impl, Access access);
    StoreStatus refuseReadOnly() const;
    StoreStatus readStreaming(const Visitor& visit);
    // Runs a write in its own transaction, or in the open one.
    template <typename Write> StoreStatus write(Write&& change);

    std::unique_ptr<Impl> m_impl;
    Access m_access;
};

} // namespace quorvel
