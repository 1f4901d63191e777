#include "platform/qt/DialogTemplate.h"

#include "platform/qt/DialogUnits.h"
#include "platform/qt/TemplateStyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace quorvel {
namespace {

QLabel* label(QWidget* parent, const QString& text, Qt::Alignment alignment) {
    auto* widget = new QLabel(text, parent);
    widget->setAlignment(alignment | Qt::AlignTop);
    widget->setTextFormat(Qt::PlainText);
    return widget;
}

QFrame* frame(QWidget* parent, ControlKind kind) {
    auto* widget = new QFrame(parent);
    if (kind == ControlKind::GreyFrame) {
        widget->setFrameShape(QFrame::HLine);
        widget->setFrameShadow(QFrame::Sunken);
    } else {
        widget->setFrameShape(QFrame::Box);
        widget->setFrameShadow(QFrame::Plain);
    }
    return widget;
}

QLineEdit* edit(QWidget* parent, Qt::Alignment alignment) {
    auto* widget = new QLineEdit(parent);
    widget->setAlignment(alignment | Qt::AlignVCenter);
    return widget;
}

QWidget* standardControl(const ControlSpec& spec, QWidget* parent) {
    const QString text = QString::fromUtf8(spec.text ? spec.text : "");
    switch (spec.kind) {
    case ControlKind::Static:
        return label(parent, text, Qt::AlignLeft);
    case ControlKind::StaticCentre:
        return label(parent, text, Qt::AlignHCenter);
    case ControlKind::StaticRight:
        return label(parent, text, Qt::AlignRight);
    case ControlKind::BlackFrame:
    case ControlKind::GreyFrame:
        return frame(parent, spec.kind);
    case ControlKind::GroupBox:
        return new QGroupBox(text, parent);
    case ControlKind::RadioButton:
        return new QRadioButton(text, parent);
    case ControlKind::CheckBox:
        return new QCheckBox(text, parent);
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        button->setDefault(spec.kind == ControlKind::DefaultPushButton);
        return button;
    }
    case ControlKind::ComboList:
        return new QComboBox(parent);
    case ControlKind::Edit:
        return edit(parent, Qt::AlignLeft);
    case ControlKind::EditCentre:
        return edit(parent, Qt::AlignHCenter);
    case ControlKind::EditRight:
        return edit(parent, Qt::AlignRight);
    case ControlKind::VerticalScroll:
        return new QScrollBar(Qt::Vertical, parent);
    }
    return nullptr;
}

} // namespace

QString withoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i; // "&&" is a literal ampersand; "&x" marks x
        }
        plain += text[i];
    }
    return plain;
}

TemplateControls::TemplateControls(QWidget& parent, const DialogTemplate& layout,
                                   const DialogUnits& units, const Factory& custom) {
    QButtonGroup* group = nullptr;
    for (const ControlSpec& spec : layout.controls) {
        QWidget* widget = custom ? custom(spec, &parent) : nullptr;
        if (!widget)
            widget = standardControl(spec, &parent);
        const int height = spec.kind == ControlKind::ComboList ? ComboClosedHeight : spec.height;
        const QRect rect = units.toPixels(spec.x, spec.y, spec.width, height);
        widget->setGeometry(rect);
        if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            if (spec.groupStart || !group)
                group = new QButtonGroup(&parent);
            radio->setAutoExclusive(false); // the group decides, not the shared parent
            group->addButton(radio, spec.id);
        }
        // Template radio buttons are narrow, lists short and group titles sit on the frame;
        // check boxes grow with the zoom.
        if (spec.kind == ControlKind::RadioButton || spec.kind == ControlKind::GroupBox ||
            spec.kind == ControlKind::ComboList || spec.kind == ControlKind::CheckBox)
            widget->setStyle(TemplateStyle::instance());
        if (spec.text && *spec.text)
            widget->setAccessibleName(withoutMnemonic(QString::fromUtf8(spec.text)));
        if (spec.id != 0) {
            m_byId[spec.id] = widget;
            m_rects[spec.id] = rect;
        }
    }
}

QWidget* TemplateControls::operator[](int id) const {
    const auto it = m_byId.find(id);
    return it != m_byId.end() ? it->second.data() : nullptr;
}

QRect TemplateControls::rect(int id) const {
    const auto it = m_rects.find(id);
    return it != m_rects.end() ? it->second : QRect();
}

} // namespace quorvel
