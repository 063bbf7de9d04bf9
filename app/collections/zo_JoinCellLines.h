// zo_JoinCellLines: the one line a table cell shows of a text value.
#pragma once

class zan_CString;

/// Replaces each line break of the text (CR LF, CR or LF) with one space, so that a cell shows the text's
/// lines as words of one line; a text without breaks is left as it is.
void zo_JoinCellLines(zan_CString& ioText);
