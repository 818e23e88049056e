#pragma once
// Menu and toolbar command identifiers of the main window (the others are the
// toolkit's standard ones). A tool shares the identifier of its menu item.
enum CommandId {
    kHelpCommand = 100,
    kReadFromControllerCommand = 101,
    kWriteToControllerCommand = 102,
    kMergeCommand = 103,
    kCompareWithControllerCommand = 104,
    kSessionMessagesCommand = 105,
    kControllerPortCommand = 106,
    kReviewProgramCommand = 120,
    kImportIrCodesCommand = 121,
    kExportIrCodesCommand = 122,
    kCodeLibraryCommand = 123,
    kRecentFilesMenu = 130, // the submenu of "Archivo" listing the recent files
    kToolBarId = 10000,
};
