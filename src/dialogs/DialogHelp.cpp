#include "dialogs/DialogHelp.h"

#include "platform/qt/DialogTemplate.h"
#include "platform/qt/WinHelp.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>

namespace quorvel {

DialogHelp helpFileHelp() {
    return {[](int contextId) { WinHelp(nullptr, help::FileName, help::HelpContext, contextId); },
            [](int contextId, QWidget* control) {
                WinHelp(control, help::FileName, help::HelpContextPopup, contextId);
            }};
}

HelpBinding::HelpBinding(QWidget& dialog, const TemplateControls& controls, int helpButtonId,
                         int topicId, std::span<const HelpContext> popups, DialogHelp help)
    : QObject(&dialog), m_help(std::move(help)) {
    for (const HelpContext& entry : popups)
        if (const QWidget* control = controls[entry.controlId])
            m_contexts[control] = entry.contextId;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->installEventFilter(this);
    auto* whatsThis = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), &dialog);
    connect(whatsThis, &QShortcut::activated, this, [] { QWhatsThis::enterWhatsThisMode(); });
    if (auto* button = controls.get<QAbstractButton>(helpButtonId))
        connect(button, &QAbstractButton::clicked, this, [this, topicId] {
            if (m_help.topic)
                m_help.topic(topicId);
        });
}

bool HelpBinding::eventFilter(QObject* watched, QEvent* event) {
    const bool f1 = event->type() == QEvent::KeyPress &&
                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
                    static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
    if (event->type() == QEvent::QueryWhatsThis) {
        event->accept(); // every control answers in what's-this mode
        return true;
    }
    if (!f1 && event->type() != QEvent::WhatsThis)
        return false;
    const auto it = m_contexts.find(watched);
    if (m_help.popup)
        m_help.popup(it != m_contexts.end() ? it->second : 0, static_cast<QWidget*>(watched));
    event->accept();
    return true;
}

} // namespace quorvel
