#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <span>

class QWidget;

namespace quorvel {

class TemplateControls;

// How a dialog asks for help. A member left unset does nothing.
struct DialogHelp {
    // The dialog's topic, from its Help button.
    std::function<void(int contextId)> topic;
    // One control's pop-up, from F1 while it has the focus or a click on it in what's-this mode.
    std::function<void(int contextId, QWidget* control)> popup;
};

// Help from the program's help file: topics open in the browser at their anchors, pop-ups show
// as What's This texts at their controls.
DialogHelp helpFileHelp();

// A control's pop-up context.
struct HelpContext {
    int controlId;
    int contextId;
};

// Binds a dialog's help: its Help button asks for `topicId`; F1 or a what's-this click on any of
// its controls asks for that control's pop-up context, 0 for a control the table leaves out.
// Shift+F1 starts what's-this mode, for desktops that show no question mark in the title bar.
class HelpBinding : public QObject {
public:
    HelpBinding(QWidget& dialog, const TemplateControls& controls, int helpButtonId, int topicId,
                std::span<const HelpContext> popups, DialogHelp help);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DialogHelp m_help;
    std::map<const QObject*, int> m_contexts;
};

} // namespace quorvel
