// zo_CInternetImportOrigin: the origin of a collection imported from an internet location.
#include "zo_CInternetImportOrigin.h"

#include "zo_CInternetImportPanelView.h"
#include "import/zo_UUrlImport.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"

zo_CInternetImportOrigin::zo_CInternetImportOrigin(zo_CCollection* iCollection, const zan_CUrl& iUrl)
    : zo_CCollectionOrigin(iCollection), mUrl(iUrl.IsValid() ? zan_CUrl(iUrl.GetTextWithoutCredentials()) : iUrl) {}

zo_CInternetImportOrigin::~zo_CInternetImportOrigin() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CInternetImportOrigin::Create(void* /*iContext*/) {
    return std::make_unique<zo_CInternetImportOrigin>();
}

void zo_CInternetImportOrigin::Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) {
    // An import needs both an owner for its command and a collection to fill. The test also guards
    // the dereference of the collection below.
    if (iOwner == nullptr || GetCollection() == nullptr) {
        RecomputeFormulas();
        return;
    }
    (void)zo_ImportUrlNow(iWindow, mUrl, iOwner, *GetCollection(), GetReplaceCases());
}

void zo_CInternetImportOrigin::GetPanelTitle(std::int32_t /*iIndex*/, zan_CString& oTitle) const {
    oTitle = zan_CString("Import URL");
}

zan_CView* zo_CInternetImportOrigin::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                                 const zan_SRect& iBounds) {
    return new zo_CInternetImportPanelView(iSuperView, iBounds, this);
}

void zo_CInternetImportOrigin::WriteLevel(zan_CWriteStream& ioStream) const {
    // GetLevelSize measures this same text, so the two have to be changed together.
    mUrl.GetText().WriteTo(ioStream);
}

void zo_CInternetImportOrigin::ReadLevel(zan_CReadStream& ioStream) {
    // Cleared first, so no earlier location remains if the read does not complete.
    mUrl.SetText(zan_CString());
    zan_CString text;
    text.ReadFrom(ioStream);
    // A stored location never keeps credentials, whatever the document held.
    const zan_CUrl read(text);
    // Text that does not parse has no credentials to separate, so it is handed to SetText
    // unchanged.
    mUrl.SetText(read.IsValid() ? read.GetTextWithoutCredentials() : text);
}
