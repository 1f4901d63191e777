#include "app/StatusBar.h"

#include "date/CountCriteria.h"
#include "platform/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace quorvel {
namespace {

const std::array<const char*, IndicatorBitmaps::Count> IndicatorNames{
    "Sunday counted",     "Monday counted",   "Tuesday counted",      "Wednesday counted",
    "Thursday counted",   "Friday counted",   "Saturday counted",     "Earlier date counted",
    "Later date counted", "Holidays counted", "Calculation skip rule"};

QLabel* recessed(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

} // namespace

StatusBar::StatusBar(int dpi, QWidget* parent)
    : QWidget(parent), m_bitmaps(dpi, devicePixelRatio()) {
    setObjectName(QStringLiteral("StatusBar"));
    setFont(DialogUnits::templateFont());
    // The row keeps its natural width inside the bar, which cuts it at its right edge when
    // the frame is narrower: fields are never squeezed onto each other.
    m_strip = new QWidget(this);
    QWidget* strip = m_strip;
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 1, 2, 1);
    row->setSpacing(0);

    m_date = recessed(strip);
    m_date->setAccessibleName(QStringLiteral("Date"));
    m_date->setContentsMargins(3, 0, 3, 0);
    m_date->setFixedWidth(
        QFontMetrics(font()).horizontalAdvance(QStringLiteral("Wed, Sep 29, 2000")) + 10 + 6 +
        2 * m_date->frameWidth());
    row->addWidget(m_date);
    row->addWidget(separator(5));

    auto addLabel = [&](const char* text) {
        QLabel* label = recessed(strip);
        label->setText(QString::fromLatin1(text));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setContentsMargins(2, 0, 2, 0);
        row->addWidget(label);
    };
    auto addIndicator = [&](int i) {
        QLabel* label = recessed(strip);
        label->setAccessibleName(QString::fromLatin1(IndicatorNames[static_cast<std::size_t>(i)]));
        m_indicators[static_cast<std::size_t>(i)] = label;
        row->addWidget(label);
    };
    addLabel("Incl:");
    for (int i = 0; i < 7; ++i)
        addIndicator(i);
    row->addWidget(separator(3));
    for (int i = 7; i < 10; ++i)
        addIndicator(i);
    row->addWidget(separator(3));
    addLabel("Calc:");
    addIndicator(10);
    row->addStretch(1);
    for (int i = 0; i < IndicatorBitmaps::Count; ++i) {
        m_indicators[static_cast<std::size_t>(i)]->setPixmap(m_bitmaps.cell(i, 0));
        m_indicators[static_cast<std::size_t>(i)]->setAccessibleDescription(QStringLiteral("off"));
    }
}

QSize StatusBar::sizeHint() const {
    return m_strip->sizeHint();
}

QSize StatusBar::minimumSizeHint() const {
    return {0, m_strip->sizeHint().height()};
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_strip->setGeometry(0, 0, std::max(width(), m_strip->sizeHint().width()), height());
}

QLabel* StatusBar::separator(int width) {
    auto* gap = new QLabel(m_strip);
    gap->setFixedWidth(width);
    return gap;
}

void StatusBar::setDateText(const QString& text) {
    m_date->setText(text);
    m_date->setAccessibleDescription(text);
    m_date->repaint();
}

QString StatusBar::dateText() const {
    return m_date->text();
}

void StatusBar::showCriteria(const CountCriteria& criteria, std::optional<RollConvention> roll) {
    m_shown = IndicatorBitmaps::cellsFor(criteria, roll.has_value());
    for (int i = 0; i < IndicatorBitmaps::Count; ++i) {
        QLabel* label = m_indicators[static_cast<std::size_t>(i)];
        const int cell = m_shown[static_cast<std::size_t>(i)];
        label->setPixmap(m_bitmaps.cell(i, cell));
        QString state = cell == 1 ? QStringLiteral("on") : QStringLiteral("off");
        if (i == 10 && roll)
            state = QStringLiteral("rolls to a working day: %1")
                        .arg(QString::fromUtf8(rollTitle(*roll)).toLower());
        else if (i == 10 && cell != 0)
            state = cell == 2 ? QStringLiteral("skips Sunday and holidays")
                              : QStringLiteral("skips Saturday, Sunday and holidays");
        if (i == 10)
            label->setToolTip(roll ? QStringLiteral("Calculation rolls to the %1 working day")
                                         .arg(QString::fromUtf8(rollTitle(*roll)).toLower())
                                   : QString());
        label->setAccessibleDescription(state);
        label->repaint();
    }
}

} // namespace quorvel
