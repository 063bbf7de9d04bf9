// The attributes placed on one axis of a summary table, with their category engines.
#pragma once

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CCaseDataNode;

/**
 * The ordered entries of one axis: a reference per placed attribute and, on a categorical axis, the
 * category engine that lists the attribute's categories (deleted with the entry when the entry owns it).
 * Maps an axis position to an entry and a category by the axis mode (-1 none, 0 one position per entry,
 * 1 one position per category). Broadcasts nothing. Streamed as 'MsAL'; counts are checked against the
 * bytes left.
 */
class zo_CMeasuresAttributeList : public zan_MStreamable {
public:
    ZAN_STREAMABLE_CLASS(zo_CMeasuresAttributeList, zan_MStreamable, zan_FourCC("MsAL"))

    struct SEntry {
        zo_CAttributeReference mReference;
        zo_CNominalAnalysisEngine* mEngine = nullptr;
        bool mOwnsEngine = false;
    };

    explicit zo_CMeasuresAttributeList(uint32_t iDocumentKey);
    zo_CMeasuresAttributeList(const zo_CMeasuresAttributeList&) = delete;
    zo_CMeasuresAttributeList& operator=(const zo_CMeasuresAttributeList&) = delete;
    ~zo_CMeasuresAttributeList() override;

    [[nodiscard]] int32_t GetCount() const { return static_cast<int32_t>(mEntries.size()); }
    [[nodiscard]] int32_t GetAxisMode() const { return mAxisMode; }
    void SetAxisMode(int32_t iMode) { mAxisMode = iMode; }
    /** Copies entry i's reference; unchanged past the end. */
    void GetReference(int32_t iIndex, zo_CAttributeReference& oReference) const;
    [[nodiscard]] zo_CNominalAnalysisEngine* GetEngine(int32_t iIndex) const;
    /** The stored name of entry i; unchanged past the end. */
    void GetAttributeName(int32_t iIndex, zan_CString& oName) const;
    /** 1 past the end or without an engine, else the engine's category count. */
    [[nodiscard]] int32_t GetCategoryCount(int32_t iIndex) const;
    /** Unchanged past the end or outside the entry's categories. */
    void GetCategoryName(int32_t iIndex, int32_t iCategory, zan_CString& oName) const;
    /** The category counts of entries 0 to n-1 summed: the first position of entry n in mode 1. */
    [[nodiscard]] int32_t SumCategoryCounts(int32_t iCount) const;
    [[nodiscard]] int32_t GetTotalCategoryCount() const { return SumCategoryCounts(GetCount()); }
    /** Entry and category of an axis position (category -1 when none); the attribute position is written
        in mode 0 only. */
    void MapPosition(int32_t iPosition, int32_t& oEntry, int32_t& oCategory, int32_t& oAttribute) const;
    /** Some entry refers to the same owner and attribute objects. */
    [[nodiscard]] bool Contains(const zo_CAttributeReference& iReference) const;

    void Append(const zo_CAttributeReference& iReference, zo_CNominalAnalysisEngine* iEngine, bool iOwns);
    /** Grows with empty entries to reach i, releases entry i and stores the new one. */
    void SetAt(int32_t iIndex, const zo_CAttributeReference& iReference, zo_CNominalAnalysisEngine* iEngine,
               bool iOwns);
    /** Inserts an empty entry at i (grows past the end), then as SetAt. */
    void InsertAt(int32_t iIndex, const zo_CAttributeReference& iReference,
                  zo_CNominalAnalysisEngine* iEngine, bool iOwns);
    /** Releases and removes entry i (ignored outside the list); an emptied list has mode -1. */
    void RemoveAt(int32_t iIndex);
    void RemoveAll();
    /** Every reference forgets its owner and attribute, keeping its name. */
    void UnresolveAll();
    /** Binds every reference against the node; true when every one binds to a case attribute. */
    bool ResolveAll(zo_CCaseDataNode* iNode);
    /** Drops the entries that do not resolve, true when any went; a node without a source root empties
        the list and answers false. The dropped entries' engines are kept until DeleteRetiredEngines,
        since cells built from the list may still use them. */
    bool RemoveUnresolvable(zo_CCaseDataNode* iNode);
    void DeleteRetiredEngines();
    /** Entry i's owned engine, handed to the caller; the entry keeps no engine. Null when it owns none. */
    [[nodiscard]] std::unique_ptr<zo_CNominalAnalysisEngine> TakeEngine(int32_t iIndex);
    [[nodiscard]] int32_t GetRetiredEngineCount() const { return static_cast<int32_t>(mRetired.size()); }
    /** Re-resolves, then gives every engine the node and its entry's reference. */
    virtual void SetSource(zo_CCaseDataNode* iNode);

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    static void PrivRelease(SEntry& ioEntry);
    static void PrivSetCategoryAttribute(const SEntry& iEntry);
    void PrivReadLevel(zan_CReadStream& ioStream);

    uint32_t mDocumentKey;
    std::vector<SEntry> mEntries;
    int32_t mAxisMode = -1;
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> mRetired;
};
