// zan_UPromptDialogs: the string-entry dialog and the alert boxes.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

class QWidget;

/// Asks for one line of text in a modal dialog whose title is the prompt: the edit field starts with the
/// caller's string and holds at most max (minimum limit, the string's current length) bytes. OK puts the
/// field's text into the string (empty for an empty field) and answers true; Cancel leaves the string
/// unchanged and answers false. Only one may be open at a time.
bool zan_RunStringPromptDialog(QWidget* iOwner, const zan_CString& iPrompt, zan_CString& ioText,
                               std::int32_t iMinimumLimit);
/// As zan_RunStringPromptDialog with the prompt read from item iItem of string list iList (a missing item
/// throws zan_XPlatformError before anything is shown).
bool zan_RunStringPromptDialogFromList(QWidget* iOwner, std::int32_t iList, std::int32_t iItem,
                                       zan_CString& ioText, std::int32_t iMinimumLimit);

/// The alert boxes: application-modal, with an empty title and the text as the message; each waits for
/// the user. The owner window may be null.
void zan_AlertInfoForWindow(QWidget* iOwner, const zan_CString& iText);
void zan_AlertInfoFromListForWindow(QWidget* iOwner, std::int32_t iList, std::int32_t iItem);
void zan_AlertErrorForWindow(QWidget* iOwner, const zan_CString& iText);
/// OK only, with the exclamation icon.
void zan_AlertWarningForWindow(QWidget* iOwner, const zan_CString& iText);
/// OK and Cancel: true for OK; Escape answers Cancel.
bool zan_AlertCautionForWindow(QWidget* iOwner, const zan_CString& iText);
bool zan_AlertCautionFromListForWindow(QWidget* iOwner, std::int32_t iList, std::int32_t iItem);

/// The same alerts owned by the application's active window.
void zan_AlertInfo(const zan_CString& iText);
void zan_AlertInfoFromList(std::int32_t iList, std::int32_t iItem);
bool zan_AlertCaution(const zan_CString& iText);
bool zan_AlertCautionFromList(std::int32_t iList, std::int32_t iItem);
void zan_AlertError(const zan_CString& iText);
void zan_AlertWarning(const zan_CString& iText);
