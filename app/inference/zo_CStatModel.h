// The model of a test or estimate component: its kind, its attribute slots and its report choice.
#pragma once

#include "zo_CStatTest.h"
#include "zo_InferenceCodes.h"

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/summary_tables/zo_MAttributePanelModel.h"

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MReceiver.h"
#include "app/summary_tables/zo_SummaryTablesCodes.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CByteBuffer;
class zan_CMenuItemInstaller;
class zan_CTableControlText;
class zo_CCaseDataNode;
class zo_CGraphContent;
class zo_CGraphLayout;
class zo_CStatTestNode;

/**
 * Owns one kind (never none once its family installed the first) and the slots, which outlive kind
 * changes; connects the kind to the content's node, relays the kind's notifications for the views, and
 * serves the attribute panel. Codes: 'STtc' kind replaced, 'STsc' slots or node changed, 'STvc' verbose
 * flag, 'STac' before a rename is passed on, 'STar' a slot's attribute went, 'STtr' the kind's typed table
 * loses rows or columns. Level 'STmd': slot count, slot references, the kind record, the verbose flag;
 * writing unresolves the slots first. A record's kind code that no kind registered is skipped and the
 * family's empty kind takes its place; a malformed record leaves the model as it was.
 */
class zo_CStatModel : public zan_MStreamable, public zo_MAttributePanelModel, public zan_MReceiver {
    ZAN_STREAMABLE_CLASS(zo_CStatModel, zan_MStreamable, zan_FourCC("STmd"))

    static constexpr uint32_t kKindChangedCode = zo_kStatKindChangedCode;
    /** Broadcast while the current kind, and what it owns, still lives, just before it is replaced. */
    static constexpr uint32_t kKindGoingCode = zo_kStatKindGoingCode;
    static constexpr uint32_t kSlotsChangedCode = zo_kStatSlotsChangedCode;
    static constexpr uint32_t kVerboseChangedCode = zo_kStatVerboseChangedCode;
    static constexpr uint32_t kAttributeChangedCode = zo_kStatAttributeChangedCode;
    static constexpr uint32_t kVerboseCommand = zo_kCmdVerbose;
    static constexpr uint32_t kRemoveAttributeCommand = zo_kCmdRemoveStatAttribute;

    explicit zo_CStatModel(uint32_t iContext);
    ~zo_CStatModel() override;

    [[nodiscard]] uint32_t GetContext() const { return mContext; }
    [[nodiscard]] zo_CStatTest* GetKind() const { return mKind.get(); }
    [[nodiscard]] zo_CStatTestNode* GetNode() const { return mNode; }
    /** Installs the kind (not null): listens to it, drops the old one, gives it an engine and the node,
     *  broadcasts 'STtc'. The slots are not handed over (RevalidateSlots does). */
    void SetKind(std::unique_ptr<zo_CStatTest> iKind);
    /** The family's kind list: 842 for tests, 849 for estimates. */
    [[nodiscard]] virtual int32_t GetKindList() const = 0;
    /** Installs the family's kind of that popup name unless it is the current one; false when nothing
     *  changed. */
    virtual bool SetKindByName(const zan_CString& iName) = 0;
    /** The family's empty kind, item 0 of its list. */
    [[nodiscard]] virtual std::unique_ptr<zo_CStatTest> MakeEmptyKind() const = 0;
    [[nodiscard]] zan_CTableControlText* GetReportText();
    [[nodiscard]] bool IsVerbose() const { return mVerbose; }
    void ToggleVerbose();
    [[nodiscard]] int32_t GetWantedSlotCount() const { return mKind->GetRequiredSlotCount(); }
    [[nodiscard]] bool ShowsAttributePanel() const { return mKind->HasAttributePanel(); }
    /** The kind's panel model, or null; the model hears its row and column insertions. */
    [[nodiscard]] zo_MSpecPanelModel* GetSpecPanelModel();
    void WatchSpecPanelModel(zan_MNotifier* iModel);
    /** "Verbose", "Remove Attribute", then the kind's items. */
    void AddMenuItems(zan_CMenuItemInstaller& ioInstaller) const;

    void SetNode(zo_CStatTestNode* iNode);
    [[nodiscard]] zo_CCaseDataNode* GetSourceCollection() const;
    void RefreshAfterRestore();
    /** Reads back a state kept before the test's first drop (its typed summaries and tables) with the
     *  slots as they are now, and refreshes as after a restore. */
    void TakeBackTypedState(const zan_CByteBuffer& iState);

    [[nodiscard]] int32_t GetStoredSlotCount() const { return static_cast<int32_t>(mSlots.size()); }
    void SetSlotAttribute(int32_t iSlot, const zo_CAttributeReference& iReference);
    /** Nothing for a slot outside the vector. */
    void ClearSlotAttribute(int32_t iSlot);
    void GetPressedSlotAttribute(zo_CAttributeReference& oReference) const;
    [[nodiscard]] int32_t GetPressedSlot() const { return mPressedSlot; }
    [[nodiscard]] bool CanResolvePressedSlotAttribute() const;
    void RevalidateSlots();
    void UnresolveSlots();
    void PushSlotsToKind();
    void DropUnusableSlots();

    /** Keeps a new distribution graph's layout; the test model builds the plot. */
    virtual void AttachGraphLayout(zo_CGraphLayout* iLayout);
    /** Keeps the layout of a graph found again and makes the node its source. */
    virtual void ReattachGraphLayout(zo_CGraphLayout* iLayout);
    /** Forgets the layout (its graph went). */
    void DetachGraphLayout() { mGraphLayout = nullptr; }
    /** The graph component whose layout is kept: the layout is used only while it resolves to it. */
    void SetGraphReference(const zan_CComponentReference& iReference) { mGraphReference = iReference; }
    virtual void UpdateGraph() {}
    /** The layout of the referenced graph while it is in the document (none while its making is undone);
     *  without a graph reference the kept layout. */
    [[nodiscard]] zo_CGraphLayout* GetGraphLayout() const;
    /** The referenced graph's content while it is in the document; none without a graph reference. */
    [[nodiscard]] zo_CGraphContent* GetGraphContent() const;

    void BeginBracket() override;
    void EndBracket() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    // The attribute panel's model.
    [[nodiscard]] int32_t GetSlotCount() const override { return GetWantedSlotCount(); }
    void GetSlotAttribute(int32_t iSlot, zo_CAttributeReference& oReference) const override;
    void GetSlotAttributeName(int32_t iSlot, zan_CString& oName) const override;
    void GetSlotLabel(int32_t iSlot, zan_CString& oLabel) const override;
    void GetSlotKindText(int32_t iSlot, zan_CString& oText) const override;
    [[nodiscard]] int32_t GetHighlightedSlot() const override { return mPressedSlot; }
    void SetHighlightedSlot(int32_t iSlot) override { mPressedSlot = iSlot; }
    [[nodiscard]] bool TestHighlightedAttribute() const override { return CanResolvePressedSlotAttribute(); }
    [[nodiscard]] std::unique_ptr<zan_CCommand> MakeAttributeCommand(zan_MCommandOwner* iOwner,
                                                                     const zan_CComponentReference& iCollection,
                                                                     const zo_CAttributeReference& iAttribute,
                                                                     int32_t iSlot) override;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    void AttachKindToNode();

private:
    /** Hands the kind again each slot whose name the source now resolves to a case attribute while the
     *  kind's slot is empty. */
    void PrivRefillEmptiedSlots();

    uint32_t mContext;
    zo_CStatTestNode* mNode = nullptr;
    std::unique_ptr<zo_CStatTest> mKind;
    mutable zo_CGraphLayout* mGraphLayout = nullptr;
    zan_CComponentReference mGraphReference;
    bool mVerbose = true;
    mutable std::vector<zo_CAttributeReference> mSlots;
    int32_t mPressedSlot = -1;
};
