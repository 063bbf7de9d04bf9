// zo_CAttributeTableModel: the model behind one attribute table of the inspector.
#pragma once

#include "app/formula_editor/zo_MAttributeFormulaPanel.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "app/collections/zo_CollectionsCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CTable;
class zo_CAttributeReference;
class zo_CAttributeTableLayout;
class zo_CCollection;
class zo_CInspectedCase;
class zo_CInspectorColumnLayout;
class zo_CThing;

/// Owns the body table (a row per listed attribute and the "<new>" row; columns name, value, formula)
/// with its layout, and the one-row header table whose column widths are the master copy the body
/// follows. Keeps the rows in step with the inspected thing and the collection, keeps each row's height
/// across rebuilds by the attribute's name, and broadcasts 'TTtc' when the contents changed. Kinds: 1
/// the Cases tab, 2 Measures, 4 Display (zo_CDispAttrTableModel). Owned by the inspector frame.
class zo_CAttributeTableModel : public zan_MReceiver, public zan_MNotifier, public zo_MAttributeFormulaPanel {
public:
    static constexpr std::uint32_t kContentsChanged = zo_kAttributeTableContentsChangedCode;
    static constexpr double kDefaultColumnWidth = 60.0;
    static constexpr double kDefaultRowHeight = 20.0;
    static constexpr double kNameWidth = 75.0;
    static constexpr double kValueWidth = 60.0;
    static constexpr double kFormulaWidth = 125.0;

    zo_CAttributeTableModel(std::int32_t iKind, const zan_CComponentReference& iComponentRef,
                            zo_CCollection* iAttributeOwner, std::int32_t iNameItem, bool iHonoursLock);
    ~zo_CAttributeTableModel() override;

    /// Makes the body's layout and sets both tables up; called right after construction.
    virtual void CreateLayout();
    /// Whether a lock change adds or removes the "<new>" row.
    [[nodiscard]] virtual bool UpdatesRowsOnLock() const { return true; }
    /// Reloads the rows from the thing, keeping heights by name; 'TTtc'.
    virtual void Rebuild();

    /// Binds the thing (owned or not), or only rebuilds when it is the current one.
    void SetThing(zo_CThing* iThing, bool iOwned);
    void EndEditAndDeselect();
    /// The inspected object's "Comment" attribute; false when it has none.
    bool FindCommentAttribute(zo_CAttributeReference& oReference) const;
    [[nodiscard]] std::int32_t GetSelectedRowCount() const;

    void ShowPreviousCase(bool iSelectedOnly);
    void ShowNextCase(bool iSelectedOnly);
    [[nodiscard]] bool CanShowPreviousCase() const;
    [[nodiscard]] bool CanShowNextCase() const;
    /// The inspected case's row; -1 without one and for the blank new case.
    [[nodiscard]] std::int32_t GetCaseIndex() const;
    [[nodiscard]] std::int32_t GetCaseCount() const;

    [[nodiscard]] zo_CAttributeTableLayout* GetLayout() const noexcept { return mLayout.get(); }
    [[nodiscard]] zan_CTable* GetTable() const noexcept { return mTable.get(); }
    [[nodiscard]] zan_CTable* GetHeaderTable() const noexcept { return mHeaderTable.get(); }
    [[nodiscard]] zo_CInspectorColumnLayout* GetColumnLayout() const noexcept { return mColumnLayout.get(); }
    [[nodiscard]] const zan_CComponentReference& GetComponentRef() const noexcept { return mComponentRef; }
    [[nodiscard]] std::int32_t GetKind() const noexcept { return mKind; }
    [[nodiscard]] bool HonoursLock() const noexcept { return mHonoursLock; }
    [[nodiscard]] zo_CThing* GetThing() const noexcept { return mThing; }
    [[nodiscard]] zo_CInspectedCase* GetInspectedCase() const;
    [[nodiscard]] zo_CCollection* GetOwnerCollection() const noexcept { return mAttributeOwner; }

    void ReceiveNotification(zan_CNotification& ioNotification) override;

    // The panel as the inspector's formula handler sees it.
    [[nodiscard]] bool IsSelectionEmpty() const override { return GetSelectedRowCount() == 0; }
    [[nodiscard]] bool SelectionContains(std::int32_t iColumn, std::int32_t iRow) const override;
    void GetFirstSelectedCell(std::int32_t& oColumn, std::int32_t& oRow) const override;
    bool GetClickedCell(std::int32_t& oColumn, std::int32_t& oRow) const override;
    [[nodiscard]] bool RowHoldsNoAttribute(std::int32_t iRow) const override;
    void GetRowAttribute(std::int32_t iRow, zo_CAttributeReference& oReference) const override;
    [[nodiscard]] bool IsMeasuresPanel() const override { return mKind == 2; }
    [[nodiscard]] zo_MAttributeOwnerImp* GetAttributeOwnerImp() const;
    [[nodiscard]] zo_MAttributeOwnerImp* GetAttributeOwner() override { return GetAttributeOwnerImp(); }
    [[nodiscard]] zo_CCollection* GetCollection() override { return mAttributeOwner; }
    [[nodiscard]] bool FollowsLock() const override { return mHonoursLock; }

protected:
    /// Sets the context cell undefined and both tables' counts and the header's first widths.
    void InitTables();
    void SetLayout(std::unique_ptr<zo_CAttributeTableLayout> iLayout);
    /// Whether the thing can show values now (an inspected case that lost its row cannot).
    [[nodiscard]] bool CanShowValues() const;
    /// Makes every row whose formula is taller than the row's own height high enough to show it whole,
    /// and gives a row grown for a formula that got shorter or went its own height back.
    void FitFormulaRows();

private:
    /// A body row grown to show its formula: its own height and the height it was grown to.
    struct SFittedRow {
        double own = 0.0;
        double fitted = 0.0; // 0 when the row was not grown
    };

    void PrivNotifyColumns(std::int32_t iLeft, std::int32_t iRight);
    /// The row's height without the growth for its formula: the height it had before, unless the row
    /// was given another height since it was grown.
    [[nodiscard]] double PrivOwnRowHeight(std::int32_t iRow) const;
    void PrivAttributeRemoved(const zan_CNotification& iNotification);

    std::unique_ptr<zo_CAttributeTableLayout> mLayout;
    zo_CThing* mThing = nullptr;
    std::unique_ptr<zan_CTable> mTable;
    zan_CComponentReference mComponentRef;
    zo_CCollection* mAttributeOwner;
    std::unique_ptr<zan_CTable> mHeaderTable;
    std::unique_ptr<zo_CInspectorColumnLayout> mColumnLayout;
    bool mOwnsThing = false;
    bool mHonoursLock;
    std::int32_t mKind;
    /// By body row, as the last fitting left them.
    std::vector<SFittedRow> mFittedRows;
};
