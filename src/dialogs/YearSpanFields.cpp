#include "dialogs/YearSpanFields.h"

#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

namespace quorvel {

YearSpanFields::YearSpanFields(QWidget* parent, YearRange initial)
    : m_from(new QSpinBox(parent)), m_thru(new QSpinBox(parent)), m_form(new QFormLayout) {
    for (QSpinBox* box : {m_from, m_thru})
        box->setRange(FirstSupportedYear, LastSupportedYear);
    m_from->setValue(initial.first);
    m_thru->setValue(initial.last);
    m_from->setAccessibleName(QStringLiteral("From year"));
    m_thru->setAccessibleName(QStringLiteral("Thru year"));
    m_form->addRow(QStringLiteral("&From year:"), m_from);
    m_form->addRow(QStringLiteral("&Thru year:"), m_thru);
}

YearRange YearSpanFields::years() const {
    const int a = m_from->value(), b = m_thru->value();
    return {std::min(a, b), std::max(a, b)};
}

} // namespace quorvel
