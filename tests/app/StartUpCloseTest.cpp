// A window closed while start-up still runs: the real program on a real X server, closed the
// way a window manager closes it (WM_DELETE_WINDOW).
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/prctl.h>
#include <thread>

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// The few Xlib calls the close needs, taken from the library at run time so that the test
// builds without the X11 headers.
class XClient {
public:
    XClient() : m_lib(dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL)) {
        if (!m_lib)
            return;
        m_open = sym<OpenFn>("XOpenDisplay");
        m_close = sym<CloseFn>("XCloseDisplay");
        m_root = sym<RootFn>("XDefaultRootWindow");
        m_tree = sym<TreeFn>("XQueryTree");
        m_name = sym<NameFn>("XFetchName");
        m_free = sym<FreeFn>("XFree");
        m_atom = sym<AtomFn>("XInternAtom");
        m_send = sym<SendFn>("XSendEvent");
        m_flush = sym<FlushFn>("XFlush");
        m_onError = sym<OnErrorFn>("XSetErrorHandler");
    }
    ~XClient() {
        if (m_display)
            m_close(m_display);
        if (m_lib)
            dlclose(m_lib);
    }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool loaded() const {
        return m_open && m_close && m_root && m_tree && m_name && m_free && m_atom && m_send &&
               m_flush && m_onError;
    }
    bool connect(const std::string& display) {
        // A window listed by the tree may be gone before its name is asked for; Xlib's own
        // handler would then end the whole test process.
        m_onError([](void*, void*) { return 0; });
        m_display = m_open(display.c_str());
        return m_display != nullptr;
    }

    // A top-level window titled `title`, if one exists now.
    std::optional<unsigned long> findWindow(const char* title) {
        unsigned long root = 0;
        unsigned long parent = 0;
        unsigned long* children = nullptr;
        unsigned count = 0;
        if (!m_tree(m_display, m_root(m_display), &root, &parent, &children, &count))
            return std::nullopt;
        std::optional<unsigned long> found;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            if (m_name(m_display, children[i], &name) && name) {
                if (std::strcmp(name, title) == 0)
                    found = children[i];
                m_free(name);
            }
        }
        if (children)
            m_free(children);
        return found;
    }

    // What a window manager sends when the user presses the close box.
    void requestClose(unsigned long window) {
        ClientMessage event{};
        event.type = 33; // ClientMessage
        event.window = window;
        event.messageType = m_atom(m_display, "WM_PROTOCOLS", 0);
        event.format = 32;
        event.data[0] = static_cast<long>(m_atom(m_display, "WM_DELETE_WINDOW", 0));
        event.data[1] = 0; // CurrentTime
        m_send(m_display, window, 0, 0, &event);
        m_flush(m_display);
    }

private:
    // Xlib's XClientMessageEvent inside its XEvent union (24 longs).
    struct ClientMessage {
        int type;
        unsigned long serial;
        int sendEvent;
        void* display;
        unsigned long window;
        unsigned long messageType;
        int format;
        long data[5];
        long pad[12];
    };
    using OpenFn = void* (*)(const char*);
    using CloseFn = int (*)(void*);
    using RootFn = unsigned long (*)(void*);
    using TreeFn = int (*)(void*, unsigned long, unsigned long*, unsigned long*, unsigned long**,
                           unsigned*);
    using NameFn = int (*)(void*, unsigned long, char**);
    using FreeFn = int (*)(void*);
    using AtomFn = unsigned long (*)(void*, const char*, int);
    using SendFn = int (*)(void*, unsigned long, int, long, void*);
    using FlushFn = int (*)(void*);
    using ErrorFn = int (*)(void*, void*);
    using OnErrorFn = ErrorFn (*)(ErrorFn);

    template <typename Fn> Fn sym(const char* name) {
        return reinterpret_cast<Fn>(dlsym(m_lib, name));
    }

    void* m_lib;
    void* m_display = nullptr;
    OpenFn m_open = nullptr;
    CloseFn m_close = nullptr;
    RootFn m_root = nullptr;
    TreeFn m_tree = nullptr;
    NameFn m_name = nullptr;
    FreeFn m_free = nullptr;
    AtomFn m_atom = nullptr;
    SendFn m_send = nullptr;
    FlushFn m_flush = nullptr;
    OnErrorFn m_onError = nullptr;
};

// A private X server on the first free display; it goes with the object.
class Xvfb {
public:
    Xvfb() {
        const std::filesystem::path binary = findOnPath("Xvfb");
        int fds[2];
        if (binary.empty() || pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            // Never outlive the test, nor hold its output open: ctest waits for that to close.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int quiet = open("/dev/null", O_WRONLY); // it reports every display it tries
            if (quiet >= 0) {
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[32] = {};
        const ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (n > 1) {
            number[n - 1] = '\0'; // the number ends in a newline
            m_display = std::string(":").append(number);
        }
    }
    ~Xvfb() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// Waits up to `limit` for the program to end; its exit status, or nothing while it runs.
std::optional<int> exitWithin(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

TEST(StartUpClose, AWindowClosedDuringTheSplashEndsTheProcess) {
    Xvfb server;
    XClient x;
    if (server.display().empty() || !x.loaded())
        GTEST_SKIP() << "needs Xvfb and libX11";
    ASSERT_TRUE(x.connect(server.display()));
    TempDir home;
    std::filesystem::create_directories(home.path() / "db");
    std::filesystem::create_directories(home.path() / "runtime");
    std::filesystem::permissions(home.path() / "runtime", std::filesystem::perms::owner_all);
    ASSERT_EQ(runQuorvel(home.path(), {"settings", "set", "options.prompt-close", "off"}).status,
              0);

    // A splash held for ten minutes: only the close can end this start-up soon.
    const StartedQuorvel window =
        startQuorvel(home.path(), {"--db-dir", (home.path() / "db").string()}, "",
                     {{"DISPLAY", server.display()},
                      {"QT_QPA_PLATFORM", "xcb"},
                      {"QUORVEL_SPLASH_MS", "600000"},
                      {"QUORVEL_MESSAGES", "console"}});
    ASSERT_GT(window.pid, 0);
    std::optional<unsigned long> frame;
    for (auto until = std::chrono::steady_clock::now() + 60s;
         !frame && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(50ms))
        frame = x.findWindow("Quorvel v2.5");
    if (!frame) {
        kill(window.pid, SIGKILL);
        waitpid(window.pid, nullptr, 0);
        FAIL() << "the window never appeared: " << slurp(window.errFile);
    }
    std::this_thread::sleep_for(300ms); // the splash hold is running
    // Asked again each second, at the window of that name then: a close sent to a window the
    // toolkit has just replaced would be lost, and the test would then blame the program.
    std::optional<int> status;
    for (int tries = 0; tries < 30 && !status; ++tries) {
        if (const std::optional<unsigned long> now = x.findWindow("Quorvel v2.5"))
            frame = now;
        x.requestClose(*frame);
        status = exitWithin(window.pid, 1s);
    }
    if (!status) {
        kill(window.pid, SIGKILL);
        waitpid(window.pid, nullptr, 0);
    }
    ASSERT_TRUE(status) << "the process stayed after its window was closed";
    EXPECT_EQ(*status, 0) << slurp(window.errFile);
}

} // namespace
} // namespace quorvel::testing
