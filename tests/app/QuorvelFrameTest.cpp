#include "app/QuorvelFrame.h"

#include "FrameFixture.h"
#include "QuorvelProcess.h"
#include "RecordingHelpViewer.h"
#include "ScopedEnv.h"
#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "app/FramePlacement.h"
#include "app/IndicatorBitmaps.h"
#include "app/MainMenu.h"
#include "app/StatusBar.h"
#include "dialogs/CountDlg.h"
#include "dialogs/TipsDlg.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/CommandIds.h"
#include "res/Pictures.h"
#include "settings/CountSettings.h"
#include "settings/FrameSettings.h"
#include "settings/OptionsSettings.h"
#include "settings/RollSettings.h"
#include "ui/CalendarView.h"
#include "ui/QuorvelDlg.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace quorvel::testing {
namespace {

class QuorvelFrameTest : public WindowFixture {
protected:
    std::unique_ptr<QuorvelFrame> open() { return showFrame(m_dbDir); }
    std::vector<std::string> menuTitles(QuorvelFrame& frame) {
        std::vector<std::string> titles;
        for (QAction* action : frame.menuBar()->actions())
            titles.push_back(action->text().toStdString());
        return titles;
    }
    ScriptedMessageBox m_boxes;
};

TEST_F(QuorvelFrameTest, IndicatorsShowTheCountCriteria) {
    auto frame = open();
    // Every day and holidays count, the later date only, no skip rule.
    EXPECT_EQ(frame->bar().shownCells(), (std::array<int, 11>{1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0}));
    CountCriteria workdays;
    workdays.setDaysText("1111100");
    workdays.setSkipCode(2);
    frame->ShowCountCriteria(workdays, std::nullopt);
    EXPECT_EQ(frame->bar().shownCells(), (std::array<int, 11>{0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 2}));
    EXPECT_EQ(frame->bar().indicator(10)->accessibleDescription(), "skips Sunday and holidays");
    // A roll to a working day takes the skip rule's place in the Calc indicator: an R on green.
    workdays.setSkipCode(0);
    frame->ShowCountCriteria(workdays, RollConvention::ModifiedFollowing);
    EXPECT_EQ(frame->bar().shownCells()[10], 3);
    EXPECT_EQ(frame->bar().indicator(10)->accessibleDescription(),
              "rolls to a working day: modified following");
    const QImage r = frame->bar().indicator(10)->pixmap().toImage();
    EXPECT_EQ(r.pixelColor(1, 1), QColor(0, 255, 0));
    frame->ShowCountCriteria(workdays, std::nullopt);
    EXPECT_EQ(frame->bar().shownCells()[10], 0);
    EXPECT_EQ(frame->bar().indicator(10)->accessibleDescription(), "off");
    EXPECT_EQ(frame->bar().dateText(), "Thu, Jul 4, 2024");
}

TEST_F(QuorvelFrameTest, ANarrowFrameCutsTheStatusBarAtItsRightEdge) {
    for (int dpi : {96, 192}) {
        setScreenDpi(dpi);
        auto frame = open();
        frame->resize(250, 290);
        QCoreApplication::processEvents();
        StatusBar& bar = frame->bar();
        ASSERT_LT(bar.width(), bar.sizeHint().width()) << "the bar is not narrowed";
        // Every field keeps its own width, in order; those past the edge are cut off.
        std::vector<QWidget*> fields;
        for (QObject* child : bar.findChildren<QLabel*>())
            fields.push_back(static_cast<QWidget*>(child));
        std::sort(fields.begin(), fields.end(),
                  [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ASSERT_GT(fields.size(), 11u);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const QWidget& field = *fields[i];
            const bool fixed = field.minimumWidth() == field.maximumWidth(); // gaps, the date
            EXPECT_GE(field.width(), fixed ? field.minimumWidth() : field.sizeHint().width())
                << dpi << " field " << i;
            if (i > 0) {
                EXPECT_GE(fields[i]->mapTo(&bar, QPoint()).x(),
                          fields[i - 1]->mapTo(&bar, QPoint(fields[i - 1]->width(), 0)).x())
                    << dpi << " field " << i << " overprints the one before";
            }
        }
        EXPECT_GT(bar.indicator(10)->mapTo(&bar, QPoint()).x(), bar.width()); // "Calc:" S
        setScreenDpi(96);
    }
}

TEST_F(QuorvelFrameTest, BusyTextsBlink) {
    auto frame = open();
    frame->BlinkStatusText(true, 2, true);
    EXPECT_EQ(frame->bar().dateText(), "Loading holidays. . .");
    frame->BlinkStatusText(false, 2, true);
    EXPECT_EQ(frame->bar().dateText(), " ");
    frame->BlinkStatusText(true, 2, false);
    EXPECT_EQ(frame->bar().dateText(), "Reloading holidays. . .");
    frame->BlinkStatusText(true, 1, false);
    EXPECT_EQ(frame->bar().dateText(), "Working . . .");
    frame->BlinkStatusText(true, 3, false);
    EXPECT_EQ(frame->bar().dateText(), "Initializing . . .");
}

TEST_F(QuorvelFrameTest, NarrowingPastTheRightCalendarShortensTheMenuTitles) {
    auto frame = open();
    EXPECT_EQ(frame->size(), frame->defaultSize());
    EXPECT_EQ(frame->maximumSize(), frame->defaultSize());
    const int edge = frame->dialog().viewRect(Side::Right).left();
    frame->resize(edge - 1, frame->height());
    EXPECT_EQ(menuTitles(*frame), (std::vector<std::string>{"&Fi", "&Ed", "&Op", "&Hp"}));
    frame->resize(edge, frame->height());
    EXPECT_EQ(menuTitles(*frame),
              (std::vector<std::string>{"&File", "&Edit", "&Options", "&Help"}));
    frame->resize(10, 10);
    EXPECT_EQ(frame->size(), frame->smallestSize()); // the left calendar stays whole
}

TEST_F(QuorvelFrameTest, PlacementIsKeptOnlyAtTheSameDpi) {
    {
        Settings reg;
        writeLocation(reg, {300, 200, 0, 0});
        writeDisplay(reg, {120});
    }
    auto frame = open();
    EXPECT_EQ(frame->pos(), QPoint(20, 20));
    {
        Settings reg;
        writeDisplay(reg, {96});
    }
    auto again = open();
    EXPECT_EQ(again->pos(), QPoint(300, 200));
}

TEST_F(QuorvelFrameTest, APlaceSavedLowOnALargerScreenIsCentredAtTheNextStart) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        Settings reg;
        writeLocation(reg, {100, screen.bottom() - 4, 0, 0}); // on screen, its title bar not
        writeDisplay(reg, {96});
    }
    auto frame = open();
    // Centred as placed before showing, when the menu bar's final height is not known yet.
    const QSize size = frame->frameGeometry().size();
    EXPECT_LE(std::abs(frame->pos().x() - (screen.width() - size.width()) / 2), 4);
    EXPECT_LE(std::abs(frame->pos().y() - (screen.height() - size.height()) / 2), 4);
}

TEST(FramePlacementTest, PositionsOffTheScreenAreCentred) {
    const QSize window(400, 300), screen(1280, 1024);
    EXPECT_EQ(frame::restoredPosition(20, 20, window, screen), QPoint(20, 20));
    EXPECT_EQ(frame::restoredPosition(-5, 20, window, screen), QPoint(440, 362));
    EXPECT_EQ(frame::restoredPosition(20, 2000, window, screen), QPoint(440, 362));
    EXPECT_EQ(frame::restoredPosition(1280, 1024, window, screen), QPoint(1280, 1024));
}

TEST(FramePlacementTest, IndicatorTiersAndTheirLetters) {
    // clang-format off
    const std::pair<int, int> tiers[] = {{72, 0}, {96, 0}, {97, 1}, {120, 1}, {121, 2}, {144, 2}, {145, 3}};
    // clang-format on
    for (const auto& [dpi, tier] : tiers)
        EXPECT_EQ(frame::indicatorTier(dpi), tier) << dpi;
    EXPECT_EQ(IndicatorBitmaps::resourceId(0, 0), 505);  // S
    EXPECT_EQ(IndicatorBitmaps::resourceId(7, 1), 509);  // E
    EXPECT_EQ(IndicatorBitmaps::resourceId(9, 3), 527);  // H
    EXPECT_EQ(IndicatorBitmaps::resourceId(10, 2), 522); // S
    const QImage s = bitmapResource(530);
    EXPECT_EQ(s.size(), QSize(60, 25)); // three 20 × 25 cells
    EXPECT_EQ(QColor(s.pixel(1, 1)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(s.pixel(21, 1)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(s.pixel(41, 1)), QColor(255, 0, 0));  // split: red above the diagonal
    EXPECT_EQ(QColor(s.pixel(58, 23)), QColor(0, 255, 0)); // green below
    EXPECT_TRUE(bitmapResource(508).isNull());
}

TEST(FramePlacementTest, OnADenseScreenTheLettersAndTheSplashAreDrawnAtItsPixels) {
    const IndicatorBitmaps plain(96);
    const IndicatorBitmaps dense(96, 2.0);
    for (int i = 0; i < IndicatorBitmaps::Count; ++i) {
        SCOPED_TRACE(i);
        const QImage own = plain.cell(i, 0).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage sharp = dense.cell(i, 0).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(sharp.size(), own.size() * 2);
        EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(own.size())); // the tier's own size
        EXPECT_NE(sharp, own.scaled(sharp.size()));                   // not its pixels doubled
    }
    const QImage splash = namedBitmapForScreen("Splash_BMP", 2.0);
    EXPECT_EQ(splash.size(), QSize(720, 360));
    EXPECT_EQ(splash.deviceIndependentSize(), QSizeF(360, 180));
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class FrameCommandsTest : public QuorvelFrameTest {
protected:
    QAction* item(QuorvelFrame& frame, int id) { return frame.menu().action(id); }
};

TEST_F(FrameCommandsTest, MenusTakeTheirRulesWhenTheyOpen) {
    auto frame = open();
    frame->updateCommandStates();
    EXPECT_TRUE(item(*frame, CmdMarkLeft)->isEnabled());
    EXPECT_FALSE(item(*frame, CmdUnmarkLeft)->isEnabled());
    EXPECT_FALSE(item(*frame, CmdPasteLeft)->isEnabled());
    EXPECT_FALSE(item(*frame, CmdReturnToSystray)->isEnabled());
    frame->command(CmdToggleStartWith);
    frame->updateCommandStates();
    EXPECT_TRUE(item(*frame, CmdToggleStartWith)->isChecked());
    EXPECT_TRUE(frame->dialog().startWithToggles());
    // The context menus carry the side's six edit commands.
    std::vector<int> ids;
    for (QAction* action : frame->menu().contextMenu(Side::Right)->actions())
        ids.push_back(action->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{CmdMarkRight, CmdUnmarkRight, CmdCopyRight,
                                     CmdCopySpecialRight, CmdPasteRight, CmdGoToRight}));
}

TEST_F(FrameCommandsTest, ARightClickMenuIsItsCalendarsChildWhileItShows) {
    auto frame = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QuorvelDlg& dialog = frame->dialog();
    QAccessibleInterface* left =
        QAccessible::queryAccessibleInterface(dialog.calendarView(Side::Left));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->childCount(), 0);
    QTest::mouseClick(&dialog, Qt::RightButton, {}, dialog.viewRect(Side::Left).center());
    QMenu* menu = frame->menu().contextMenu(Side::Left);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    ASSERT_EQ(left->childCount(), 1);
    EXPECT_EQ(left->child(0)->object(), menu);
    EXPECT_EQ(left->child(0)->text(QAccessible::Name), "Left calendar menu");
    menu->hide();
    EXPECT_EQ(left->childCount(), 0);
}

TEST_F(FrameCommandsTest, RightCommandsAskWhileTheRightCalendarIsCutOff) {
    auto frame = open();
    frame->command(CmdCopyRight);
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_TRUE(frame->dialog().rightViewVisible());
    frame->resize(frame->dialog().viewRect(Side::Right).right() - 5, frame->height());
    EXPECT_FALSE(frame->dialog().rightViewVisible());
    std::string title;
    QTimer::singleShot(0, [&title] {
        if (auto* prompt = qobject_cast<TipsDlg*>(QApplication::activeModalWidget())) {
            title = prompt->windowTitle().toStdString();
            prompt->noButton()->click();
        }
    });
    frame->command(CmdGoToRight);
    EXPECT_EQ(title, "Caution - Go To");
    // The left side never asks: its Go To opens at once.
    std::string opened;
    QTimer::singleShot(0, [&opened] {
        QWidget* modal = QApplication::activeModalWidget();
        opened = modal ? modal->metaObject()->className() : "";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    frame->command(CmdGoToLeft);
    EXPECT_EQ(opened, "quorvel::GoToDlg");
}

TEST_F(FrameCommandsTest, WithoutATrayNothingIsEverHidden) {
    auto frame = open();
    frame->command(CmdPlaceInSystray);
    EXPECT_TRUE(frame->sysTray());
    EXPECT_TRUE(readOptions(frame->settings()).sysTray);
    frame->command(CmdReturnToSystray);
    if (!QuorvelFrame::trayAvailable()) {
        EXPECT_TRUE(frame->isVisible());
    }
    frame->command(CmdPlaceInSystray);
    EXPECT_FALSE(readOptions(frame->settings()).sysTray);
}

// Counts how often a window's native surface goes away, and how often it is withdrawn: a
// window manager takes a window mapped again for a new one.
struct SurfaceWatch : QObject {
    explicit SurfaceWatch(QWindow* window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            ++destroyed;
        if (event->type() == QEvent::Hide)
            ++hidden;
        return false;
    }
    int destroyed = 0;
    int hidden = 0;
};

TEST_F(FrameCommandsTest, AlwaysOnTopIsStoredAndKeepsTheWindowItsDialogsBelongTo) {
    auto frame = open();
    QWindow* native = frame->windowHandle();
    ASSERT_NE(native, nullptr);
    SurfaceWatch watch(native);
    const WId idBefore = frame->winId();
    // Applied while a modal dialog is open, as Other Options does.
    QWindow* dialogParent = nullptr;
    whenShown<QDialog>([&](QDialog& dialog) {
        frame->command(CmdAlwaysOnTop);
        dialogParent = dialog.windowHandle()->transientParent();
        dialog.reject();
    });
    QDialog options(frame.get());
    options.exec();
    EXPECT_EQ(dialogParent, frame->windowHandle());
    EXPECT_EQ(frame->windowHandle(), native);
    EXPECT_EQ(watch.destroyed, 0) << "the native window was made anew";
    EXPECT_EQ(frame->winId(), idBefore);
    EXPECT_EQ(watch.hidden, 0) << "the window was withdrawn and mapped again";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isOnTop());
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(native->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(readOptions(frame->settings()).onTop);
    frame->command(CmdAlwaysOnTop);
    EXPECT_FALSE(readOptions(frame->settings()).onTop);
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class FrameDialogsTest : public QuorvelFrameTest {};

TEST_F(FrameDialogsTest, PrintingNeedsBothDatesSelected) {
    auto frame = open();
    auto* dayOfYear = qobject_cast<QLineEdit*>(frame->dialog().control(119));
    dayOfYear->setFocus();
    dayOfYear->selectAll();
    QTest::keyClick(dayOfYear, Qt::Key_Backspace); // the right side loses its day
    frame->command(CmdPrintNow);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Last action ended in non-printable result");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Print Request");
}

TEST_F(FrameDialogsTest, CountDialogChoicesShowAtOnceAndAreStored) {
    auto frame = open();
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<CountDlg*>(QApplication::activeModalWidget())) {
            dialog->box(140)->setChecked(false); // Sunday
            dialog->box(150)->setChecked(true);  // skip Saturday, Sunday and holidays
            dialog->button(1)->click();
        }
    });
    frame->command(CmdCount);
    EXPECT_EQ(frame->bar().shownCells(), (std::array<int, 11>{0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}));
    EXPECT_EQ(readCount(frame->settings()).daysText()[6], '0');
    EXPECT_EQ(frame->dialog().countCriteria().skipSatSunHol, 1);
}

TEST_F(FrameDialogsTest, ARollChosenInTheCountDialogShowsInTheCalcIndicatorAndIsStored) {
    auto frame = open();
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<CountDlg*>(QApplication::activeModalWidget())) {
            dialog->box(150)->setChecked(true);
            dialog->rollList()->setCurrentIndex(1);
            emit dialog->rollList()->activated(1); // as a choice in the list does
            dialog->button(1)->click();
        }
    });
    frame->command(CmdCount);
    EXPECT_EQ(frame->bar().shownCells()[10], 3);
    EXPECT_EQ(frame->dialog().countCriteria().skipSatSunHol, 0);
    EXPECT_EQ(readWindowRoll(frame->settings()), RollConvention::Following);
    EXPECT_EQ(frame->dialog().windowRoll(), RollConvention::Following);
}

} // namespace
} // namespace quorvel::testing

namespace quorvel::testing {
namespace {

class FrameShellTest : public QuorvelFrameTest {};

TEST_F(FrameShellTest, HelpOpensTheContents) {
    HelpBesideProgram beside;
    RecordingHelpViewer viewer;
    auto frame = open();
    frame->command(CmdHelp);
    ASSERT_EQ(viewer.urls().size(), 1u);
    EXPECT_EQ(viewer.urls()[0].fileName(), "QUORVL25.html");
    EXPECT_EQ(viewer.urls()[0].fragment(), "contents");
}

TEST_F(FrameShellTest, RunAtStartupAddsAndRemovesTheAutostartEntry) {
    ScopedEnv config("XDG_CONFIG_HOME", m_dir.file("xdg"));
    auto frame = open();
    frame->shortcuts().setWorkingDir(m_dbDir);
    frame->command(CmdRunAtStartup);
    const std::filesystem::path entry = m_dir.path() / "xdg/autostart/Quorvel v2.5.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(slurp(entry.string()).find("Path=" + m_dbDir), std::string::npos)
        << "started where the holiday table is";
    frame->command(CmdRunAtStartup);
    EXPECT_FALSE(std::filesystem::exists(entry));
    ASSERT_EQ(m_boxes.shown().size(), 2u);
    EXPECT_EQ(m_boxes.shown()[0].text, "Shortcut added to StartUp folder");
    EXPECT_EQ(m_boxes.shown()[1].text, "Shortcut removed from StartUp folder");
    EXPECT_EQ(m_boxes.shown()[1].caption, "Run at Startup");
}

} // namespace
} // namespace quorvel::testing
