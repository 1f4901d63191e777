#pragma once

#include "holidays/rules/YearRange.h"

class QFormLayout;
class QSpinBox;
class QWidget;

namespace quorvel {

// The "From year" and "Thru year" boxes the holiday dialogs share: two spin boxes over the
// supported years in a form of their own, for the dialog to place.
class YearSpanFields {
public:
    YearSpanFields(QWidget* parent, YearRange initial);

    QFormLayout* form() const { return m_form; }
    QSpinBox* fromYear() const { return m_from; }
    QSpinBox* thruYear() const { return m_thru; }
    // Years in either order mean the same span, as in the Mark Holiday dialog.
    YearRange years() const;

private:
    QSpinBox* m_from = nullptr;
    QSpinBox* m_thru = nullptr;
    QFormLayout* m_form = nullptr;
};

} // namespace quorvel
