// zan_CComponent: the framework base of every kind of document component.
#pragma once

#include "zan_CBlockPool.h"
#include "zan_CComponentReference.h"
#include "zan_CContent.h"
#include "zan_LArchivable.h"
#include "zan_LStreamableClass.h"
#include "zan_MCommandOwner.h"
#include "zan_MNotifier.h"
#include "zan_UFourCC.h"

#include <cstdint>
#include <memory>

struct zan_SRect;

class zan_CComponentFrame;
class zan_CString;
struct zan_win_SWindowTag;
class zan_CStorageSpec;
class zan_MComponentOwner;

/// A document item: a streamable model object that notifies its frames and owns the commands that change
/// it. It has a 32-bit key, unique in its document and set once by the component container, and at most
/// one content (owned). Its record starts with the level `ZCmp` (an empty string). Its stored form
/// (WriteTo) is the record, a byte 1 or 0 for whether content data follows, and the content's data.
class zan_CComponent : public zan_LArchivable<zan_CComponent>,
                       public zan_MCommandOwner,
                       public zan_MNotifier {
    ZAN_STREAMABLE_CLASS(zan_CComponent, zan_LArchivable<zan_CComponent>, zan_FourCC("ZCmp"))
    // A document read makes its components by the thousand, and each may be deleted on its own later.
    ZAN_DOCUMENT_POOLED_CLASS(zan_CComponent)

    /// The kind-name string list.
    static constexpr std::int32_t kKindNameList = 131;

    explicit zan_CComponent(zan_MComponentOwner* iOwner);
    zan_CComponent(const zan_CComponent&) = delete;
    zan_CComponent& operator=(const zan_CComponent&) = delete;
    /// Deletes the content, then broadcasts the notifier's death.
    ~zan_CComponent() override;

    /// Makes the content (CreateContent); called once, by the kind's constructor or its creator.
    void InstallHelper();
    /// Keeps the key only while the component has none, then tells the content its reference.
    virtual void SetKey(zan_MComponentOwner* iContainer, std::uint32_t iKey);
    [[nodiscard]] std::uint32_t GetKey() const noexcept { return mKey; }
    /// (owner's document key, key); (0, 0) without an owner.
    void GetReference(zan_CComponentReference& oReference) const;
    [[nodiscard]] zan_CComponentReference GetReference() const;
    [[nodiscard]] zan_MComponentOwner* GetOwner() const noexcept { return mOwner; }
    [[nodiscard]] zan_CContent* GetContent() const noexcept { return mContent.get(); }

    /// The class code the document's component section stores the component under; the archive id
    /// unless a placeholder keeps the code of a kind this version does not know.
    [[nodiscard]] virtual std::uint32_t GetStoredClassCode() const { return GetArchiveID(); }

    /// The kind's name from GetKindNameList, item GetKindNameIndex, or item 0 when that is empty or
    /// unreadable.
    virtual void GetKindName(zan_CString& oText) const;
    [[nodiscard]] virtual std::int32_t GetKindNameList() const { return kKindNameList; }
    [[nodiscard]] virtual std::int32_t GetKindNameIndex() const { return 0; }

    [[nodiscard]] zan_CUndoHistory* GetUndoHistory() override;
    /// Sets the changed flag and marks the owner modified.
    void SetChanged() override;

    /// The size of the stored form: record, one byte, content data.
    [[nodiscard]] virtual std::int32_t GetStorageSize(const zan_CStorageSpec& iSpec) const;
    virtual void WriteTo(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const;
    /// Reads the stored form. Content data that follows for a component without content is a format
    /// error: its length is not known, so nothing after it could be read.
    virtual void ReadFrom(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec);

    /// Called on every component once all components of a document have been read.
    virtual void PostRestore(const zan_CStorageSpec& iSpec);
    /// Reads the stored form again into this component (ReadFrom), then PostRevert.
    virtual void Revert(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec);
    virtual void PostRevert();
    /// A new frame showing this component in the window (a zan_HWND) at the bounds (window coordinates);
    /// kinds make their frame and call its RebuildContent. The caller owns the frame (a raw pointer, as
    /// the frame class lives above this layer). The base makes none.
    [[nodiscard]] virtual zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow,
                                                           const zan_SRect& iBounds);
    /// Told of another component leaving the document; kinds that refer to it drop their links.
    virtual void ComponentRemoved(const zan_CComponentReference& /*iReference*/) {}

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 1; }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /// Makes the content; the base makes none.
    [[nodiscard]] virtual std::unique_ptr<zan_CContent> CreateContent();

private:
    zan_MComponentOwner* mOwner;
    std::unique_ptr<zan_CContent> mContent;
    std::uint32_t mKey = 0;
};
