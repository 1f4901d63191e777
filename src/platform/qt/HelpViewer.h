#pragma once

#include <QPoint>
#include <QString>
#include <QUrl>

class QWidget;

namespace quorvel {

// What stands in for the Windows help viewer: help pages open in the user's web browser and
// control pop-ups appear as What's This texts. Tests install a recorder instead, so no browser
// starts; the installed viewer is not owned.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Answers whether the page could be handed to a browser.
    virtual bool openUrl(const QUrl& url) = 0;
    virtual void showPopup(const QPoint& globalPos, const QString& text, QWidget* control) = 0;
};

// QDesktopServices::openUrl and QWhatsThis::showText.
class DesktopHelpViewer : public HelpViewer {
public:
    bool openUrl(const QUrl& url) override;
    void showPopup(const QPoint& globalPos, const QString& text, QWidget* control) override;
};

// The installed viewer; the desktop one until another is set.
HelpViewer& helpViewer();
// Installs `viewer`; nullptr restores the desktop viewer.
void setHelpViewer(HelpViewer* viewer);

} // namespace quorvel
