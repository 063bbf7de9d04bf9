// Registration of the framework's text nugget kinds with the nugget archiver.
#include "zan_RegisterTextNuggets.h"

#include "zan_CEditableTextNugget.h"
#include "zan_CNewLineNugget.h"
#include "zan_CNotifyingChoiceNugget.h"
#include "zan_CNotifyingLongNugget.h"
#include "zan_CNotifyingRealNugget.h"
#include "zan_CNotifyingStringNugget.h"
#include "zan_CNuggetArchiver.h"
#include "zan_CStaticTextNugget.h"
#include "zan_CTabNugget.h"

namespace {
// Gives the nugget archiver a creator for each nugget kind listed here, keyed by class code. Make
// puts the kinds behind one function signature, so a kind must have a default constructor to be
// registered. A new kind needs its own line in zan_RegisterTextNuggets, or its code is handled by
// the fallback.
template <class T> std::unique_ptr<zan_CTextNugget> Make(void* /*iUnused*/) {
    return std::make_unique<T>();
}
} // namespace

void zan_RegisterTextNuggets() {
    zan_CNuggetArchiver& archiver = zan_CNuggetArchiver::Get();
    // Static text is registered twice, here for codes that have no creator and below under its own
    // code.
    archiver.Register(zan_CNuggetArchiver::kFallbackID, &Make<zan_CStaticTextNugget>);
    archiver.Register(zan_CStaticTextNugget::kClassID, &Make<zan_CStaticTextNugget>);
    archiver.Register(zan_CEditableTextNugget::kClassID, &Make<zan_CEditableTextNugget>);
    archiver.Register(zan_CTabNugget::kClassID, &Make<zan_CTabNugget>);
    archiver.Register(zan_CNewLineNugget::kClassID, &Make<zan_CNewLineNugget>);
    archiver.Register(zan_CNotifyingLongNugget::kClassID, &Make<zan_CNotifyingLongNugget>);
    archiver.Register(zan_CNotifyingRealNugget::kClassID, &Make<zan_CNotifyingRealNugget>);
    archiver.Register(zan_CNotifyingStringNugget::kClassID, &Make<zan_CNotifyingStringNugget>);
    archiver.Register(zan_CNotifyingChoiceNugget::kClassID, &Make<zan_CNotifyingChoiceNugget>);
}
