// zo_CInternetImportOrigin: the origin of a collection imported from an internet location.
#pragma once

#include "app/collections/zo_CCollectionOrigin.h"
#include "platform/zan_CUrl.h"

#include <memory>

/// Remembers the location, without any user name or password; a run with a command owner downloads it
/// again and imports its cases in one undoable command, a run without one recomputes the formulas. One
/// inspector tab, "Import URL". Level `InOr`: the location's text as a string, empty for an invalid one;
/// it is parsed and checked again when read.
class zo_CInternetImportOrigin : public zo_CCollectionOrigin {
    ZAN_ARCHIVABLE_CLASS(zo_CInternetImportOrigin, zo_CCollectionOrigin, zan_FourCC("InOr"))

    zo_CInternetImportOrigin() : zo_CCollectionOrigin(nullptr) {}
    /// Keeps the location without its credentials.
    zo_CInternetImportOrigin(zo_CCollection* iCollection, const zan_CUrl& iUrl);
    ~zo_CInternetImportOrigin() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    [[nodiscard]] const zan_CUrl& GetUrl() const noexcept { return mUrl; }

    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    [[nodiscard]] std::int32_t GetPanelCount() const override { return 1; }
    /// "Import URL" for every index.
    void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const override;
    [[nodiscard]] zan_CView* CreatePanel(std::int32_t iIndex, zan_CSuperView* iSuperView,
                                         const zan_SRect& iBounds) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return mUrl.GetText().GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CUrl mUrl;
};
