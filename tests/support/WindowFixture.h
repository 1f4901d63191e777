#pragma once

#include "TempDir.h"
#include "holidays/storage/DbEngine.h"
#include "platform/Clock.h"
#include "platform/XdgPaths.h"

#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace quorvel::testing {

// A widget test's world: a fixed today, a temporary settings store, database directory and
// instance slots. Today defaults to Thursday 4 July 2024.
class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(clock::LocalDate today = {2024, 7, 4}) {
        clock::setTodayOverride(today);
        setenv("QUORVEL_RUNTIME_DIR", m_dir.file("runtime").c_str(), 1);
        xdg::setConfigDirOverride(m_dir.path() / "config");
        m_env.directory = m_dir.file("db");
        std::filesystem::create_directories(m_env.directory);
        DbEngine::openStandardDatabase(m_env);
    }
    ~WindowFixture() override {
        xdg::setConfigDirOverride({});
        clock::setTodayOverride(std::nullopt);
    }

    // Lets queued work (single-shot timers, deferred selections) run.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    TempDir m_dir;
    DbEnvironment m_env;
};

} // namespace quorvel::testing
