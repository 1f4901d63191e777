// What the holiday commands may do to the files of a database folder: the table is only ever
// the folder's own plain file, a refused change leaves every byte as it was, and a reading
// command changes nothing at all.
#include "ForeignSql.h"
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "platform/InstanceSemaphore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorvel::testing {
namespace {

namespace fs = std::filesystem;

// Runs sha256sum through the shell and keeps the first word it prints, the digest. The path stands
// in single quotes, so it must hold none itself. The result is empty if the command cannot be
// started or prints nothing.
std::string sha256(const fs::path& file) {
    std::string digest;
    const std::string command = "sha256sum -- '" + file.string() + "'";
    if (std::FILE* out = popen(command.c_str(), "r")) {
        // Room for 64 hex digits and the terminating zero; the width in %64s keeps the read within
        // it.
        char text[65] = {};
        if (std::fscanf(out, "%64s", text) == 1)
            digest = text;
        pclose(out);
    }
    return digest;
}

// Every entry under `dir` with what it is: a file by the sha256 of its bytes, a link by where
// it points, anything else by its kind.
std::map<std::string, std::string> folderState(const fs::path& dir) {
    // Paths relative to `dir` are the keys, so two states can be compared with ==. An added,
    // removed, renamed or altered file makes them differ; owners, permissions and times are not
    // recorded.
    std::map<std::string, std::string> state;
    std::error_code error;
    // With an error code the iterator does not throw but becomes the end iterator on failure. A
    // folder that cannot be opened thus gives an empty map, and a later error ends the walk early.
    for (auto it = fs::recursive_directory_iterator(dir, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), dir);
        // This looks at the entry itself and does not follow a link, so a link that points nowhere
        // is recorded too. A named pipe falls to "other" and is never opened, which could block.
        const fs::file_status status = it->symlink_status();
        if (fs::is_symlink(status))
            state[relative] = "link to " + fs::read_symlink(it->path()).string();
        else if (fs::is_regular_file(status))
            state[relative] = sha256(it->path());
        else
            state[relative] = fs::is_directory(status) ? "folder" : "other";
    }
    return state;
}

// Keeps the program's home apart from the place where the database folder lies. Only the latter is
// covered by state(), so files the program or a test puts in the home do not count as a change.
class TableFilesCli : public ::testing::Test {
protected:
    TableFilesCli() {
        fs::create_directories(m_place.path() / "db");
        fs::create_directories(m_place.path() / "outside");
    }

    fs::path db() const { return m_place.path() / "db"; }
    fs::path table() const { return db() / "HOLIDAY.db"; }
    fs::path outside() const { return m_place.path() / "outside"; }
    // Covers both db/ and outside/, so a write that went through a link shows as well as one in
    // the database folder.
    std::map<std::string, std::string> state() const { return folderState(m_place.path()); }

    // Adds the database folder to each command, so the table is not looked for in its default
    // place.
    ProcessOutcome run(std::vector<std::string> args) {
        args.push_back("--db-dir");
        args.push_back(db().string());
        return runQuorvel(m_home.path(), std::move(args));
    }
    ProcessOutcome holidays(std::vector<std::string> args) {
        args.insert(args.begin(), "holidays");
        return run(std::move(args));
    }

    // An iCalendar file outside the database folder with one all-day event.
    std::string icsFile() const {
        // Each call writes the same file again. It lies in the home, so calling this after a state
        // was taken does not disturb the comparison.
        std::string path = (m_home.path() / "one.ics").string();
        std::ofstream(path, std::ios::binary)
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//T//EN\r\nBEGIN:VEVENT\r\n"
               "UID:1\r\nDTSTART;VALUE=DATE:20300101\r\nSUMMARY:Imported\r\nEND:VEVENT\r\n"
               "END:VCALENDAR\r\n";
        return path;
    }

    TempDir m_home;
    TempDir m_place; // db/ and a folder beside it
};

// Plants something else where the table or one of SQLite's side files, -wal and -shm, would be.
// Commands that write and one that only reads must both refuse it.
TEST_F(TableFilesCli, ATableFileThatIsNotTheFoldersOwnPlainFileIsRefusedAndNothingIsMade) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& db, const fs::path& outside)> plant;
        const char* refused; // the file named, in the folder
        const char* reason;
    };
    // A relative target is resolved from the link's own folder, so ../outside leads from db/ to
    // the folder beside it. A failed assertion leaves only the lambda; the test itself runs on.
    const auto link = [](const fs::path& target, const fs::path& at) {
        ASSERT_EQ(symlink(target.c_str(), at.c_str()), 0) << at;
    };
    // clang-format off
    const Case cases[] = {
        {"a link to an empty file outside", [&](const fs::path& d, const fs::path& o) { std::ofstream(o / "empty"); link("../outside/empty", d / "HOLIDAY.db"); }, "HOLIDAY.db", "a symbolic link"},
        {"a dangling link", [&](const fs::path& d, const fs::path&) { link("../outside/made", d / "HOLIDAY.db"); }, "HOLIDAY.db", "a symbolic link"},
        {"a linked log", [&](const fs::path& d, const fs::path& o) { std::ofstream(o / "log"); link("../outside/log", d / "HOLIDAY.db-wal"); }, "HOLIDAY.db-wal", "a symbolic link"},
        {"a linked index", [&](const fs::path& d, const fs::path&) { link("../outside/shm", d / "HOLIDAY.db-shm"); }, "HOLIDAY.db-shm", "a symbolic link"},
        {"a folder", [](const fs::path& d, const fs::path&) { fs::create_directory(d / "HOLIDAY.db"); }, "HOLIDAY.db", "not a regular file of this user"},
        {"a named pipe", [](const fs::path& d, const fs::path&) { ASSERT_EQ(mkfifo((d / "HOLIDAY.db").c_str(), 0600), 0); }, "HOLIDAY.db", "not a regular file of this user"},
    };
    // clang-format on
    const std::vector<std::vector<std::string>> commands = {
        {"add", "--date", "2024-12-25"}, {"remove", "--date", "2024-12-25"}, {"defs"}};
    for (const Case& c : cases) {
        // Each case starts from two empty folders, so nothing planted for one is left for the
        // next. Removing a link here does not touch its target.
        fs::remove_all(db());
        fs::remove_all(outside());
        fs::create_directories(db());
        fs::create_directories(outside());
        c.plant(db(), outside());
        const auto before = state();
        for (const auto& command : commands) {
            const ProcessOutcome r = holidays(command);
            EXPECT_EQ(r.status, 1) << c.name << ", " << command[0];
            // The message must name the very file at fault, so a linked log is reported as
            // HOLIDAY.db-wal and not as the table.
            EXPECT_NE(r.err.find((db() / c.refused).string() + ": " + c.reason), std::string::npos)
                << c.name << ", " << command[0] << ": " << r.err;
            EXPECT_EQ(state(), before) << c.name << ", " << command[0];
        }
        // This is the target of the dangling link: creating the table through that link would have
        // made it.
        EXPECT_FALSE(fs::exists(outside() / "made")) << c.name;
    }
}

// As root the file is handed to another user; an ordinary user cannot make one that is not
// theirs, so the case runs only where it can be made.
TEST_F(TableFilesCli, AnotherUsersTableIsRefused) {
    ASSERT_EQ(holidays({"add", "--date", "2024-12-24"}).status, 0);
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a file away";
    // Root can still open this file, so the refusal has to come from looking at the owner and not
    // from a failed open.
    ASSERT_EQ(chown(table().c_str(), 65534, 65534), 0);
    const auto before = state();
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"add", "--date", "2024-12-25"}, {"defs"}}) {
        const ProcessOutcome r = holidays(command);
        EXPECT_EQ(r.status, 1) << command[0];
        EXPECT_NE(r.err.find(table().string() + ": not a regular file of this user"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(state(), before) << command[0];
    }
}

TEST_F(TableFilesCli, ARefusedChangeLeavesEveryByteAsItWas) {
    struct Case {
        const char* name;
        std::string sql; // the file as another program left it; none: an empty file
        std::vector<std::vector<std::string>> commands;
        const char* refusal;
    };
    // SQLite lets text such as 'abc' stand in an INTEGER column, so this row can exist although no
    // date can be made of it. No journal mode is set, so the file keeps the default rollback
    // journal; switching it to write-ahead logging would already change bytes in its header.
    const std::string damaged =
        "CREATE TABLE HOLIDAY (TYPE CHAR(1), YEAR INTEGER, MONTH INTEGER, DAY INTEGER, "
        "DESCRIPTION CHAR(40), FROMYR INTEGER, TOYR INTEGER, RECURTYPE CHAR(1), RECURPARM "
        "CHAR(1), PRIMARY KEY (TYPE, YEAR, MONTH, DAY)); "
        "INSERT INTO HOLIDAY VALUES ('1', 'abc', 6, 1, 'Damaged', 0, 0, '', '');";
    // None of these changes concerns the damaged row; each is refused all the same.
    const std::vector<std::vector<std::string>> changes = {
        {"add", "--date", "2030-01-01"},
        {"remove", "--date", "2024-06-01"},
        {"import", "--ics", icsFile(), "--from", "2030", "--thru", "2030"},
        {"preset", "us-federal", "--from", "2030", "--thru", "2030"}};
    // clang-format off
    const Case cases[] = {
        {"a table in rollback-journal mode with a damaged key", damaged, changes, "Damaged row"},
        {"an empty file", "", {{"remove", "--date", "2024-06-01"}}, "is not a marked holiday"},
        {"another program's database", "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');",
         {{"remove", "--date", "2024-06-01"}}, "is not a marked holiday"},
    };
    // clang-format on
    for (const Case& c : cases) {
        fs::remove_all(db());
        fs::create_directories(db());
        // SQLite takes a file of no bytes for an empty database. A command that made its tables
        // there before finding nothing to remove would change the file and be caught below.
        if (c.sql.empty())
            std::ofstream(table().string(), std::ios::binary);
        else
            ASSERT_EQ(runForeignSql(table().string(), c.sql), "") << c.name;
        const auto before = state();
        for (const auto& command : c.commands) {
            const ProcessOutcome r = holidays(command);
            EXPECT_EQ(r.status, 1) << c.name << ", " << command[0] << ": " << r.err;
            EXPECT_NE(r.err.find(c.refusal), std::string::npos)
                << c.name << ", " << command[0] << ": " << r.err;
            // Compared after each command, so a change is pinned on the command that made it.
            EXPECT_EQ(state(), before) << c.name << ", " << command[0];
        }
    }
}

// A writer that died before its log was checkpointed left committed rows in HOLIDAY.db-wal.
TEST_F(TableFilesCli, ReadingCommandsReadWhatACrashedWriterCommittedAndChangeNothing) {
    ASSERT_EQ(holidays({"add", "--date", "2024-12-24", "--desc", "Stored"}).status, 0);
    fs::create_directories(m_home.path() / "out");
    // A child process plays the writer, because its death can leave the log behind while the test
    // goes on.
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // No test assertions are made in the child, since their failures would not reach the parent.
    // If the insert failed, the missing "Logged" row would show in the output checked at the end.
    if (writer == 0) {
        sqlite3* handle = nullptr;
        sqlite3_open(table().c_str(), &handle);
        sqlite3_exec(handle,
                     "PRAGMA wal_autocheckpoint = 0; INSERT INTO HOLIDAY VALUES ('1', 2024, 12, "
                     "31, 'Logged', 0, 0, '', '')",
                     nullptr, nullptr, nullptr);
        // Leaving this way also keeps the child from running the rest of the test and the
        // fixture's destructor on folders the parent still uses.
        _exit(0); // without closing: the row stays in the log
    }
    ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
    // Without a log left over, the checks below would say nothing about reading from one.
    ASSERT_TRUE(fs::exists(table().string() + "-wal"));
    const auto before = state();

    // The export is written under the home, outside what state() covers, so the file it makes is
    // not taken for a change.
    const std::string exported = (m_home.path() / "out" / "x.ics").string();
    const std::vector<std::vector<std::string>> readers = {
        {"holidays", "defs"},
        {"holidays", "marked", "--from", "2024-12-01", "--to", "2024-12-31"},
        {"holidays", "conflicts"},
        {"holidays", "export", "--ics", exported, "--from", "2024", "--thru", "2024"},
        {"holidays", "import", "--ics", icsFile(), "--dry-run"},
        {"holidays", "preset", "us-federal", "--dry-run"},
        {"count", "--from", "2024-12-30", "--to", "2024-12-31", "--hol", "0"},
        {"calc", "--start", "2024-12-30", "--plus", "1", "--unit", "days", "--hol", "0"},
    };
    for (const auto& command : readers) {
        const ProcessOutcome r = run(command);
        EXPECT_EQ(r.status, 0) << command[0] << " " << command[1] << ": " << r.err;
        // An ordinary SQLite connection may checkpoint the log into the table and delete it on
        // closing. Either would show here, as would a new -shm file.
        EXPECT_EQ(state(), before) << command[0] << " " << command[1];
    }
    // "Stored" was added by the program and "Logged" only by the writer that died, so seeing both
    // lines shows that the log is read along with the table.
    EXPECT_EQ(holidays({"defs"}).out,
              "Stored\tNo\t2024/12/24\t\t\t\t\nLogged\tNo\t2024/12/31\t\t\t\t\n");
    // The 31st is the holiday from the log. With --hol 0 it is not counted, so the count is 0
    // while the plain difference stays 1 Day.
    EXPECT_EQ(run({"count", "--from", "2024-12-30", "--to", "2024-12-31", "--hol", "0"}).out,
              "0\n1 Day\n");
}

TEST_F(TableFilesCli, ReadingATableNoOneWritesMakesNoFileBesideIt) {
    ASSERT_EQ(holidays({"add", "--date", "2024-12-25"}).status, 0);
    const auto before = state();
    // The program's own writer has left no log, so a -wal or -shm file found after this would be
    // the readers' doing.
    ASSERT_FALSE(fs::exists(table().string() + "-wal"));
    // The answer 0 shows that the table was really read: the one day in the span is the marked
    // 25th.
    EXPECT_EQ(run({"count", "--from", "2024-12-24", "--to", "2024-12-25", "--hol", "0"}).out,
              "0\n1 Day\n");
    EXPECT_EQ(holidays({"defs"}).status, 0);
    EXPECT_EQ(state(), before);
}

// Telling what an import or a set would add changes nothing, so a window on the table is no
// reason to refuse it; the change itself is refused.
TEST_F(TableFilesCli, DryRunsAnswerWhileAWindowHoldsItsSlot) {
    ASSERT_EQ(holidays({"add", "--date", "2024-12-24"}).status, 0);
    const std::string runtime = (m_home.path() / "runtime").string();
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // The slot is looked for through the runtime folder, so this process has to name the same one
    // as the runs started under m_home. Otherwise they would not notice it.
    setenv("QUORVEL_RUNTIME_DIR", runtime.c_str(), 1);
    // The slot's name is made from the database folder, the same one that run() passes on. The
    // object lives to the end of the test, so the slot stays taken through all the runs.
    InstanceSemaphore window(InstanceSemaphore::nameFor(db()));
    ASSERT_TRUE(window.tryAcquire());
    const auto before = state();

    const ProcessOutcome import = holidays({"import", "--ics", icsFile(), "--dry-run"});
    EXPECT_EQ(import.status, 0) << import.err;
    EXPECT_NE(import.out.find("would"), std::string::npos) << import.out;
    const ProcessOutcome preset = holidays({"preset", "us-federal", "--dry-run"});
    EXPECT_EQ(preset.status, 0) << preset.err;
    EXPECT_NE(preset.out.find("would be added"), std::string::npos) << preset.out;
    EXPECT_EQ(state(), before);

    // The same preset without --dry-run must fail. This also proves that the slot was in force
    // while the dry runs passed.
    const ProcessOutcome change = holidays({"preset", "us-federal"});
    EXPECT_EQ(change.status, 1);
    // The environment belongs to the whole process, so the variable is taken back before other
    // tests run.
    unsetenv("QUORVEL_RUNTIME_DIR");
}

TEST_F(TableFilesCli, ADescriptionThatIsNotUtf8IsRefusedLikeControlCharacters) {
    // The first three are broken UTF-8: E9 and C3 each announce further bytes that do not follow,
    // and ED A0 80 encodes the surrogate U+D800. The last is valid UTF-8 but holds an escape
    // character, which is why either message is accepted below.
    for (const char* description : {"Caf\xE9", "\xC3", "\xED\xA0\x80 surrogate", "\x1B[31mred"}) {
        const ProcessOutcome r = holidays({"add", "--date", "2024-12-24", "--desc", description});
        EXPECT_EQ(r.status, 1) << description;
        EXPECT_TRUE(r.err.find("A description holds only valid UTF-8 text") != std::string::npos ||
                    r.err.find("A description holds no control characters") != std::string::npos)
            << r.err;
    }
    // The folder must stay empty, so the description has to be checked before a table is created.
    EXPECT_TRUE(fs::is_empty(db()));
}

// Without --db-dir the table is the user's own, wherever the program starts.
TEST(TablePlace, TheTableLivesInTheUsersDataFolderUnlessToldOtherwise) {
    // The steps build on one another: no table at first, then one made by `add` in the default
    // place, then other folders named by the environment or the option.
    const TempDir home;
    const TempDir elsewhere;
    const std::string data = (home.path() / "xdg-data" / "Quorvel" / "HOLIDAY.db").string();
    const auto cli = [&home](std::vector<std::string> args,
                             const std::map<std::string, std::string>& environment = {}) {
        return runQuorvel(home.path(), std::move(args), "", environment);
    };
    EXPECT_EQ(cli({"holidays", "where"}).out, data + "\n");
    EXPECT_FALSE(fs::exists(data)) << "telling where makes nothing";
    // Without a table there are no holidays, so the 25th counts and the answer is 1. The same
    // command gives 0 once the day has been added.
    EXPECT_EQ(cli({"count", "--from", "2024-12-24", "--to", "2024-12-25", "--hol", "0"}).out,
              "1\n1 Day\n");
    EXPECT_FALSE(fs::exists(home.path() / "xdg-data")) << "a reader makes no folder";

    ASSERT_EQ(cli({"holidays", "add", "--date", "2024-12-25"}).status, 0);
    EXPECT_TRUE(fs::is_regular_file(data));
    // The mask covers the read, write and enter bits of owner, group and others, so the folder
    // must be open to its owner alone.
    EXPECT_EQ(fs::status(fs::path(data).parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
    EXPECT_EQ(cli({"count", "--from", "2024-12-24", "--to", "2024-12-25", "--hol", "0"}).out,
              "0\n1 Day\n");

    const std::string shared = elsewhere.path().string();
    EXPECT_EQ(cli({"holidays", "where"}, {{"QUORVEL_DB_DIR", shared}}).out,
              shared + "/HOLIDAY.db\n");
    // The option wins over the environment, so /nowhere must not show in the answer.
    EXPECT_EQ(
        cli({"holidays", "where", "--db-dir", shared + "/team"}, {{"QUORVEL_DB_DIR", "/nowhere"}})
            .out,
        shared + "/team/HOLIDAY.db\n");
    // The shared folder holds no table, so the count is 1 again. The holiday stored in the user's
    // own folder must not be mixed in.
    EXPECT_EQ(cli({"count", "--from", "2024-12-24", "--to", "2024-12-25", "--hol", "0"},
                  {{"QUORVEL_DB_DIR", shared}})
                  .out,
              "1\n1 Day\n");
}

} // namespace
} // namespace quorvel::testing
