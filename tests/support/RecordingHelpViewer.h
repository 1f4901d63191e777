#pragma once

#include "platform/HelpFiles.h"
#include "platform/qt/HelpViewer.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace quorvel::testing {

// Takes the help viewer's place for its lifetime: records the pages opened and the pop-ups
// shown instead of starting a browser. Pages are refused when told to.
class RecordingHelpViewer : public HelpViewer {
public:
    struct Popup {
        QString text;
        QPointer<QWidget> control;
    };

    RecordingHelpViewer() { setHelpViewer(this); }
    ~RecordingHelpViewer() override { setHelpViewer(nullptr); }
    RecordingHelpViewer(const RecordingHelpViewer&) = delete;
    RecordingHelpViewer& operator=(const RecordingHelpViewer&) = delete;

    void refusePages() { m_refuse = true; }

    bool openUrl(const QUrl& url) override {
        m_urls.push_back(url);
        return !m_refuse;
    }
    void showPopup(const QPoint&, const QString& text, QWidget* control) override {
        m_popups.push_back({text, control});
    }

    const std::vector<QUrl>& urls() const { return m_urls; }
    const std::vector<Popup>& popups() const { return m_popups; }
    void clear() {
        m_urls.clear();
        m_popups.clear();
    }

private:
    bool m_refuse = false;
    std::vector<QUrl> m_urls;
    std::vector<Popup> m_popups;
};

// For its lifetime the help layer looks for help files beside the program the tests run for
// (QUORVEL_BINARY, set by ctest), where the build puts them.
class HelpBesideProgram {
public:
    HelpBesideProgram() {
        const char* binary = std::getenv("QUORVEL_BINARY");
        EXPECT_TRUE(binary) << "QUORVEL_BINARY is not set";
        m_dir = std::filesystem::path(binary ? binary : "").parent_path();
        help::setProgramDirOverride(m_dir);
    }
    ~HelpBesideProgram() { help::setProgramDirOverride({}); }
    HelpBesideProgram(const HelpBesideProgram&) = delete;
    HelpBesideProgram& operator=(const HelpBesideProgram&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

} // namespace quorvel::testing
