#pragma once

// A second process for the table tests: the test program re-runs itself with
// QUORVEL_TABLE_CHILD=<role> and QUORVEL_TABLE_DIR=<directory>; the role then runs before
// GoogleTest starts and the process exits when it is done.
//
// Roles:
//   serve - opens HOLIDAY, prints "ready", then answers each line on standard input with the
//           outcome of the command: "lock Y M D" (held, other, notfound or failed), "erase Y M D"
//           (erased, notfound or failed), "rows" (how many rows are read), "add Y M D" (stored,
//           taken or failed), "touch" (open and close HOLIDAY.db and its -wal and -shm with
//           plain open/close, as other code in a process may; the number of files that could
//           not be opened).
//   add   - opens HOLIDAY and adds rows without end, printing "added <n>" once the insert of
//           row n (year 2000 + n / 12, month n % 12 + 1, day 1) has stored it.

#include "holidays/storage/HolidayStore.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::testing {

namespace child {

// Opens and closes each of the table's files once, through descriptors of its own.
inline int touchFiles(const std::string& directory) {
    int missing = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string path = directory + "/HOLIDAY.db" + suffix;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            ++missing;
            continue;
        }
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(fd, &byte, 1);
        ::close(fd);
    }
    return missing;
}

inline const char* lockWord(HolidayStore::Lock outcome) {
    switch (outcome) {
    case HolidayStore::Lock::Held:
        return "held";
    case HolidayStore::Lock::HeldByOther:
        return "other";
    case HolidayStore::Lock::NotFound:
        return "notfound";
    case HolidayStore::Lock::Failed:
        break;
    }
    return "failed";
}

inline std::string answer(HolidayStore& store, const std::string& directory,
                          const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    HolidayRow row;
    words >> row.year >> row.month >> row.day;
    if (command == "lock")
        return lockWord(store.lock(keyOf(row)).outcome);
    if (command == "erase") {
        const HolidayStore::Erase erased = store.erase(keyOf(row)).outcome;
        return erased == HolidayStore::Erase::Erased     ? "erased"
               : erased == HolidayStore::Erase::NotFound ? "notfound"
                                                         : "failed";
    }
    if (command == "rows") {
        std::vector<HolidayRow> rows;
        return store.readAll(rows) ? "failed" : std::to_string(rows.size());
    }
    if (command == "add") {
        row.description = "Added";
        const HolidayStore::Insert added = store.insert(row).outcome;
        return added == HolidayStore::Insert::Stored     ? "stored"
               : added == HolidayStore::Insert::KeyTaken ? "taken"
                                                         : "failed";
    }
    if (command == "touch")
        return std::to_string(touchFiles(directory));
    return "unknown";
}

inline void serve(HolidayStore& store, const std::string& directory) {
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line))
        std::cout << answer(store, directory, line) << std::endl;
}

inline void addForever(HolidayStore& store) {
    for (int n = 0;; ++n) {
        HolidayRow row;
        row.year = 2000 + n / 12;
        row.month = n % 12 + 1;
        row.day = 1;
        row.description = "Row " + std::to_string(n);
        const HolidayStore::InsertResult added = store.insert(row);
        if (added.outcome != HolidayStore::Insert::Stored) {
            std::cout << "failed " << (added.error ? added.error->text : "taken") << std::endl;
            return;
        }
        std::cout << "added " << n << std::endl;
    }
}

inline int run(const std::string& role, const char* directory) {
    HolidayStore::Opening opened =
        HolidayStore::open(directory ? directory : ".", HolidayStore::Access::ReadWrite,
                           HolidayStore::Creation::IfMissing);
    if (!opened.store) {
        // With the engine's own failure, so a failing test shows why.
        std::cout << "failed " << (opened.error ? storeErrorLine(*opened.error) : "") << std::endl;
        return 5;
    }
    if (role == "serve")
        serve(*opened.store, directory ? directory : ".");
    else if (role == "add")
        addForever(*opened.store);
    else
        return 4;
    return 0;
}

inline bool runIfAsked() {
    if (const char* role = std::getenv("QUORVEL_TABLE_CHILD")) {
        std::_Exit(run(role, std::getenv("QUORVEL_TABLE_DIR")));
    }
    return false;
}

} // namespace child

// Runs before main() in the child; false (and nothing done) in the test program itself.
inline const bool tableChildDispatched = child::runIfAsked();

// The test program re-run as a child in `role`, talking over pipes to its standard streams.
class TableChild {
public:
    TableChild(const std::string& role, const std::string& directory) {
        int toChild[2];
        int fromChild[2];
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
            return;
        }
        m_pid = fork();
        if (m_pid == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            setenv("QUORVEL_TABLE_CHILD", role.c_str(), 1);
            setenv("QUORVEL_TABLE_DIR", directory.c_str(), 1);
            execl("/proc/self/exe", "holidays_tests", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
    }
    ~TableChild() {
        kill();
        if (m_in >= 0) {
            close(m_in);
        }
        if (m_out >= 0) {
            close(m_out);
        }
    }
    TableChild(const TableChild&) = delete;
    TableChild& operator=(const TableChild&) = delete;

    bool started() const { return m_pid > 0; }

    // The reply to `line`: the child's next line of output.
    std::string ask(const std::string& line) {
        const std::string text = line + "\n";
        if (write(m_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return "<write failed>";
        }
        return readLine();
    }

    // The next line the child printed; "" at its end of output or after 30 s of silence.
    std::string readLine() {
        for (;;) {
            if (const auto end = m_buffer.find('\n'); end != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                return line;
            }
            pollfd ready{m_out, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) {
                return {};
            }
            char chunk[4096];
            const ssize_t got = read(m_out, chunk, sizeof chunk);
            if (got <= 0) {
                return {};
            }
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // SIGKILL: the child gets no chance to release or finish anything.
    void kill() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

} // namespace quorvel::testing
