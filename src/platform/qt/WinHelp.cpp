#include "platform/qt/WinHelp.h"

#include "platform/MessageBox.h"
#include "platform/qt/HelpViewer.h"
#include "res/HelpTopics.h"

#include <QCursor>
#include <QFile>
#include <QWhatsThis>
#include <QWidget>
#include <string>

namespace quorvel {
namespace {

constexpr const char* HelpCaption = "Help";

bool openTopic(const char* file, int context) {
    const std::string name = file ? file : "";
    const auto found = help::findFile(name, help::programDir());
    if (!found) {
        showMessage("Cannot find the help file " + name +
                        ".\nIt belongs beside the program or in share/quorvel of its installation.",
                    HelpCaption, MbOk | MbIconExclamation);
        return false;
    }
    const QUrl url = helpUrl(*found, context);
    if (helpViewer().openUrl(url))
        return true;
    showMessage("No web browser could be started to show the help file\n" + found->string(),
                HelpCaption, MbOk | MbIconExclamation);
    return false;
}

bool showPopup(QWidget* control, int context) {
    // A question-mark click answers one question, also for a control that shows nothing.
    QWhatsThis::leaveWhatsThisMode();
    if (context == HelpNoPopup)
        return true;
    const HelpTopic* topic = helpTopic(context);
    if (!topic)
        topic = helpTopic(HelpNoTopic);
    QPoint at;
    if (control) {
        const QPoint cursor = control->mapFromGlobal(QCursor::pos());
        at = control->rect().contains(cursor)
                 ? QCursor::pos()
                 : control->mapToGlobal(QPoint(control->width() / 2, control->height()));
    }
    helpViewer().showPopup(at, QString::fromUtf8(topic->popup), control);
    return true;
}

} // namespace

QUrl helpUrl(const std::filesystem::path& path, int context) {
    QUrl url = QUrl::fromLocalFile(QFile::decodeName(path.c_str()));
    const HelpTopic* topic = helpTopic(context);
    url.setFragment(QString::fromUtf8(topic ? topic->anchor : HelpContentsAnchor));
    return url;
}

bool WinHelp(QWidget* window, const char* file, help::Command command, int data) {
    switch (command) {
    case help::HelpContents:
        return openTopic(file, HelpNoTopic);
    case help::HelpContext:
        return openTopic(file, data);
    case help::HelpContextPopup:
        return showPopup(window, data);
    }
    return false;
}

} // namespace quorvel
