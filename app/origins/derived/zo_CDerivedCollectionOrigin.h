// zo_CDerivedCollectionOrigin: the base of origins whose cases are computed from a source collection.
#pragma once

#include "app/collections/zo_CCollectionOrigin.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

class zo_CCaseDataNode;
class zo_CContent;

/// Keeps a reference to the source component (streamed as level `DrCO`: the reference's 18-byte record)
/// and the resolved source node, listening to it. Changes of the source inside a notification bracket
/// mark a re-run, made once when the bracket ends, when RerunsOnSourceChange says so. Reading does not
/// resolve the source: FixAfterRead or SourceChanged does.
class zo_CDerivedCollectionOrigin : public zo_CCollectionOrigin, public zan_MReceiver {
    ZAN_STREAMABLE_CLASS(zo_CDerivedCollectionOrigin, zo_CCollectionOrigin, zan_FourCC("DrCO"))

    explicit zo_CDerivedCollectionOrigin(zo_CCollection* iCollection);
    zo_CDerivedCollectionOrigin(zo_CCollection* iCollection, const zan_CComponentReference& iSource);
    ~zo_CDerivedCollectionOrigin() override;

    /// The source as a collection; null while detached or when the source is no collection.
    [[nodiscard]] zo_CCollection* GetSource() const noexcept { return mSource; }
    /// The source's case-data node (a collection, or a test's or estimate's node); null while detached.
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const noexcept { return mSourceNode; }
    [[nodiscard]] const zan_CComponentReference& GetSourceReference() const noexcept { return *mSourceRef; }
    /// The source component's content, resolved now; null while the reference names none.
    [[nodiscard]] zo_CContent* ResolveSourceContent() const;

    /// Changes the node listened to; the same node again does nothing.
    void SetSource(zo_CCaseDataNode* iSource);
    /// Copies the keys and resolves them (detached when they resolve to nothing).
    void SetSourceReference(const zan_CComponentReference& iReference);
    /// Resolves the kept reference again, so that a source taken out of its document (deleted, its
    /// deletion not yet undone) is no longer followed; the kinds call it before each run.
    zo_CCaseDataNode* RefreshSource();

    [[nodiscard]] bool IsDerived() const override { return true; }
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    /// After a document read: the source lies in the document the collection now lives in.
    void FixAfterRead(const zan_CComponentReference& iOwn, const zan_CStorageSpec& iSpec) override;

    /// Whether a change of the source runs the origin again; true here.
    [[nodiscard]] virtual bool RerunsOnSourceChange() const { return true; }
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] bool IsSourceChangePending() const noexcept { return mSourceChangePending; }

    [[nodiscard]] std::int32_t GetLevelSize() const { return mSourceRef->GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mSourceRef->Write(ioStream); }
    /// A short or malformed reference record is a format error.
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    /// After SetSource took another node, or none when the source went; nothing here.
    virtual void SourceNodeChanged() {}
    /// A run changed the collection outside any command: the collection's component passes the change
    /// on to its document, which is then saved with it. Nothing for a collection in no document.
    void MarkCollectionChanged() const;

private:
    void PrivListenToSource(zo_CCaseDataNode& ioSource);

    std::unique_ptr<zan_CComponentReference> mSourceRef;
    zo_CCaseDataNode* mSourceNode = nullptr;
    zo_CCollection* mSource = nullptr;
    bool mSourceChangePending = false;
    bool mRerunning = false;
};
