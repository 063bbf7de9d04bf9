// zo_CTextFileImportOrigin: the origin of a collection imported from a text file.
#include "zo_CTextFileImportOrigin.h"

#include "zo_CTextImportPanelView.h"
#include "import/zo_UFileImport.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

// Lets a collection remember its text file and import it again. Run uses the collection held by
// the base class and the path kept here, the panel reads that path through GetFileSpec, and
// WriteLevel and ReadLevel carry it through the archive. Create yields an empty origin, so
// ReadLevel has to fill in the path afterwards.
zo_CTextFileImportOrigin::~zo_CTextFileImportOrigin() = default;

std::unique_ptr<zo_CCollectionOrigin> zo_CTextFileImportOrigin::Create(void* /*iContext*/) {
    return std::make_unique<zo_CTextFileImportOrigin>();
}

void zo_CTextFileImportOrigin::Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) {
    // The import needs both an owner for its command and a collection to receive the cases.
    if (iOwner == nullptr || GetCollection() == nullptr) {
        RecomputeFormulas();
        return;
    }
    (void)zo_ImportTextFileNow(iWindow, iOwner, *GetCollection(), mFileSpec, GetReplaceCases());
}

void zo_CTextFileImportOrigin::GetPanelTitle(std::int32_t /*iIndex*/, zan_CString& oTitle) const {
    oTitle = zan_CString("Import File");
}

zan_CView* zo_CTextFileImportOrigin::CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* iSuperView,
                                                 const zan_SRect& iBounds) {
    return new zo_CTextImportPanelView(iSuperView, iBounds, this);
}

void zo_CTextFileImportOrigin::WriteLevel(zan_CWriteStream& ioStream) const {
    mFileSpec.GetPathText().WriteTo(ioStream);
}

void zo_CTextFileImportOrigin::ReadLevel(zan_CReadStream& ioStream) {
    zan_CString path;
    path.ReadFrom(ioStream);
    // The check comes before the assignment, so a malformed path leaves the present file
    // unchanged.
    if (path.View().find('\0') != std::string_view::npos)
        throw zan_XFormatError();
    mFileSpec = zan_CFileSpec(path);
}
