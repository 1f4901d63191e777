#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <span>

namespace quorvel {

class DialogUnits;

// The kinds of template control the program's dialogs use.
enum class ControlKind {
    Static,       // left-aligned text
    StaticCentre, // centred text
    StaticRight,  // right-aligned text
    BlackFrame,   // a placeholder rectangle
    GreyFrame,    // a separator line
    GroupBox,
    RadioButton, // the first of a group starts a new exclusive group
    CheckBox,
    PushButton,
    DefaultPushButton,
    ComboList, // drop-down list; the height is the dropped list's
    Edit,
    EditCentre,
    EditRight,
    VerticalScroll,
};

// One control of a dialog template, in dialog units. Id 0 marks a control nobody addresses.
struct ControlSpec {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;
    bool groupStart = false; // radio buttons: first of its group
};

struct DialogTemplate {
    int width;
    int height;
    std::span<const ControlSpec> controls;
};

// The height a closed drop-down list gets, in dialog units.
inline constexpr int ComboClosedHeight = 12;

// Makes the template's controls as children of `parent`, sized in pixels of `units`, in template
// order (so the tab order follows the template). `custom` may make the control of an id itself
// (return null to take the standard one). Answers the controls by id.
class TemplateControls {
public:
    using Factory = std::function<QWidget*(const ControlSpec&, QWidget* parent)>;

    TemplateControls(QWidget& parent, const DialogTemplate& layout, const DialogUnits& units,
                     const Factory& custom = {});

    QWidget* operator[](int id) const;
    template <typename T> T* get(int id) const { return qobject_cast<T*>((*this)[id]); }
    // The template rectangle of a control in the parent's pixels, also for hidden ones.
    QRect rect(int id) const;
    // Every control by id.
    const std::map<int, QPointer<QWidget>>& all() const { return m_byId; }

private:
    std::map<int, QPointer<QWidget>> m_byId;
    std::map<int, QRect> m_rects;
};

// "&Yes" without its mnemonic marker, for accessible names.
QString withoutMnemonic(const QString& text);

} // namespace quorvel
