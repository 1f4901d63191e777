#include "platform/qt/QuietFileDialog.h"

#include "TempDir.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

// The files (not folders) in `dir` that something in this process opened while the watch ran.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& dir) : m_fd(inotify_init1(IN_NONBLOCK)) {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, dir.c_str(), IN_OPEN | IN_ACCESS | IN_CLOSE_NOWRITE);
    }
    ~OpenWatch() {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watching() const { return m_fd >= 0; }
    std::vector<std::string> openedFiles() {
        std::vector<std::string> names;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (!(event->mask & IN_ISDIR) && event->len > 0)
                    names.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

// Shows `dialog` on `dir` until its listing and its icons are in, then closes it.
void browse(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    ASSERT_TRUE(loaded.wait(5000) || loaded.count() > 0);
    for (int i = 0; i < 5; ++i) {
        dialog.grab(); // paints the list: every row asks for its icon and type
        QTest::qWait(50);
    }
    dialog.close();
}

TEST(QuietFileDialog, ListsAFolderWithoutOpeningItsFiles) {
    testing::TempDir dir;
    for (const char* name : {"HOLIDAY.db", "HOLIDAY.db-wal", "notes.ics", "readme", "a.txt"})
        std::ofstream(dir.file(name)) << "SQLite format 3";
    QFileDialog dialog(nullptr, QStringLiteral("Import Holidays"),
                       QString::fromStdString(dir.path().string()));
    makeQuiet(dialog);
    dialog.setViewMode(QFileDialog::Detail); // the type column too
    OpenWatch watch(dir.path().string());
    ASSERT_TRUE(watch.watching());
    browse(dialog);
    const auto* model = dialog.findChild<QFileSystemModel*>();
    EXPECT_EQ(model->rowCount(model->index(QString::fromStdString(dir.path().string()))), 5);
    EXPECT_EQ(watch.openedFiles(), std::vector<std::string>{});
}

} // namespace
} // namespace quorvel
