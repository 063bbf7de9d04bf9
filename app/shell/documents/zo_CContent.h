// zo_CContent: the application's base of the contents of components that deal with cases.
#pragma once

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CContent.h"

#include <cstdint>

class zan_CString;
class zo_CCaseDataNode;
using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// Besides the framework content's reference to its own component, holds the reference to the component's
/// source: the component whose case data this one shows or analyses (both keys 0: no source). It checks
/// that a source is allowed (no cycles, no other document), tells its kind when the source changes,
/// completes the source after a document read and passes origin requests up the chain of sources. Level
/// `DsCn`: the source reference's own record (18 bytes); reading keeps only the component key, the
/// document key is completed once the whole document is read.
class zo_CContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(zo_CContent, zan_CContent, zan_FourCC("DsCn"))

    zo_CContent();
    ~zo_CContent() override;

    [[nodiscard]] const zan_CComponentReference& GetSourceRef() const noexcept { return mSourceRef; }
    /// Stores the reference and calls SourceChanged, unless both keys are the current ones.
    void SetSourceRef(const zan_CComponentReference& iReference);

    /// The content's own case-data node.
    [[nodiscard]] virtual zo_CCaseDataNode* GetNode() const { return nullptr; }
    /// The node that components using this content's component as their source attach to.
    [[nodiscard]] virtual zo_CCaseDataNode* GetCaseData() const { return nullptr; }
    /// The node that feeds the content's own node.
    [[nodiscard]] virtual zo_CCaseDataNode* GetSourceNode() const { return nullptr; }
    /// Whether the referenced component may become the source. Refuses, with list 1345 item 1, a
    /// reference into another document (the empty reference included); without a text a reference that
    /// does not resolve to an application content; with item 0 a source that would close a cycle: this
    /// content itself, one that takes its cases from this content's component, or one whose node is or
    /// depends on this content's own node. oError (optional) is cleared first.
    [[nodiscard]] virtual bool CanSetSource(const zan_CComponentReference& iReference,
                                            zan_CString* oError = nullptr) const;
    /// Told after the source changed; kinds attach their node to the new source's case data.
    virtual void SourceChanged(const zan_CComponentReference& /*iOld*/,
                               const zan_CComponentReference& /*iNew*/) {}
    /// Passed up the chain of sources until a content (a collection's) acts on it; false when none does.
    virtual bool RunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags);
    virtual bool RerunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags);

    /// Completes the stored source with this document's key when it is allowed.
    void PostRestore(const zan_CStorageSpec& iSpec) override;
    void FixSourceRef();

    /// The content of the referenced component when both keys are set and it is an application content.
    [[nodiscard]] static zo_CContent* ResolveSource(const zan_CComponentReference& iReference);
    [[nodiscard]] static zo_CCaseDataNode* ResolveSourceCollection(const zan_CComponentReference& iReference);
    [[nodiscard]] zo_CContent* ResolveOwnSource() const { return ResolveSource(mSourceRef); }

    /// Reads a source reference record that the levels of the kinds carry: the current source stays when
    /// it has a component key or when the record's is 0; otherwise it becomes (0, the record's key).
    void ReadSourceReference(zan_CReadStream& ioStream);

    [[nodiscard]] std::int32_t GetLevelSize() const { return mSourceRef.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CComponentReference mSourceRef;
};
