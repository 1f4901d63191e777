#pragma once

namespace quorvel {

// Command ids of the menus, the accelerators and the options the Other Options dialog posts.
// The numbers are the program's own. The Edit menu's six submenus each hold a left and a right
// command: submenu id, then left, then right.
enum CommandId : int {
    CmdViewHolidayDefinitions = 601,
    CmdPageSetup = 602,
    CmdPrint = 603,
    CmdPrintNow = 604,
    CmdMarkSubmenu = 606,
    CmdMarkLeft = 607,
    CmdMarkRight = 608,
    CmdUnmarkSubmenu = 609,
    CmdUnmarkLeft = 610,
    CmdUnmarkRight = 611,
    CmdCopySubmenu = 612,
    CmdCopyLeft = 613,
    CmdCopyRight = 614,
    CmdCopySpecialSubmenu = 615,
    CmdCopySpecialLeft = 616,
    CmdCopySpecialRight = 617,
    CmdPasteSubmenu = 618,
    CmdPasteLeft = 619,
    CmdPasteRight = 620,
    CmdGoToSubmenu = 621,
    CmdGoToLeft = 622,
    CmdGoToRight = 623,
    CmdAlwaysOnTop = 625,
    CmdToggleStartWith = 626,
    CmdPlaceInSystray = 627,
    CmdReturnToSystray = 628,
    CmdRunAtStartup = 629,
    CmdDesktopShortcut = 630,
    CmdCount = 631,
    CmdOther = 632,
    CmdHelp = 634,
    CmdAbout = 635,
    CmdRestore = 636,
    CmdRetainWindowSelections = 637,
    CmdCurrentDateLeft = 638,
    CmdCurrentDateRight = 639,
    CmdPromptBeforeClosing = 640,
    CmdSplashMinimum = 641,
    CmdReturnToSystrayOnMinimise = 642,
    CmdImportHolidays = 643,
    CmdExportHolidays = 644,
    CmdAddHolidaySet = 645,
    CmdZoom100 = 646, // the five zoom levels in the order of the Zoom enum
    CmdZoom125 = 647,
    CmdZoom150 = 648,
    CmdZoom200 = 649,
    CmdZoomFollowDesktop = 650,
    CmdZoomIn = 651,
    CmdZoomOut = 652,
    // Other Options: weeks from Monday, ISO week numbers (each flips the stored choice).
    CmdWeekStartsMonday = 660,
    CmdIsoWeekNumbers = 661,
    CmdExit = 24310,
};

// A left or right command of one of the Edit menu's six submenus.
constexpr bool isSideCommand(int id) {
    return id >= CmdMarkLeft && id <= CmdGoToRight && (id - CmdMarkSubmenu) % 3 != 0;
}

// The right command of such a pair.
constexpr bool isRightSideCommand(int id) {
    return isSideCommand(id) && (id - CmdMarkSubmenu) % 3 == 2;
}

} // namespace quorvel
