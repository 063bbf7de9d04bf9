// zo_CCaseTableModel: the four tables of a case table, kept in the shape of the node it shows.
#pragma once

#include "zo_CCaseTableSharedLayout.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_MStreamable.h"
#include "framework/core/zan_UFourCC.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>
#include <memory>

class zan_CTable;
class zan_CTableNotification;
class zo_CCaseDataNode;
class zo_CCaseDataNotification;
class zo_CCaseTableColHeaderLayout;
class zo_CCaseTableCornerLayout;
class zo_CCaseTableLayout;
class zo_CCaseTableRowHeaderLayout;

/// The corner, column header, row header and body tables of a case table and its shared layout. Row i of
/// the row header and body shows case i of the node; the body's columns are the layout's visible columns.
/// The column header ends in the "<new>" column while the node is not locked; row header and body end in
/// the new-case row while it is neither locked nor filtered. Cells hold nothing: layouts draw them from
/// the node. Level 'CTmd': the body table's record, the shared layout's record, the formulas byte.
class zo_CCaseTableModel : public zan_MNotifier, public zan_MReceiver, public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CCaseTableModel, zan_MStreamable, zan_FourCC("CTmd"))
public:
    /// The 'CTcs' notice: the number of cases shown.
    class SNotification : public zan_CNotification {
    public:
        explicit SNotification(std::int32_t iCaseCount)
            : zan_CNotification(zo_kCaseTableCaseCount), mCaseCount(iCaseCount) {}
        ~SNotification() override = default;
        std::int32_t mCaseCount;
    };

    zo_CCaseTableModel();
    zo_CCaseTableModel(const zo_CCaseTableModel&) = delete;
    zo_CCaseTableModel& operator=(const zo_CCaseTableModel&) = delete;
    ~zo_CCaseTableModel() override;

    [[nodiscard]] zo_CCaseDataNode* GetCaseDataNode() const { return mSharedLayout->GetSource(); }
    /// Shows the node (null for none), rebuilding the columns and the tables' shape.
    void SetCaseDataNode(zo_CCaseDataNode* iNode);
    /// Stores the flag and always broadcasts 'CTsf'.
    void SetShowFormulas(bool iShow);
    [[nodiscard]] bool IsShowingFormulas() const { return mShowFormulas; }
    /// Sends 'CTcs' now, or once the node's batch ends when it is inside one.
    void UpdateCaseCount(bool iForce);
    /// After reading: empties the tables when the node reaches no collection.
    void ResetIfDisconnected();

    [[nodiscard]] zan_CTable* GetCornerTable() const { return mCornerTable.get(); }
    [[nodiscard]] zan_CTable* GetColumnHeaderTable() const { return mColumnHeaderTable.get(); }
    [[nodiscard]] zan_CTable* GetRowHeaderTable() const { return mRowHeaderTable.get(); }
    [[nodiscard]] zan_CTable* GetBodyTable() const { return mBodyTable.get(); }
    [[nodiscard]] zo_CCaseTableSharedLayout* GetSharedLayout() const { return mSharedLayout.get(); }
    [[nodiscard]] zo_CCaseTableLayout* GetBodyLayout() const { return mBodyLayout.get(); }
    [[nodiscard]] zo_CCaseTableCornerLayout* GetCornerLayout() const { return mCornerLayout.get(); }
    [[nodiscard]] zo_CCaseTableColHeaderLayout* GetColumnHeaderLayout() const { return mColumnHeaderLayout.get(); }
    [[nodiscard]] zo_CCaseTableRowHeaderLayout* GetRowHeaderLayout() const { return mRowHeaderLayout.get(); }

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    void PrivClearTables();
    void PrivSetEmptyShape();
    void PrivSyncTableShape();
    [[nodiscard]] bool HasNewCaseRow() const;
    [[nodiscard]] bool HasNewAttributeColumn() const;
    void ShowNewCaseRow(bool iShow);
    void ShowNewAttributeColumn(bool iShow);
    void PrivHandleCaseDataNotification(const zo_CCaseDataNotification& iNotification);
    /// The rows of cases the node inserted, their selection and the case count.
    void PrivFollowInsertedCases(std::int32_t iFirst, std::int32_t iCount);
    void PrivHandleTableNotification(const zan_CTableNotification& iNotification);
    void PrivBroadcastCaseCount(std::int32_t iCount);
    /// UpdateCaseCount(true) after an insertion, which the layout's row count has followed already. Built
    /// into the following of inserted cases, which each case appended one by one goes through.
    [[gnu::always_inline]] inline void PrivAnnounceKeptCaseCount();
    /// Whether some formula of the node reads an aggregate, so one case's change can reach every row.
    [[nodiscard]] bool PrivHasAggregate() const;
    [[gnu::always_inline]] [[nodiscard]] inline std::int32_t PrivRowOfCase(std::int32_t iCase) const;
    /// Cases that arrive selected (hidden by a filter when another view selected them) make the selection
    /// kind cases, as their selection in view would have, so no selected column stays besides them. Asked
    /// only while the node selects some case and the kind is not cases already.
    void PrivTakeArrivedSelection(std::int32_t iFirst, std::int32_t iCount);
    static void PrivNotifyCells(zan_CTable& ioTable);
    /// Follows the measures of the node's collection, whose renames reach the formulas the header shows.
    void PrivFollowSourceThing();

    std::unique_ptr<zan_CTable> mCornerTable;
    std::unique_ptr<zan_CTable> mColumnHeaderTable;
    std::unique_ptr<zan_CTable> mRowHeaderTable;
    std::unique_ptr<zan_CTable> mBodyTable;
    std::unique_ptr<zo_CCaseTableSharedLayout> mSharedLayout;
    std::unique_ptr<zo_CCaseTableLayout> mBodyLayout;
    std::unique_ptr<zo_CCaseTableCornerLayout> mCornerLayout;
    std::unique_ptr<zo_CCaseTableColHeaderLayout> mColumnHeaderLayout;
    std::unique_ptr<zo_CCaseTableRowHeaderLayout> mRowHeaderLayout;
    zan_MNotifier* mSourceThing = nullptr;
    bool mShowFormulas = false;
    bool mCaseCountPending = false;
};
