#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::testing {

// Runs body as an ordinary user, so that file permissions bind as they do for a user: as is
// when not root; as root, in a forked child that owns `dir` and has become "nobody". The
// child's failures are printed by the child and fail the calling test.
inline void runUnprivileged(const std::filesystem::path& dir, const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    ASSERT_EQ(chown(dir.c_str(), uid, gid), 0) << dir;
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "fork failed";
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 ||
            setresuid(uid, uid, uid) != 0) {
            std::printf("could not become nobody\n");
            _exit(2);
        }
        if (access(dir.c_str(), W_OK | X_OK) != 0) {
            std::printf("nobody cannot reach %s (a parent folder closed to others?)\n",
                        dir.c_str());
            _exit(2);
        }
        body();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the unprivileged run failed (its messages are above), status " << status;
}

} // namespace quorvel::testing
