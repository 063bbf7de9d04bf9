// RequestWindowClose: asks a top-level window to close, as a window manager does.
#pragma once

struct _XDisplay;

/// Sends the window WM_DELETE_WINDOW (what the window manager sends when its close button is clicked)
/// and waits until the server has it.
void RequestWindowClose(_XDisplay* iDisplay, unsigned long iWindow);
