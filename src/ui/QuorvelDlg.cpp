#include "ui/QuorvelDlg.h"

#include "date/ActualText.h"
#include "date/CountableDays.h"
#include "date/UnitNames.h"
#include "dialogs/SettingsWriteBox.h"
#include "dialogs/TipsDlg.h"
#include "holidays/marking/HolidayCommands.h"
#include "holidays/storage/HolidayDB.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogUnits.h"
#include "res/StringTable.h"
#include "settings/TipsSettings.h"
#include "settings/WindowSelsSettings.h"
#include "ui/EscapeEdit.h"
#include "ui/MyHint.h"
#include "ui/QuorvelTemplate.h"
#include "ui/RepeatButton.h"
#include "ui/StatusSink.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdio>

namespace quorvel {
namespace {

TDate clockToday() {
    const clock::LocalDate d = clock::today();
    return TDate(d.day, d.month, d.year);
}

// A side's controls differ from the left side's by 10, but for the week numbers 130 and 131.
int sideId(Side side, int leftId) {
    if (side == Side::Left)
        return leftId;
    return leftId == IdLeftWeek ? IdRightWeek : rightOf(leftId);
}

} // namespace

std::unique_ptr<QuorvelDlg> QuorvelDlg::create(CountingSemaphore* semaphore, DbEnvironment& env,
                                               std::string& failure) {
    std::unique_ptr<HolidayDB> db;
    try {
        db = std::make_unique<HolidayDB>(env);
    } catch (const PXException& e) {
        showMessage(e.text, "BDE Error", MbIconStop);
        failure = "Unable to open HolidayDB";
        return nullptr;
    } catch (...) {
        showMessage("Unknown exception in HolidayDB", "BDE Error", MbIconStop);
        failure = "Unable to open HolidayDB - 2";
        return nullptr;
    }
    return std::unique_ptr<QuorvelDlg>(new QuorvelDlg(semaphore, std::move(db)));
}

QuorvelDlg::QuorvelDlg(CountingSemaphore* semaphore, std::unique_ptr<HolidayDB> db)
    : m_semaphore(semaphore), m_db(std::move(db)), m_palette(CalendarPalette::fromApplication()),
      m_today(clockToday()) {
    setObjectName(QStringLiteral("QuorvelDlg"));
    setAccessibleName(QStringLiteral("Quorvel"));
    setFont(DialogUnits::templateFont());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    buildControls();
    m_busyTimer.setInterval(BusyTimerMs);
    connect(&m_busyTimer, &QTimer::timeout, this, &QuorvelDlg::busyTimerTick);
    m_dialogHelp = helpFileHelp();
    m_holidayCommands = std::make_unique<HolidayCommands>(*this, *m_db, m_holidays, m_semaphore);
    m_hintTimer.setInterval(HintTimerMs);
    connect(&m_hintTimer, &QTimer::timeout, this, &QuorvelDlg::hintTimerTick);
}

QuorvelDlg::~QuorvelDlg() {
    KillHint();
    m_db.reset(); // closing reports its own failures
}

void QuorvelDlg::buildControls() {
    const DialogUnits units(font());
    const DialogTemplate& layout = quorvelTemplate();
    m_templateSize = QSize(units.toPixelsX(layout.width), units.toPixelsY(layout.height));
    setFixedSize(m_templateSize);

    auto custom = [](const ControlSpec& spec, QWidget* parent) -> QWidget* {
        switch (spec.id) {
        case IdLeftPrev:
        case IdLeftNext:
        case IdRightPrev:
        case IdRightNext:
            return new RepeatButton(QString::fromUtf8(spec.text), parent);
        case IdLeftYear:
        case IdRightYear:
            return new EscapeEdit(4, parent);
        case IdLeftDayOfYear:
        case IdRightDayOfYear:
            return new EscapeEdit(3, parent);
        case IdAmount:
            return new EscapeEdit(6, parent);
        default:
            return nullptr;
        }
    };
    m_controls = std::make_unique<TemplateControls>(*this, layout, units, custom);
    const TemplateControls& c = *m_controls;

    // Edits of the template keep their alignment; the custom ones get theirs here.
    c.get<QLineEdit>(IdAmount)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int id : {IdLeftYear, IdRightYear})
        c.get<QLineEdit>(id)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int id : {IdLeftDayOfYear, IdRightDayOfYear})
        c.get<QLineEdit>(id)->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    m_compactRect = c.rect(IdCompactFrame);
    c[IdCompactFrame]->hide();
    m_startLeft = c.get<QRadioButton>(IdStartLeft);
    m_startRight = c.get<QRadioButton>(IdStartRight);
    m_plus = c.get<QRadioButton>(IdPlus);
    m_minus = c.get<QRadioButton>(IdMinus);
    m_unit = c.get<QComboBox>(IdUnit);
    m_amount = c.get<EscapeEdit>(IdAmount);
    m_calculate = c.get<QPushButton>(IdCalculate);
    m_actualUnit = c.get<QComboBox>(IdActualUnit);
    m_countable = c.get<QLabel>(IdCountable);
    m_actual = c.get<QLabel>(IdActual);

    m_unit->setAccessibleName(QStringLiteral("Unit"));
    m_amount->setAccessibleName(QStringLiteral("Amount"));
    m_countable->setAccessibleName(QStringLiteral("Countable Days Between"));
    m_actualUnit->setAccessibleName(QStringLiteral("Actual unit"));
    m_actual->setAccessibleName(QStringLiteral("Actual"));
    c[IdCalcFrame]->setAccessibleName(QStringLiteral("Calculation"));

    connect(m_amount, &QLineEdit::textChanged, this, &QuorvelDlg::amountChanged);
    connect(m_calculate, &QPushButton::clicked, this, &QuorvelDlg::calculate);
    connect(m_actualUnit, &QComboBox::activated, this, [this](int) {
        KillHint();
        UpdateCounts();
    });
    bindSide(Side::Left);
    bindSide(Side::Right);
}

void QuorvelDlg::bindSide(Side which) {
    const TemplateControls& c = *m_controls;
    SideState& s = state(which);
    const QString prefix = which == Side::Left ? QStringLiteral("Left ") : QStringLiteral("Right ");
    s.title = c.get<QLabel>(sideId(which, IdLeftTitle));
    s.previous = c.get<RepeatButton>(sideId(which, IdLeftPrev));
    s.today = c.get<QPushButton>(sideId(which, IdLeftToday));
    s.next = c.get<RepeatButton>(sideId(which, IdLeftNext));
    s.month = c.get<QComboBox>(sideId(which, IdLeftMonth));
    s.day = c.get<QComboBox>(sideId(which, IdLeftDay));
    s.year = c.get<EscapeEdit>(sideId(which, IdLeftYear));
    s.spin = c.get<QScrollBar>(sideId(which, IdLeftSpin));
    s.dayOfYear = c.get<EscapeEdit>(sideId(which, IdLeftDayOfYear));
    s.week = c.get<QLabel>(sideId(which, IdLeftWeek));
    s.rect = c.rect(sideId(which, IdLeftView));
    c[sideId(which, IdLeftView)]->hide();

    s.title->setAccessibleName(prefix + QStringLiteral("month title"));
    s.previous->setAccessibleName(prefix + QStringLiteral("previous month"));
    s.today->setAccessibleName(prefix + QStringLiteral("today"));
    s.next->setAccessibleName(prefix + QStringLiteral("next month"));
    s.month->setAccessibleName(prefix + QStringLiteral("month"));
    s.day->setAccessibleName(prefix + QStringLiteral("day"));
    s.year->setAccessibleName(prefix + QStringLiteral("year"));
    s.spin->setAccessibleName(prefix + QStringLiteral("year spin"));
    s.dayOfYear->setAccessibleName(prefix + QStringLiteral("day of year"));
    s.week->setAccessibleName(prefix + QStringLiteral("week number"));

    // The view is painted by the dialog; this child only speaks for it to assistive tools and
    // lets every mouse event through to the dialog.
    s.access = new QWidget(this);
    s.access->setObjectName(prefix.trimmed() + QStringLiteral("Calendar"));
    s.access->setGeometry(s.rect);
    s.access->setAttribute(Qt::WA_TransparentForMouseEvents);
    s.access->setAccessibleName(prefix + QStringLiteral("calendar"));
    s.access->lower();

    // The spin is only its two arrows: the value returns to the middle after every step.
    s.spin->setRange(0, 2);
    s.spin->setValue(1);
    s.spin->setPageStep(1);

    connect(s.previous, &QPushButton::clicked, this, [this, which] { previousMonth(which); });
    connect(s.previous, &RepeatButton::repeated, this, [this, which] { previousMonth(which); });
    connect(s.next, &QPushButton::clicked, this, [this, which] { nextMonth(which); });
    connect(s.next, &RepeatButton::repeated, this, [this, which] { nextMonth(which); });
    connect(s.today, &QPushButton::clicked, this, [this, which] { today(which); });
    connect(s.month, &QComboBox::activated, this, [this, which](int i) { monthChosen(which, i); });
    connect(s.day, &QComboBox::activated, this, [this, which](int i) { dayChosen(which, i); });
    // textEdited reports only the user's changes, so the program's own writes never re-enter.
    connect(s.year, &QLineEdit::textEdited, this,
            [this, which](const QString& t) { yearEdited(which, t); });
    connect(s.dayOfYear, &QLineEdit::textEdited, this,
            [this, which](const QString& t) { dayOfYearEdited(which, t); });
    connect(s.spin, &QScrollBar::actionTriggered, this,
            [this, which](int action) { yearSpun(which, action); });
}

QWidget* QuorvelDlg::control(int id) const {
    return (*m_controls)[id];
}

void QuorvelDlg::setUp() {
    if (m_store)
        m_settings = readMainDialogSettings(*m_store);
    m_criteria = m_settings.count;
    m_criteria.refresh();

    // The lists first: a refresh of a side reads the Actual choice.
    m_unit->clear();
    for (const char* name : CalcUnitNames)
        m_unit->addItem(QString::fromLatin1(name));
    m_unit->setCurrentIndex(m_settings.calc.sel);
    m_actualUnit->clear();
    for (const char* name : ActualUnitNames)
        m_actualUnit->addItem(QString::fromLatin1(name));
    m_actualUnit->setCurrentIndex(m_settings.actual.sel);

    const TDate left = restoredLeftDate(m_settings.options, m_settings.windowSels);
    const TDate right = restoredRightDate(m_settings.options, m_settings.windowSels);
    initialiseSide(Side::Left, left.isValid() ? left : m_today);
    initialiseSide(Side::Right, right.isValid() ? right : m_today);

    if (m_settings.options.retWinSels) {
        const WindowSelsSettings& sels = m_settings.windowSels;
        m_startLeft->setChecked(sels.startWith == 1);
        m_startRight->setChecked(sels.startWith == 2);
        m_plus->setChecked(sels.plusMinus == 1);
        m_minus->setChecked(sels.plusMinus == 2);
        if (sels.calcAmt > 0)
            m_amount->setText(QString::number(sels.calcAmt));
    }
    amountChanged(m_amount->text());

    if (m_status) {
        m_status->SetStatusText(TodayText());
        m_status->ShowCountCriteria(m_criteria);
    }
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::initialiseSide(Side which, TDate shown) {
    SideState& s = state(which);
    s.model = CalendarSide(shown);
    s.month->clear();
    for (const char* name : MonthAbbrevs)
        s.month->addItem(QString::fromLatin1(name));
    refreshSide(which);
}

std::string QuorvelDlg::TodayText() const {
    char text[40];
    std::snprintf(text, sizeof text, "%.3s, %.3s %i, %i",
                  DayNames[static_cast<std::size_t>(m_today.weekdayColumn())],
                  MonthNames[static_cast<std::size_t>(m_today.month() - 1)], m_today.day(),
                  m_today.year());
    return text;
}

void QuorvelDlg::RebuildView(Side which) {
    SideState& s = state(which);
    const CalendarSide& m = s.model;
    CalendarWindow::Month month;
    month.firstColumn = m.firstColumn();
    month.daysInMonth = m.daysInMonth();
    month.todayMarkerDay =
        m.year() == m_today.year() && m.monthNumber() == m_today.month() ? m_today.day() : -1;
    month.firstSelectableDay = m.firstSelectableDay();
    month.selectedDay = m.hasSelectedDay() ? m.selectedDay() : -1;
    s.view = std::make_unique<CalendarWindow>(
        this, CalendarWindow::Layout{s.rect.topLeft(), s.rect.width(), s.rect.height()}, month);
    ApplyHolidays(m.year(), m.monthNumber(), *s.view);
    update(s.rect);
}

void QuorvelDlg::ApplyHolidays(int year, int month, CalendarWindow& view) const {
    const DayArray& days = m_holidays.days();
    for (auto it = days.lowerBound(TDate(1, month, year)); it != days.end(); ++it) {
        const Day day = *it;
        if (day.year != year || day.month != month)
            break;
        view.ToggleHoliday(day.day);
    }
}

void QuorvelDlg::fillDayList(Side which) {
    SideState& s = state(which);
    const int days = s.model.daysInMonth();
    if (s.day->count() != days) {
        s.day->clear();
        for (int d = 1; d <= days; ++d)
            s.day->addItem(QString::number(d));
    }
    s.day->setCurrentIndex(s.model.hasSelectedDay() ? s.model.selectedDay() - 1 : -1);
}

void QuorvelDlg::refreshSide(Side which, unsigned keep) {
    SideState& s = state(which);
    const CalendarSide& m = s.model;
    RebuildView(which);
    s.title->setText(QStringLiteral("%1, %2")
                         .arg(QString::fromLatin1(MonthNames[m.monthNumber() - 1]))
                         .arg(m.year()));
    if (!(keep & KeepMonthList))
        s.month->setCurrentIndex(m.monthNumber() - 1);
    if (!(keep & KeepYear))
        s.year->setText(QString::number(m.year()));
    fillDayList(which);
    if (m.hasSelectedDay()) {
        const TDate date = m.selectedDate();
        if (!(keep & KeepDayOfYear))
            s.dayOfYear->setText(QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QChar(u'0')));
        setResult(s.week, QStringLiteral("%1").arg(date.weekNumber(), 2, 10, QChar(u'0')));
        UpdateCounts();
    } else {
        if (!(keep & KeepDayOfYear))
            s.dayOfYear->clear();
        setResult(s.week, QString());
        clearResults();
    }
    m_lastAction.kind = LastAction::Kind::SelectedDates;
    updateAccess(which);
}

void QuorvelDlg::setResult(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

void QuorvelDlg::clearResults() {
    setResult(m_countable, QString());
    setResult(m_actual, QString());
}

QString QuorvelDlg::viewDescription(Side which) const {
    const CalendarSide& m = m_sides[index(which)].model;
    QString text = QStringLiteral("%1 %2")
                       .arg(QString::fromLatin1(MonthNames[m.monthNumber() - 1]))
                       .arg(m.year());
    if (!m.hasSelectedDay())
        return text + QStringLiteral(", no date selected");
    const TDate d = m.selectedDate();
    return text + QStringLiteral(", selected %1 %2 %3 %4, %5")
                      .arg(QString::fromLatin1(weekdayName(d.weekdayNumber())))
                      .arg(d.day())
                      .arg(QString::fromLatin1(MonthNames[d.month() - 1]))
                      .arg(d.year())
                      .arg(QStringLiteral("%1-%2-%3")
                               .arg(d.year(), 4, 10, QChar(u'0'))
                               .arg(d.month(), 2, 10, QChar(u'0'))
                               .arg(d.day(), 2, 10, QChar(u'0')));
}

void QuorvelDlg::updateAccess(Side which) {
    m_sides[index(which)].access->setAccessibleDescription(viewDescription(which));
}

void QuorvelDlg::UpdateCounts() {
    const CalendarSide& left = side(Side::Left);
    const CalendarSide& right = side(Side::Right);
    if (!m_countsShown || !left.hasSelectedDay() || !right.hasSelectedDay())
        return; // until the holidays are loaded the fields stay empty
    const int actualIndex = m_actualUnit->currentIndex();
    m_settings.actual.sel = actualIndex;
    const ActualText actual(left.selectedDate(), right.selectedDate(), actualIndex);
    setResult(m_actual, QString::fromLatin1(actual.view().data(),
                                            static_cast<qsizetype>(actual.view().size())));
    const std::int64_t countable = countableDays(left.selectedDate(), right.selectedDate(),
                                                 m_criteria, m_holidays.holidaySet());
    setResult(m_countable, QString::number(countable));
}

void QuorvelDlg::busyTimerTick() {
    if (m_status)
        m_status->BlinkStatusText(m_blinkShow, m_statusMode, m_firstLoad);
    m_blinkShow = !m_blinkShow;
}

void QuorvelDlg::initialHolidayLoad(const std::function<void()>& closeSplash) {
    m_statusMode = StatusLoading;
    m_busy = true;
    m_blinkShow = true;
    m_busyTimer.start();
    m_holidays.setMessagePump([] { QCoreApplication::processEvents(); });
    m_holidays.LoadHolidays(*m_db, [](DbStatus status) { ReportDbError(status); });
    for (Side which : {Side::Left, Side::Right}) {
        SideState& s = state(which);
        ApplyHolidays(s.model.year(), s.model.monthNumber(), *s.view);
        update(s.rect);
    }
    m_statusMode = StatusInitializing;
    if (closeSplash)
        closeSplash();
    m_firstLoad = false;
    m_busyTimer.stop();
    m_busy = false;
    if (m_status)
        m_status->SetStatusText(TodayText());
    m_countsShown = true;
    UpdateCounts();
    if (offerToViewConflicts(m_holidays))
        showConflicts();
}

bool QuorvelDlg::IsTipEnabled(int tip) {
    const bool known = tip >= 0 && tip < static_cast<int>(TipSettings.size());
    if (known && m_store && isTipSwitchedOff(*m_store, TipSettings[static_cast<std::size_t>(tip)]))
        return false;
    m_pendingTip = tip;
    return true;
}

bool QuorvelDlg::RunTip(int captionId, bool yesNo) {
    TipsDlg dialog(this, m_pendingTip, m_store, captionId,
                   yesNo ? TipsDlg::Buttons::YesNo : TipsDlg::Buttons::Close);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_pendingTip = -1;
    return accepted;
}

void QuorvelDlg::toggleStartWithAfterCalculation() {
    KillHint();
    m_toggleStartWith = !m_toggleStartWith;
}

void QuorvelDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the default button: Calculate while there is an amount, else nothing.
        if (m_calculate->isDefault() && m_calculate->isEnabled())
            m_calculate->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept(); // the dialog never closes by keyboard
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool QuorvelDlg::closeRequest(bool sessionEnding) {
    if (m_busy) {
        QApplication::beep(); // a calculation or a load is running
        return false;
    }
    if (m_settings.options.promptClose && !sessionEnding &&
        messageBoxById(IdsExitQuorvel, IdsCloseCaption, MbOkCancel | MbIconQuestion) !=
            MessageBoxAnswer::Ok)
        return false;
    saveWindowSelections();
    return true;
}

void QuorvelDlg::saveWindowSelections() {
    if (!m_store)
        return;
    WindowSelsSettings sels = m_settings.windowSels;
    sels.startWith = m_startLeft->isChecked() ? 1 : m_startRight->isChecked() ? 2 : 0;
    sels.plusMinus = m_plus->isChecked() ? 1 : m_minus->isChecked() ? 2 : 0;
    sels.calcAmt = calcAmtFromText(m_amount->text().toStdString());
    sels.calDateLeft = savedDateOffset(side(Side::Left).selectedDate());
    sels.calDateRight = savedDateOffset(side(Side::Right).selectedDate());
    CalcSettings calc;
    calc.sel = m_unit->currentIndex();
    ActualSettings actual;
    actual.sel = m_actualUnit->currentIndex();
    reportSettingsWrites(writeMainDialogClose(*m_store, actual, calc, sels));
}

} // namespace quorvel
