// zo_CCollectionContent: the content of a collection component.
#pragma once

#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_UFourCC.h"
#include "zo_CollectionsCodes.h"

#include <cstdint>
#include <memory>

class zan_MCommandOwner;
class zo_CCaseDataFilter;
class zo_CCollection;
class zo_CCollectionOrigin;
class zo_CInspectorModel;

/// Owns the collection, its origin, the case filter through which every other component sees the cases,
/// and the inspector's stored state. Broadcasts 'COch' whenever the origin changes. Level `ClCn`: the
/// collection's record, the filter's record, the origin's u32 archive id and record, the inspector
/// model's record. Data formats: `Zdoc` (the record) and, written only, `DCrf` (the component reference's
/// record and the live-node handle of the filter).
class zo_CCollectionContent : public zo_CContent, public zan_MNotifier {
    ZAN_STREAMABLE_CLASS(zo_CCollectionContent, zo_CContent, zan_FourCC("ClCn"))

    static constexpr std::uint32_t kDataSourceFormat = zan_FourCC("DCrf");

    /// A collection for the document key with a default origin, an empty filter over it and a default
    /// inspector model.
    explicit zo_CCollectionContent(std::uint32_t iDocumentKey);
    ~zo_CCollectionContent() override;

    [[nodiscard]] zo_CCollection& GetCollection() const noexcept { return *mCollection; }
    [[nodiscard]] zo_CCaseDataFilter& GetFilter() const noexcept { return *mFilter; }
    [[nodiscard]] zo_CCollectionOrigin& GetOrigin() const noexcept { return *mOrigin; }
    [[nodiscard]] zo_CInspectorModel& GetInspectorModel() const noexcept { return *mInspectorModel; }

    /// Installs the new origin (expected bound to the collection already), gives the collection its case
    /// icon and the name it proposes, broadcasts 'COch' and hands the previous origin back.
    std::unique_ptr<zo_CCollectionOrigin> SetOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin);

    /// The case source of every dependent component: the filter.
    [[nodiscard]] zo_CCaseDataNode* GetNode() const override;
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    [[nodiscard]] zo_CCaseDataNode* GetCaseSource() const;
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    void RunOrigin(zan_HWND iWindow, zan_MCommandOwner* iOwner);
    void RerunOrigin(zan_HWND iWindow, zan_MCommandOwner* iOwner);
    /// A collection ends the chain of sources: its origin runs.
    bool RunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags) override;
    bool RerunSourceOrigin(zan_HWND iWindow, std::int32_t iFlags) override;

    void WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const override;
    void ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    /// After a document read only: the source fix-up, every formula recomputed, the origin told, and
    /// 'Ccvl' for all cases.
    void PostRestore(const zan_CStorageSpec& iSpec) override;
    /// Finds the source again as after a document read, then 'Csch' (0, 1): every client rebuilds.
    void PostRevert() override;

    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// The collection and filter records are checked before they are read into their objects, so a
    /// malformed one changes neither; an origin record that cannot be read gives a default origin, and so
    /// does one of an unknown class. 'COch' once.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivInstallOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin);

    std::unique_ptr<zo_CCollection> mCollection;
    std::unique_ptr<zo_CCollectionOrigin> mOrigin;
    std::unique_ptr<zo_CCaseDataFilter> mFilter;
    std::unique_ptr<zo_CInspectorModel> mInspectorModel;
};
