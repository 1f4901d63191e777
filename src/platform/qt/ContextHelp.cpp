#include "platform/qt/ContextHelp.h"

#include "platform/qt/DialogTemplate.h"
#include "platform/qt/WinHelp.h"

#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>

namespace quorvel {
namespace {

// Answers the What's This events of the dialog and its mapped controls; an unmapped control's
// event reaches the dialog, which answers with context 0.
class ContextHelpFilter : public QObject {
public:
    ContextHelpFilter(QWidget& dialog, const std::map<QWidget*, int>& contexts)
        : QObject(&dialog), m_dialog(&dialog), m_contexts(contexts) {}

    int contextOf(QWidget* widget) const {
        const auto found = m_contexts.find(widget);
        return found != m_contexts.end() ? found->second : HelpNoTopic;
    }

    // The mapped control holding `widget` (a part of it, such as a list's viewport), or the
    // dialog when there is none.
    QWidget* helpTarget(QWidget* widget) const {
        for (QWidget* w = widget; w && w != m_dialog; w = w->parentWidget())
            if (m_contexts.count(w))
                return w;
        return m_dialog;
    }

    void helpOnFocus() {
        QWidget* target = helpTarget(m_dialog->focusWidget());
        WinHelp(target, help::FileName, help::HelpContextPopup, contextOf(target));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        switch (event->type()) {
        case QEvent::QueryWhatsThis:
            event->setAccepted(contextOf(widget) != HelpNoPopup);
            return true;
        case QEvent::WhatsThis:
            // One click answers one question, also for a control that shows nothing.
            QWhatsThis::leaveWhatsThisMode();
            WinHelp(widget, help::FileName, help::HelpContextPopup, contextOf(widget));
            event->accept();
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_dialog;
    std::map<QWidget*, int> m_contexts;
};

} // namespace

void installContextHelp(QWidget& dialog, const std::map<QWidget*, int>& contexts) {
    auto* filter = new ContextHelpFilter(dialog, contexts);
    dialog.installEventFilter(filter);
    for (const auto& [control, context] : contexts)
        if (control)
            control->installEventFilter(filter);

    if (dialog.isWindow())
        dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
    QObject::connect(f1, &QShortcut::activated, filter, [filter] { filter->helpOnFocus(); });
    auto* whatsThis = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &dialog);
    QObject::connect(whatsThis, &QShortcut::activated, &dialog,
                     [] { QWhatsThis::enterWhatsThisMode(); });
}

std::map<QWidget*, int> contextsOf(const TemplateControls& controls,
                                   std::span<const ControlHelp> table) {
    std::map<QWidget*, int> contexts;
    for (const ControlHelp& entry : table)
        if (QWidget* control = controls[entry.controlId])
            contexts[control] = entry.context;
    return contexts;
}

} // namespace quorvel
