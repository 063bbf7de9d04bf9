// The start of the program in the window tests.
#pragma once

#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"

namespace shelltest {

/// Starts the program with its first document and shows its main frame: the document's child frame, or
/// null when the program did not start.
inline zo_mfc_CChildFrame* StartProgram(zo_mfc_CLoomfieldApp& ioApp) {
    if (!ioApp.InitInstance({}, false))
        return nullptr;
    ioApp.GetMainFrame()->show();
    return ioApp.GetMainFrame()->GetActiveChildFrame();
}

} // namespace shelltest
