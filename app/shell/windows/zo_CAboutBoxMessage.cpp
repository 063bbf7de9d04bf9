// zo_CAboutBoxMessage: the credit line that scrolls along the bottom of the about box.
#include "zo_CAboutBoxMessage.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_StringTable.h"

static_assert(zan_UsesStringItems(1216, 0, 16));

zo_CAboutBoxMessage::zo_CAboutBoxMessage() {
    NextMessage();
}

zo_CAboutBoxMessage::~zo_CAboutBoxMessage() = default;

void zo_CAboutBoxMessage::NextMessage() {
    if (mNextItem > kLastCredit) {
        mNextItem = 0;
    }
    zan_CString text;
    if (zan_CStringList(kCreditList).TryGetItem(mNextItem, text)) {
        mText = text;
    }
    ++mNextItem;
    mOffset = 0.0;
}
