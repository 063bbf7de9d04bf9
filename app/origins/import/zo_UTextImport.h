// Text imported into a collection as one undoable step.
#pragma once

#include "platform/zan_win_UMessages.h"

class zan_CComponent;
class zan_CString;
class zo_CCollection;
class zan_MCommandOwner;

/// Reads the text with the best parser and posts an import cases command that appends its cases to the
/// collection. False, with nothing changed, when the text yields no case, cannot be read, the user stops
/// the reading with Escape or the collection is locked.
bool zo_ImportTextIntoCollection(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection, const zan_CString& iText);
/// The page drop's text step: the same into the collection of a collection component.
bool zo_ImportDroppedText(zan_HWND iWindow, const zan_CString& iText, zan_CComponent& ioComponent);
