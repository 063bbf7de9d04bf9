// zo_CCollectionOrigin: where a collection's cases come from and how they are made again.
#pragma once

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

class zan_CStorageSpec;
class zan_CString;
class zan_MCommandOwner;
class zo_CCollection;
using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// The origin a collection content owns. Stored through zo_CCollectionOriginArchiver as its archive id
/// and record; level `ClOr` is one byte, whether a run replaces the existing cases. Not owned by the
/// collection it is bound to.
class zo_CCollectionOrigin : public zan_LArchivable<zo_CCollectionOrigin> {
    ZAN_STREAMABLE_CLASS(zo_CCollectionOrigin, zan_LArchivable<zo_CCollectionOrigin>, zan_FourCC("ClOr"))

    explicit zo_CCollectionOrigin(zo_CCollection* iCollection) : mCollection(iCollection) {}
    zo_CCollectionOrigin(const zo_CCollectionOrigin&) = delete;
    zo_CCollectionOrigin& operator=(const zo_CCollectionOrigin&) = delete;
    ~zo_CCollectionOrigin() override;

    /// Makes the collection's cases (again); nothing in the base.
    virtual void Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {}
    /// The frame's re-run button: Run.
    virtual void Rerun(zan_HWND iWindow, zan_MCommandOwner* iOwner) { Run(iWindow, iOwner); }
    /// The re-run button's text; empty (no button) in the base.
    virtual void GetRerunText(zan_CString& oText) const;
    virtual void SourceChanged(const zan_CComponentReference& /*iOld*/,
                               const zan_CComponentReference& /*iNew*/) {}
    /// Whether the origin proposes a name for its collection; none in the base.
    virtual bool GetNewCollectionName(zan_CString& /*oName*/) const { return false; }
    /// Told once the document is read, with the content's own reference.
    virtual void FinishRead(const zan_CComponentReference& /*iOwn*/, const zan_CStorageSpec& /*iSpec*/) {}
    virtual void SetCollection(zo_CCollection* iCollection) { mCollection = iCollection; }
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }

    [[nodiscard]] bool GetReplaceCases() const noexcept { return mReplaceCases; }
    void SetReplaceCases(bool iReplace) noexcept { mReplaceCases = iReplace; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteBool(mReplaceCases); }
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CCollection* mCollection;
    bool mReplaceCases = true;
};
