// The program's assertion report: the "Assertion Failure" message box.
#pragma once

/// Installs the program's assertion reporter: a message box with no owner, the caption "Assertion
/// Failure", the assertion text, a stop icon and the buttons Abort, Retry and Ignore. Abort ends the
/// program at once; Retry breaks into an attached debugger, then goes on; Ignore (or closing the box)
/// goes on. Without a running QApplication the text goes to standard error and the program aborts.
void zan_InstallAssertionBox();
