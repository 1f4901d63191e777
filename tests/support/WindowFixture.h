#pragma once

#include "TempDir.h"
#include "holidays/storage/HolidayStore.h"
#include "platform/Clock.h"
#include "platform/XdgPaths.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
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
        m_dbDir = m_dir.file("db");
        std::filesystem::create_directories(m_dbDir);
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

    // The holiday table of the database directory, made when missing.
    std::unique_ptr<HolidayStore> openTable() const {
        HolidayStore::Opening opened = HolidayStore::open(m_dbDir, HolidayStore::Access::ReadWrite,
                                                          HolidayStore::Creation::IfMissing);
        EXPECT_TRUE(opened.store) << (opened.error ? storeErrorLine(*opened.error) : "");
        return std::move(opened.store);
    }

    TempDir m_dir;
    std::string m_dbDir;
};

} // namespace quorvel::testing
