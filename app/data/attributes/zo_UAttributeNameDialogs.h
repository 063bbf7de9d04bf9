// The checks and the prompt that stand between the user and a new attribute name.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
#include <functional>

class QWidget;
class zan_CView;

/**
 * How the attribute-name functions reach the user. The defaults show the platform's information alert
 * and one-line prompt over the window that mOwnerOf finds for the view (no owner until the view layer
 * installs its finder); tests replace the three to answer without a dialog.
 */
struct zo_SAttributeNameDialogs {
    /** The frame window that owns the view. */
    std::function<QWidget*(zan_CView*)> mOwnerOf;
    /** The information alert with item i of string list L. */
    std::function<void(QWidget*, int32_t, int32_t)> mAlertFromList;
    /** The one-line prompt titled by item i of list L over the text, at most the limit long; true on OK. */
    std::function<bool(QWidget*, int32_t, int32_t, zan_CString&, int32_t)> mPromptFromList;
};

/** The shared record, with the platform defaults until replaced. */
[[nodiscard]] zo_SAttributeNameDialogs& zo_GetAttributeNameDialogs();

/**
 * Sanitises the name. When nothing is left it tells the user how names are made and answers false; when
 * characters were removed it says so too and answers true; a valid name answers true without a word.
 */
bool zo_ValidateAttributeName(zan_CView* iView, zan_CString& ioName);
/**
 * Asks for a new attribute name over the view's frame window, starting from the given name (at most 63
 * characters); a confirmed answer is validated into the name. Cancel answers false and keeps the name.
 */
bool zo_PromptForAttributeName(zan_CView* iView, zan_CString& ioName);
