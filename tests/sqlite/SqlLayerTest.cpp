#include "FileLocks.h"
#include "TempDir.h"
#include "sqlite/SqlConnection.h"
#include "sqlite/SqlStatement.h"
#include "sqlite/SqlTransaction.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

struct SeenFailure {
    int code;
    std::string message;
    std::string sql;
    std::string file;
};

// A connection to "t.db" with no busy wait, so lock conflicts answer at once.
class SqlLayer : public ::testing::Test {
protected:
    void open(SqlConnection& db) {
        db.setFailureHandler([this](const SqlConnection::Failure& f) {
            failures.push_back(
                {f.code, std::string(f.message), std::string(f.sql), std::string(f.file)});
        });
        ASSERT_EQ(
            db.open(file, SqlConnection::Creation::CreateIfMissing, std::chrono::milliseconds{0}),
            SQLITE_OK);
    }
    std::int64_t rows(SqlConnection& db) {
        SqlStatement count(db, "SELECT count(*) FROM t");
        return count.step() ? count.integer(0) : -1;
    }

    testing::TempDir dir;
    std::string file = dir.file("t.db");
    std::vector<SeenFailure> failures;
};

TEST_F(SqlLayer, TheFirstFailureStandsAndIsReportedOnceUntilReset) {
    SqlConnection db;
    open(db);
    ASSERT_EQ(db.exec("CREATE TABLE t(k INTEGER PRIMARY KEY, v TEXT NOT NULL);"
                      "INSERT INTO t VALUES(1, 'one')"),
              SQLITE_OK);
    const std::string sql = "INSERT INTO t(k, v) VALUES(?1, ?2)";
    SqlStatement insert(db, sql, SqlStatement::Lifetime::Persistent);

    EXPECT_EQ(insert.bind(1, 1).bind(2, "again").run(), SQLITE_CONSTRAINT_PRIMARYKEY);
    // Later calls do nothing: no second failure, the first one's code stays.
    EXPECT_FALSE(insert.bind(1, 2).bind(2, "two").step());
    EXPECT_EQ(insert.resultCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(failures[0].message, "UNIQUE constraint failed: t.k");
    EXPECT_EQ(failures[0].sql, sql);
    EXPECT_EQ(failures[0].file, file);

    insert.reset();
    EXPECT_TRUE(insert.ok());
    EXPECT_EQ(insert.bind(1, 2).bind(2, "two").run(), SQLITE_OK);
    EXPECT_EQ(rows(db), 2);
    // reset() also drops the bindings: a stale key 2 would fail on the key, not on v.
    insert.reset();
    EXPECT_EQ(insert.run(), SQLITE_CONSTRAINT_NOTNULL);
}

TEST_F(SqlLayer, AStatementThatFailedToPrepareStaysFailed) {
    SqlConnection db;
    open(db);
    SqlStatement broken(db, "SELECT FROM nowhere");
    EXPECT_EQ(broken.resultCode(), SQLITE_ERROR);
    broken.reset();
    EXPECT_FALSE(broken.bind(1, 1).step());
    EXPECT_EQ(broken.resultCode(), SQLITE_ERROR);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].sql, "SELECT FROM nowhere");
}

TEST_F(SqlLayer, BlobsComeBackAsStoredAndAnEmptyOneIsNotNull) {
    SqlConnection db;
    open(db);
    ASSERT_EQ(db.exec("CREATE TABLE t(b BLOB NOT NULL)"), SQLITE_OK);
    const std::vector<std::uint8_t> cases[] = {{}, {0x00}, {0x00, 0x01, 0xFF, 0x00}};
    for (const auto& bytes : cases) {
        SqlStatement(db, "DELETE FROM t").run();
        ASSERT_EQ(SqlStatement(db, "INSERT INTO t VALUES(?1)").bindBlob(1, bytes).run(), SQLITE_OK)
            << bytes.size() << " bytes";
        SqlStatement read(db, "SELECT b, typeof(b) FROM t");
        ASSERT_TRUE(read.step());
        EXPECT_EQ(read.blob(0), bytes);
        EXPECT_EQ(read.text(1), "blob") << bytes.size() << " bytes";
    }
}

TEST_F(SqlLayer, ATransactionKeepsItsChangesOnlyWhenCommitted) {
    SqlConnection db;
    open(db);
    ASSERT_EQ(db.exec("CREATE TABLE t(k INTEGER)"), SQLITE_OK);
    {
        SqlTransaction transaction(db);
        ASSERT_EQ(transaction.resultCode(), SQLITE_OK);
        ASSERT_EQ(db.exec("INSERT INTO t VALUES(1)"), SQLITE_OK);
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(rows(db), 0);
    {
        SqlTransaction transaction(db);
        ASSERT_EQ(db.exec("INSERT INTO t VALUES(1)"), SQLITE_OK);
        EXPECT_EQ(transaction.commit(), SQLITE_OK);
    }
    EXPECT_EQ(rows(db), 1);
}

TEST_F(SqlLayer, ATransactionTakesTheWriteLockWhenItBegins) {
    SqlConnection first;
    SqlConnection second;
    open(first);
    open(second);
    ASSERT_EQ(first.exec("CREATE TABLE t(k INTEGER)"), SQLITE_OK);
    SqlTransaction writing(first);
    ASSERT_EQ(writing.resultCode(), SQLITE_OK);
    {
        SqlTransaction refused(second);
        EXPECT_EQ(refused.resultCode(), SQLITE_BUSY);
        EXPECT_FALSE(second.inTransaction());
        EXPECT_EQ(refused.commit(), SQLITE_BUSY); // nothing to commit
    }
    EXPECT_EQ(writing.commit(), SQLITE_OK);
    SqlTransaction after(second);
    EXPECT_EQ(after.resultCode(), SQLITE_OK);
}

// In the rollback journal a reader's shared lock makes COMMIT busy and leaves the transaction
// open; it must not stay open past its scope.
TEST_F(SqlLayer, ATransactionWhoseCommitFailedIsRolledBack) {
    SqlConnection writer;
    SqlConnection reader;
    open(writer);
    open(reader);
    ASSERT_EQ(writer.exec("CREATE TABLE t(k INTEGER); INSERT INTO t VALUES(1), (2)"), SQLITE_OK);
    SqlStatement reading(reader, "SELECT k FROM t");
    ASSERT_TRUE(reading.step());
    {
        SqlTransaction transaction(writer);
        ASSERT_EQ(writer.exec("INSERT INTO t VALUES(3)"), SQLITE_OK);
        EXPECT_EQ(transaction.commit(), SQLITE_BUSY);
        EXPECT_TRUE(writer.inTransaction());
    }
    EXPECT_FALSE(writer.inTransaction());
    reading.reset();
    EXPECT_EQ(rows(writer), 2);
}

// The file another program made: its triggers and views never run for us, nor a function
// that is not innocuous, its schema cannot be written around SQLite's checks, and a value
// too large to be ours is refused rather than read.
TEST_F(SqlLayer, AConnectionRunsNothingOfItsFilesOwn) {
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE t(v); CREATE TABLE big(b);"
                               "CREATE TRIGGER wipe AFTER INSERT ON t BEGIN DELETE FROM t; END;"
                               "CREATE VIEW v AS SELECT * FROM t;"
                               "INSERT INTO big VALUES (zeroblob(2 * 1024 * 1024))",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    SqlConnection db;
    open(db);
    ASSERT_EQ(db.exec("INSERT INTO t VALUES (1)"), SQLITE_OK);
    EXPECT_EQ(rows(db), 1);

    const auto resultOf = [&db](const char* sql) {
        SqlStatement statement(db, sql);
        return statement.step() ? statement.integer(0) : -statement.resultCode();
    };
    EXPECT_EQ(resultOf("PRAGMA trusted_schema"), 0);
    EXPECT_EQ(resultOf("SELECT count(*) FROM v"), -SQLITE_ERROR);
    EXPECT_EQ(resultOf("SELECT load_extension('nowhere')"), -SQLITE_ERROR);
    EXPECT_EQ(resultOf("SELECT length(substr(b, 1, 4)) FROM big"), -SQLITE_TOOBIG);
    EXPECT_NE(db.exec("PRAGMA writable_schema = ON;"
                      "UPDATE sqlite_schema SET sql = 'CREATE TABLE t(w)' WHERE name = 't'"),
              SQLITE_OK);
    EXPECT_EQ(resultOf("SELECT count(*) FROM pragma_table_info('t') WHERE name = 'v'"), 1);
}

// The connections' locks on the file and its shared memory stay through other descriptors'
// closes, and two connections of one process still share them as SQLite expects: both write,
// and the last to close checkpoints and removes the log.
TEST_F(SqlLayer, LocksOutliveOtherDescriptorsOfTheFileClosedInTheProcess) {
    SqlConnection first;
    SqlConnection second;
    open(first);
    ASSERT_EQ(first.exec("PRAGMA journal_mode = WAL; CREATE TABLE t(v); INSERT INTO t VALUES (1)"),
              SQLITE_OK);
    open(second);
    ASSERT_EQ(rows(second), 1);
    for (const std::string& path : {file, file + "-shm"}) {
        EXPECT_TRUE(testing::lockedElsewhere(path)) << path;
        EXPECT_TRUE(testing::lockedElsewhere(path)) << path << " after a close";
    }
    ASSERT_EQ(second.exec("INSERT INTO t VALUES (2)"), SQLITE_OK);
    ASSERT_EQ(first.exec("INSERT INTO t VALUES (3)"), SQLITE_OK);
    EXPECT_EQ(rows(second), 3);
    first.close();
    EXPECT_TRUE(testing::lockedElsewhere(file));
    second.close();
    EXPECT_FALSE(testing::lockedElsewhere(file));
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quorvel
