// zo_SComponentDialogs: how the component commands reach the user.
#include "zo_SComponentDialogs.h"

#include "platform/zan_UPromptDialogs.h"
#include "platform/zan_USounds.h"
#include "platform/zan_UWindowHelpers.h"

namespace {

zo_SComponentDialogs PrivDefaults() {
    zo_SComponentDialogs dialogs;
    dialogs.mPromptFromList = [](zan_HWND iWindow, std::int32_t iList, std::int32_t iItem,
                                 zan_CString& ioText, std::int32_t iLimit) {
        return zan_RunStringPromptDialogFromList(zan_GetWindowWidget(iWindow), iList, iItem, ioText, iLimit);
    };
    dialogs.mAlertInfoFromList = [](std::int32_t iList, std::int32_t iItem) {
        zan_AlertInfoFromList(iList, iItem);
    };
    dialogs.mAlertInfo = [](const zan_CString& iText) { zan_AlertInfo(iText); };
    dialogs.mAlertCautionFromList = [](std::int32_t iList, std::int32_t iItem) {
        return zan_AlertCautionFromList(iList, iItem);
    };
    dialogs.mAlertError = [](const zan_CString& iText) { zan_AlertError(iText); };
    dialogs.mPlaySound = [](std::uint16_t iId) { (void)zan_PlaySoundResource(iId); };
    return dialogs;
}

} // namespace

zo_SComponentDialogs& zo_GetComponentDialogs() {
    static zo_SComponentDialogs sDialogs = PrivDefaults();
    return sDialogs;
}

void zo_ResetComponentDialogs() {
    zo_GetComponentDialogs() = PrivDefaults();
}
