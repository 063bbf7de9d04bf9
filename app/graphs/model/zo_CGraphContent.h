// The state of one graph component: its case filter and its graph layout.
#pragma once

#include "app/shell/documents/zo_CContent.h"

#include <memory>

class zo_CCaseDataFilter;
class zo_CGraphLayout;

/**
 * Owns the graph's case filter and the graph layout that reads its cases through it; the source
 * collection feeds the filter. Level 'GrCn': the filter's record, the main graph's record, a residual flag
 * byte, the residual graph's record when the flag is 1, the source reference and the layout's record
 * (read last, so its graphs hold). The 'DsCn' source reference wins; the one in 'GrCn' is used only when
 * 'DsCn' left the component key 0.
 */
class zo_CGraphContent : public zo_CContent {
    ZAN_STREAMABLE_CLASS(zo_CGraphContent, zo_CContent, zan_FourCC("GrCn"))

    explicit zo_CGraphContent(std::uint32_t iDocumentKey);
    ~zo_CGraphContent() override;

    [[nodiscard]] zo_CGraphLayout& GetLayout() const { return *mLayout; }
    [[nodiscard]] zo_CCaseDataFilter& GetCaseClient() const { return *mFilter; }

    [[nodiscard]] zo_CCaseDataNode* GetNode() const override;
    [[nodiscard]] zo_CCaseDataNode* GetCaseData() const override { return GetNode(); }
    [[nodiscard]] zo_CCaseDataNode* GetSourceNode() const override;
    /** A change of reference form only (the same collection) leaves the graph alone. */
    void SourceChanged(const zan_CComponentReference& iOld, const zan_CComponentReference& iNew) override;
    void SetSourceCollection(zo_CCaseDataNode* iCollection);
    /** After a document read or a state restore: the source completed and the graphs linked again. */
    void PostRestore(const zan_CStorageSpec& iSpec) override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::unique_ptr<zo_CCaseDataFilter> mFilter;
    std::unique_ptr<zo_CGraphLayout> mLayout;
};
