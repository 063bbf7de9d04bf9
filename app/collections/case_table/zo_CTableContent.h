// zo_CTableContent: the content of a case table component.
#pragma once

#include "app/shell/documents/zo_CContent.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_MCommandOwner;
class zo_CCaseDataFilter;
class zo_CCaseDataSorter;
class zo_CCaseTableModel;

/// The chain through which a case table sees its collection: the collection (the source, not owned), the
/// table's own filter, its own sorter, and the case table model over the sorter. Each table filters and
/// sorts apart from the collection and other tables. Level `TbCn`: the model's record, the filter's, the
/// sorter's and the source reference's (`CmRf`). Data formats: `Zdoc` (the record), and, written only,
/// `DCar` and `Ztxt` (the selected attribute columns).
class zo_CTableContent : public zo_CContent {
    ZAN_STREAMABLE_CLASS(zo_CTableContent, zo_CContent, zan_FourCC("TbCn"))

    static constexpr std::uint32_t kAttributeFormat = zan_FourCC("DCar");
    static constexpr std::uint32_t kDataSourceFormat = zan_FourCC("DCrf");

    zo_CTableContent();
    zo_CTableContent(const zo_CTableContent&) = delete;
    zo_CTableContent& operator=(const zo_CTableContent&) = delete;
    ~zo_CTableContent() override;

    [[nodiscard]] zo_CCaseTableModel& GetModel() const noexcept { return *mModel; }
    [[nodiscard]] zo_CCaseDataFilter& GetFilter() const noexcept { return *mFilter; }
    [[nodiscard]] zo_CCaseDataSorter& GetSorter() const noexcept { return *mSorter; }

    /// The filter: the first node of the table's chain.
    [[nodiscard]] zo_CCaseDataNode* GetNode() const override;
    /// The sorter: other components taking their cases from the table get them filtered and sorted.
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override;
    [[nodiscard]] zo_CCaseDataNode* GetCaseSource() const { return GetCaseData(); }
    /// The node the table's filter reads (the collection), null while the table has none.
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    /// The filter reads the collection of the component the new reference names, or nothing.
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;

    /// Writes the selected attribute columns: `DCar` as an attribute format's data, any other code as its
    /// text (the names joined by ","). Only columns count while the selection kind is attributes.
    void WriteSelectedAttributes(std::uint32_t iFormatCode, zan_CWriteStream& ioStream) const;
    /// A dropped data source (`DCrf`) becomes the table's source through an undoable command posted to the
    /// owner, when the table may show it; a refusal with a message shows the message. True when posted.
    bool AcceptSourceDrop(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream);

    void WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const override;
    void ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) override;
    /// After a document read only: the source reference completed (the filter reads the collection), then
    /// the model emptied when it reaches no collection.
    void PostRestore(const zan_CStorageSpec& iSpec) override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// The model, filter and sorter read into the existing objects; the source reference kept when the
    /// content has one, else taken with document key 0 until the read finishes. The sorter's record is
    /// kept and read again once the filter reaches its collection, so the stored order can be checked.
    void ReadLevel(zan_CReadStream& ioStream);

private:
    /// Reads the sorter's stored record again now that the filter reaches the collection.
    void PrivReadStoredOrder();

    // Destroyed in reverse: the sorter, then the filter, then the model.
    std::unique_ptr<zo_CCaseTableModel> mModel;
    std::unique_ptr<zo_CCaseDataFilter> mFilter;
    std::unique_ptr<zo_CCaseDataSorter> mSorter;
    std::vector<std::uint8_t> mStoredOrder; // the sorter's record, from reading until the read finishes
    bool mStoredOrderSwapped = true;        // the byte order of the stream it came from
};
