// The origin of a collection made from a summary table's cells: one case per body cell, kept live.
#pragma once

#include "app/collections/zo_CCollectionOrigin.h"

#include "zo_CMeasuresAnalysis.h"

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

/**
 * Case k is body cell (k mod C, k div C): the row label, the column label (each when its axis holds
 * attributes) and S1, S2, ... the summary formulas' values. Every change of the table's analysis rewrites
 * the cases in place (surplus cases removed, missing ones appended, attributes added on first sight and
 * never removed), once per bracket of the table's case data; cells whose values did not change since the
 * last rewrite are left as they are, unless the collection changed in between. The collection is named
 * "Measures from <source> Table" and renamed with the source. Level 'ClAn': the table's component reference;
 * read from a document it attaches to the table of the same document.
 */
class zo_CCellAnalysisOrigin : public zo_CCollectionOrigin, public zan_MNotifier, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zo_CCellAnalysisOrigin, zo_CCollectionOrigin, zan_FourCC("ClAn"))

    /** Detached, for the archiver. */
    zo_CCellAnalysisOrigin();
    zo_CCellAnalysisOrigin(zo_CCollection* iCollection, const zan_CComponentReference& iTable,
                           zo_CMeasuresAnalysis& ioAnalysis);
    ~zo_CCellAnalysisOrigin() override;

    [[nodiscard]] static std::unique_ptr<zo_CCollectionOrigin> Create(void* iContext);

    void SetAnalysis(zo_CMeasuresAnalysis& ioAnalysis);
    [[nodiscard]] zo_CMeasuresAnalysis* GetAnalysis() const { return mAnalysis; }
    [[nodiscard]] const zan_CComponentReference& GetTableRef() const { return mTableRef; }
    /** Rewrites the collection's cases from the table's cells inside one bracket of the collection,
        writing only values that differ; nothing while detached. */
    void Update();
    void SetCollection(zo_CCollection* iCollection) override;
    /** Runs the origin of the table's own source. */
    void Run(zan_HWND iWindow, zan_MCommandOwner* iOwner) override;
    bool GetCollectionName(zan_CString& oName) const override;
    void FixAfterRead(const zan_CComponentReference& iOwn, const zan_CStorageSpec& iSpec) override;
    /** Icons 309 (with cases), 308 (without) and 310 (a case). */
    void GetFullIcon(zan_CIcon& oIcon) const override;
    void GetEmptyIcon(zan_CIcon& oIcon) const override;
    void GetCaseIcon(zan_CIcon& oIcon) const override;
    /** "Analysis"; the origin has no panels. */
    void GetPanelTitle(std::int32_t iIndex, zan_CString& oTitle) const override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const { return mTableRef.GetStreamedSize(); }
    void WriteLevel(zan_CWriteStream& ioStream) const { mTableRef.Write(ioStream); }
    /** A short reference record is a format error. */
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zan_CComponentReference mTableRef;
    zo_CMeasuresAnalysis* mAnalysis = nullptr;
    bool mRebuildPending = false;
    // The cells as last written, and the collection followed for changes made by others.
    zo_CMeasuresAnalysis::SCellMarks mMarks;
    zo_CCollection* mFollowed = nullptr;
    bool mWriting = false;
};
