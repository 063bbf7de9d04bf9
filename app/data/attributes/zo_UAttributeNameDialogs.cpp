// The checks and the prompt that stand between the user and a new attribute name.
#include "zo_UAttributeNameDialogs.h"

#include "zo_AttributeNames.h"

#include "platform/zan_UPromptDialogs.h"

namespace {

// Cleans a name the user gave and raises an alert when cleaning changed it or left nothing; the
// prompt sends its confirmed answer through the same check. Both functions reach the user through
// the record in zo_GetAttributeNameDialogs, so replacing an entry there redirects them together.
constexpr int32_t kAlertList = 1345;
constexpr int32_t kNoNameLeftItem = 20;
constexpr int32_t kCharactersRemovedItem = 21;
constexpr int32_t kPromptList = 1344;
constexpr int32_t kNewAttributeNameItem = 9;
constexpr int32_t kNameLimit = 63;

QWidget* PrivOwnerOf(zan_CView* iView) {
    const zo_SAttributeNameDialogs& dialogs = zo_GetAttributeNameDialogs();
    return dialogs.mOwnerOf ? dialogs.mOwnerOf(iView) : nullptr;
}

} // namespace

zo_SAttributeNameDialogs& zo_GetAttributeNameDialogs() {
    static zo_SAttributeNameDialogs sDialogs{
        nullptr,
        [](QWidget* iOwner, int32_t iList, int32_t iItem) {
            zan_AlertInfoFromListForWindow(iOwner, iList, iItem);
        },
        [](QWidget* iOwner, int32_t iList, int32_t iItem, zan_CString& ioText, int32_t iLimit) {
            return zan_RunStringPromptDialogFromList(iOwner, iList, iItem, ioText, iLimit);
        }};
    return sDialogs;
}

bool zo_ValidateAttributeName(zan_CView* iView, zan_CString& ioName) {
    // zo_SanitizeAttributeName answers just whether something is left, so comparing with this copy
    // is what reveals that characters were removed.
    const zan_CString given = ioName;
    const bool anythingLeft = zo_SanitizeAttributeName(ioName);
    if (!anythingLeft || ioName != given) {
        zo_GetAttributeNameDialogs().mAlertFromList(PrivOwnerOf(iView), kAlertList,
                                                    anythingLeft ? kCharactersRemovedItem : kNoNameLeftItem);
    }
    return anythingLeft;
}

bool zo_PromptForAttributeName(zan_CView* iView, zan_CString& ioName) {
    // The prompt edits a copy, which is how a cancel leaves ioName untouched.
    zan_CString text = ioName;
    if (!zo_GetAttributeNameDialogs().mPromptFromList(PrivOwnerOf(iView), kPromptList, kNewAttributeNameItem,
                                                      text, kNameLimit)) {
        return false;
    }
    ioName = text;
    // After OK, ioName holds the sanitised text even when this answers false.
    return zo_ValidateAttributeName(iView, ioName);
}
