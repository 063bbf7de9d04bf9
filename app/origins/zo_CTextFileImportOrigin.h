// zo_CTextFileImportOrigin: the origin of a collection imported from a text file.
#pragma once

#include "app/collections/zo_CCollectionOrigin.h"
#include "framework/graphics/zan_CFileSpec.h"

#include <memory>

/// Remembers the file; a run with a command owner reads it again and imports its cases (replacing or
/// appending as the replace flag says) in one undoable command, a run without one recomputes the
/// formulas. One inspector tab, "Import File". Level `TFOr`: the file's path as a string; a path holding
/// a NUL byte is malformed.
class zo_CTextFileImportOrigin : public zo_CCollectionOrigin {
    ZAN_ARCHIVABLE_CLASS(zo_CTextFileImportOrigin, zo_CCollectionOrigin, zan_FourCC("TFOr"))

    /// With no collection and an empty path (the archiver's creator).
    zo_CTextFileImportOrigin() : zo_CCollectionOrigin(nullptr) {}
    zo_CTextFileImportOrigin(zo_CCollection* iCollection, const zan_CFileSpec& iFile)
        : zo_CCollectionOrigin(iCollection), mFileSpec(iFile) {}
    ~zo_CTextFileImportOrigin() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    [[nodiscard]] const zan_CFileSpec& GetFileSpec() const noexcept { return mFileSpec; }

    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    [[nodiscard]] std::int32_t GetPanelCount() const override { return 1; }
    /// "Import File" for every index.
    void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const override;
    /// A zo_CTextImportPanelView (view id `TIPn`) for this origin.
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return mFileSpec.GetPathText().GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CFileSpec mFileSpec;
};
