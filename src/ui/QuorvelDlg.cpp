#include "ui/QuorvelDlg.h"

#include "dialogs/SettingsWriteBox.h"
#include "dialogs/StoreErrorBox.h"
#include "holidays/storage/HolidayStore.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogUnits.h"
#include "res/StringTable.h"
#include "settings/RollSettings.h"
#include "settings/WindowSelsSettings.h"
#include "ui/CalendarView.h"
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
#include <QMenu>
#include <cstdio>

namespace quorvel {
namespace {

TDate clockToday() {
    const clock::LocalDate d = clock::today();
    return TDate(d.day, d.month, d.year);
}

} // namespace

std::unique_ptr<QuorvelDlg> QuorvelDlg::create(CountingSemaphore* semaphore,
                                               const std::string& dbDir, std::string& failure) {
    HolidayStore::Opening opened = HolidayStore::open(dbDir, HolidayStore::Access::ReadWrite,
                                                      HolidayStore::Creation::IfMissing);
    if (!opened.store) {
        // The file and the reason first; "Create failed" only where the table was to be made.
        std::string text = opened.error ? storeErrorLine(*opened.error) : "Create failed";
        if (opened.error && opened.creationFailed)
            text += "\nCreate failed";
        showMessage(text, StoreErrorCaption, MbIconStop);
        failure = "Unable to open HolidayDB";
        return nullptr;
    }
    return std::unique_ptr<QuorvelDlg>(new QuorvelDlg(semaphore, std::move(opened.store)));
}

QuorvelDlg::QuorvelDlg(CountingSemaphore* semaphore, std::unique_ptr<HolidayStore> store)
    : m_semaphore(semaphore), m_store(std::move(store)),
      m_palette(CalendarPalette::fromApplication()), m_today(clockToday()),
      m_dialogHelp(helpFileHelp()), m_busy(
                                        *this,
                                        [this](bool enabled) {
                                            for (const auto& side : m_sides)
                                                for (QWidget* w : side->inputs())
                                                    w->setEnabled(enabled);
                                            m_calc->setEnabled(enabled);
                                        },
                                        [this] { return TodayText(); }),
      m_hover(*this, [this](Side which, int day) {
          const CalendarSide& shown = side(which);
          return m_holidays.HolidayDescription(shown.year(), shown.monthNumber(), day);
      }) {
    setObjectName(QStringLiteral("QuorvelDlg"));
    setAccessibleName(QStringLiteral("Quorvel"));
    setFont(DialogUnits::templateFont());
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    for (Side which : {Side::Left, Side::Right}) {
        SidePanel::Window window;
        window.surface = this;
        window.hint = &m_hover;
        window.holidays = &m_holidays;
        window.today = [this] { return m_today; };
        window.selectionChanged = [this](Side changed) { selectionChanged(changed); };
        window.todayPressed = [this](Side pressed) { todayPressed(pressed); };
        window.busy = [this] { return m_busy.isBusy(); };
        m_sides[index(which)] = std::make_unique<SidePanel>(which, std::move(window));
    }
    auto sideOf = [this](Side which) -> const CalendarSide& { return side(which); };
    auto showDate = [this](Side which, TDate date) { panel(which).showDate(date); };
    CalculationPanel::Window calc;
    calc.busy = &m_busy;
    calc.hover = &m_hover;
    calc.cautions = &m_cautions;
    calc.lastAction = &m_lastAction;
    calc.criteria = &m_criteria;
    calc.holidays = &m_holidays;
    calc.roll = &m_windowRoll;
    calc.startWithToggles = &m_toggleStartWith;
    calc.side = sideOf;
    calc.showDate = showDate;
    calc.updateCounts = [this] { UpdateCounts(); };
    m_calc = std::make_unique<CalculationPanel>(std::move(calc));
    m_counts = std::make_unique<CountsPresenter>(CountsPresenter::Fields{});
    buildControls();
    HolidayActions::Parts parts;
    parts.window = this;
    parts.store = m_store.get();
    parts.holidays = &m_holidays;
    parts.semaphore = m_semaphore;
    parts.busy = &m_busy;
    parts.help = &m_dialogHelp;
    parts.refreshViews = [this] { reflagViews(); };
    m_holidayActions = std::make_unique<HolidayActions>(parts);
    EditCommands::Window edit;
    edit.window = this;
    edit.hover = &m_hover;
    edit.cautions = &m_cautions;
    edit.holidays = m_holidayActions.get();
    edit.copyFormat = &m_settings.copy.format;
    edit.side = sideOf;
    edit.showDate = showDate;
    edit.rightViewVisible = [this] { return rightViewVisible(); };
    m_edit = std::make_unique<EditCommands>(std::move(edit));
}

QuorvelDlg::~QuorvelDlg() {
    m_hover.KillHint();
    m_holidayActions.reset();
}

void QuorvelDlg::setStatusSink(StatusSink* sink) {
    m_status = sink;
    m_busy.setStatusSink(sink);
}

void QuorvelDlg::setSettingsStore(Settings* reg) {
    m_userSettings = reg;
    m_cautions.setSettingsStore(reg);
    m_holidayActions->setSettingsStore(reg);
    m_edit->setSettingsStore(reg);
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
    const CountsPresenter::Fields counts{c.get<QLabel>(IdCountable), c.get<QLabel>(IdActual),
                                         c.get<QComboBox>(IdActualUnit)};
    counts.countable->setAccessibleName(QStringLiteral("Countable Days Between"));
    counts.actualUnit->setAccessibleName(QStringLiteral("Actual unit"));
    counts.actual->setAccessibleName(QStringLiteral("Actual"));
    c[IdCalcFrame]->setAccessibleName(QStringLiteral("Calculation"));
    m_counts->setFields(counts);
    connect(counts.actualUnit, &QComboBox::activated, this, [this](int) {
        m_hover.KillHint();
        UpdateCounts();
    });
    m_calc->bind(c);
    for (const auto& side : m_sides)
        side->bind(c);
}

void QuorvelDlg::rebuildTemplate() {
    m_hover.KillHint();
    const CalculationPanel::Inputs calcInputs = m_calc->inputs();
    const int actualIndex = m_counts->actualIndex();
    int focusId = 0;
    for (const auto& [id, widget] : m_controls->all())
        if (widget && widget == focusWidget())
            focusId = id;
    std::optional<Side> focusedView;
    std::array<QMenu*, 2> menus{};
    for (Side which : {Side::Left, Side::Right}) {
        // A view's menu is its child for assistive tools: kept aside, it outlives the view.
        QMenu* menu = calendarView(which)->contextMenu();
        if (menu)
            menu->setParent(nullptr, menu->windowFlags());
        menus[index(which)] = menu;
        if (calendarView(which) == focusWidget())
            focusedView = which;
    }

    m_controls.reset();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly));
    setFont(DialogUnits::templateFont());
    m_palette = CalendarPalette::fromApplication();
    buildControls();
    // Children made after the dialog was shown stay hidden until told; the placeholders were.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();

    m_counts->fillActualList(actualIndex);
    m_calc->fillUnitList(calcInputs.unitIndex);
    m_calc->restore(calcInputs);
    const LastAction::Kind kind = m_lastAction.kind; // the refreshes below say Selected Dates
    for (const auto& side : m_sides) {
        side->showAgain();
        side->calendarView()->setContextMenu(menus[index(side->side())]);
    }
    m_lastAction.kind = kind;
    if (QWidget* focused = focusId != 0 ? control(focusId) : nullptr)
        focused->setFocus();
    else if (focusedView)
        calendarView(*focusedView)->setFocus();
    update();
}

QWidget* QuorvelDlg::control(int id) const {
    return (*m_controls)[id];
}

void QuorvelDlg::setUp() {
    if (m_userSettings)
        m_settings = readMainDialogSettings(*m_userSettings);
    m_criteria = m_settings.count;
    m_criteria.refresh();
    if (m_userSettings)
        m_windowRoll = readWindowRoll(*m_userSettings);

    // The lists first: a refresh of a side reads the Actual choice.
    m_calc->fillUnitList(m_settings.calc.sel);
    m_counts->fillActualList(m_settings.actual.sel);

    const TDate left = restoredLeftDate(m_settings.options, m_settings.windowSels);
    const TDate right = restoredRightDate(m_settings.options, m_settings.windowSels);
    panel(Side::Left).initialise(left.isValid() ? left : m_today);
    panel(Side::Right).initialise(right.isValid() ? right : m_today);

    if (m_settings.options.retWinSels)
        m_calc->restore(m_settings.windowSels);
    else
        m_calc->restore(m_calc->inputs()); // Calculate as the empty amount leaves it

    if (m_status) {
        m_status->SetStatusText(TodayText());
        m_status->ShowCountCriteria(m_criteria, m_windowRoll);
    }
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

std::string QuorvelDlg::TodayText() const {
    char text[40];
    std::snprintf(text, sizeof text, "%.3s, %.3s %i, %i", weekdayName(m_today.weekday()),
                  MonthNames[static_cast<std::size_t>(m_today.month() - 1)], m_today.day(),
                  m_today.year());
    return text;
}

void QuorvelDlg::selectionChanged(Side which) {
    if (side(which).hasSelectedDay())
        UpdateCounts();
    else
        m_counts->clear();
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::todayPressed(Side which) {
    m_hover.KillHint();
    const clock::LocalDate now = clock::today();
    m_today = TDate(now.day, now.month, now.year);
    if (m_status)
        m_status->SetStatusText(TodayText());
    panel(which).showToday(m_today);
    // The other side keeps its month; rebuilt, its today mark follows the new date.
    panel(otherSide(which)).keepMonthAfterToday();
}

void QuorvelDlg::UpdateCounts() {
    if (m_counts->show(side(Side::Left), side(Side::Right), m_criteria, m_holidays.holidaySet()))
        m_settings.actual.sel = m_counts->actualIndex();
}

void QuorvelDlg::reflagViews() {
    for (const auto& side : m_sides)
        side->reflag();
    UpdateCounts();
    m_lastAction.kind = LastAction::Kind::SelectedDates;
}

void QuorvelDlg::initialHolidayLoad(const std::function<void()>& closeSplash) {
    m_busy.enter(BusyGate::StatusLoading);
    m_holidays.setMessagePump([] { QCoreApplication::processEvents(); });
    reportStoreError(m_holidays.LoadHolidays(*m_store));
    for (const auto& side : m_sides)
        side->reflag();
    m_busy.setMode(BusyGate::StatusInitializing);
    if (closeSplash)
        closeSplash();
    m_busy.endFirstLoad();
    m_busy.leave();
    m_counts->setReady();
    UpdateCounts();
    if (offerToViewConflicts(m_holidays))
        m_holidayActions->showConflicts();
}

void QuorvelDlg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the default button: Calculate while there is an amount, else nothing.
        m_calc->pressDefault();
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
    if (m_busy.isBusy()) {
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
    if (!m_userSettings)
        return;
    WindowSelsSettings sels = m_settings.windowSels;
    m_calc->store(sels);
    sels.calDateLeft = savedDateOffset(side(Side::Left).selectedDate());
    sels.calDateRight = savedDateOffset(side(Side::Right).selectedDate());
    CalcSettings calc;
    calc.sel = m_calc->inputs().unitIndex;
    ActualSettings actual;
    actual.sel = m_counts->actualIndex();
    reportSettingsWrites(writeMainDialogClose(*m_userSettings, actual, calc, sels));
}

} // namespace quorvel
