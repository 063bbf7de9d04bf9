// zo_CDefaultCollectionOrigin: the origin of an ordinary collection.
#pragma once

#include "zo_CCollectionOrigin.h"

#include <memory>

/// Its run recomputes every formula of the collection and announces 'Ccvl' for all cases; its re-run
/// button reads "Rerandomize" (list 579 item 7). Archive id `DCOr`, empty level; also the archiver's
/// fallback for origin kinds this program does not know.
class zo_CDefaultCollectionOrigin : public zo_CCollectionOrigin {
    ZAN_ARCHIVABLE_CLASS(zo_CDefaultCollectionOrigin, zo_CCollectionOrigin, zan_FourCC("DCOr"))

    explicit zo_CDefaultCollectionOrigin(zo_CCollection* iCollection) : zo_CCollectionOrigin(iCollection) {}
    ~zo_CDefaultCollectionOrigin() override;

    /// A default origin without collection (the archiver's creator).
    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    void GetRunButtonText(zan_CString& oText) const override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
