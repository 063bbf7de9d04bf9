// zo_CCollectionOrigin: where a collection's cases come from and how they are made again.
#pragma once

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

class zan_CIcon;
class zan_CStorageSpec;
class zan_CString;
class zan_CSuperView;
class zan_CView;
class zan_MCommandOwner;
class zo_CCollection;
class zo_CSimAnimController;
struct zan_SRect;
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

    /// Not used by the program's origins; every one answers false.
    [[nodiscard]] virtual bool IsReservedFlag() const { return false; }
    /// Whether the cases are derived from a source collection.
    [[nodiscard]] virtual bool IsDerived() const { return false; }
    /// Makes the collection's cases (again); nothing in the base.
    virtual void Run(zan_HWND /*iWindow*/, zan_MCommandOwner* /*iOwner*/) {}
    virtual void SourceChanged(const zan_CComponentReference& /*iOld*/,
                               const zan_CComponentReference& /*iNew*/) {}
    /// The frame's re-run button: Run.
    virtual void Refresh(zan_HWND iWindow, zan_MCommandOwner* iOwner) { Run(iWindow, iOwner); }
    /// The collection's box: GetFullIcon with cases, else GetEmptyIcon.
    virtual void GetCollectionIcon(zan_CIcon& oIcon) const;
    /// Icon 258.
    virtual void GetFullIcon(zan_CIcon& oIcon) const;
    /// Icon 257.
    virtual void GetEmptyIcon(zan_CIcon& oIcon) const;
    /// The icon of the collection's cases: the default case icon (128).
    virtual void GetCaseIcon(zan_CIcon& oIcon) const;
    /// The re-run button's text; empty (no button) in the base.
    virtual void GetRunButtonText(zan_CString& oText) const;
    /// Whether the origin proposes a name for its collection; none in the base (the string is untouched).
    virtual bool GetCollectionName(zan_CString& /*oName*/) const { return false; }
    virtual void SetCollection(zo_CCollection* iCollection) { mCollection = iCollection; }
    [[nodiscard]] bool HasPanels() const { return GetPanelCount() > 0; }
    /// The inspector tabs the origin adds after the standard ones; none in the base.
    [[nodiscard]] virtual std::int32_t GetPanelCount() const { return 0; }
    virtual void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const;
    /// A new view in the super view (which owns it) for the panel; null in the base.
    [[nodiscard]] virtual zan_CView* CreatePanel(std::int32_t /*iIndex*/, zan_CSuperView* /*iSuperView*/,
                                                 const zan_SRect& /*iBounds*/) {
        return nullptr;
    }
    /// A new controller that animates the origin's runs, owned by the caller; null in the base.
    [[nodiscard]] virtual zo_CSimAnimController* CreateAnimationController() { return nullptr; }
    /// Told once the document is read, with the content's own reference.
    virtual void FixAfterRead(const zan_CComponentReference& /*iOwn*/, const zan_CStorageSpec& /*iSpec*/) {}
    [[nodiscard]] zo_CCollection* GetCollection() const noexcept { return mCollection; }

    /// Re-evaluates every formula of the collection and announces 'Ccvl' for all its cases (the default
    /// origin's run, and a run without command owner of the import origins).
    void RecomputeFormulas() const;

    [[nodiscard]] bool GetReplaceCases() const noexcept { return mReplaceCases; }
    void SetReplaceCases(bool iReplace) noexcept { mReplaceCases = iReplace; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteBool(mReplaceCases); }
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CCollection* mCollection;
    bool mReplaceCases = true;
};
