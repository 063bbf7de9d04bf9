// zo_CAttributeTableView: the table view of one inspector attribute table.
#pragma once

#include "framework/core/zan_CComponentReference.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/ui/table/zan_CTableView.h"
#include "framework/ui/trackers/zan_MDraggableView.h"

/// The framework table view over an attribute table: presses go to the layout, which decides on edits;
/// hiding ends an edit; a drag from a name cell carries the selected rows' attributes (`DCar` from the
/// Cases tab, `DCla` from Measures and Display) and their names joined by "," (`Ztxt`). The view has no
/// command owner of its own.
class zo_CAttributeTableView : public zan_CTableView, public zan_MDraggableView {
public:
    static constexpr std::uint32_t kViewId = zan_FourCC("tabl");
    static constexpr std::uint32_t kCaseAttributes = zan_FourCC("DCar");
    static constexpr std::uint32_t kThingAttributes = zan_FourCC("DCla");
    static constexpr std::uint32_t kText = zan_FourCC("Ztxt");

    zo_CAttributeTableView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                           const zan_CComponentReference& iComponentRef);
    ~zo_CAttributeTableView() override;

    void VisibilityChanged(bool iShown) override;
    [[nodiscard]] bool CanStartEdit(const zan_CTableCell&, zan_CMouseEvent&) const override { return false; }
    [[nodiscard]] bool CanDragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint,
                                   const zan_CTableCell& iCell) const override;
    void DragCell(zan_CMouseEvent& iEvent, const zan_SPoint& iPoint, const zan_CTableCell& iCell) override;

    void FillDragDescriptor(const zan_CMouseEvent& iEvent, zan_CDragDescriptor& oDescriptor) override;
    void GetDragFormats(std::vector<std::uint32_t>& oFormats) override { AddDragFlavours(oFormats); }
    void WriteDragData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) override {
        WriteDragFlavour(ioStream, iSpec.GetFormatCode());
    }
    /// None: row heights dragged here are view sizes, kept out of the undo history; the layout posts the
    /// table's commands to its own command owner.
    [[nodiscard]] zan_MCommandOwner* GetCommandOwner() const override { return nullptr; }
    void AddDragFlavours(std::vector<std::uint32_t>& oFormats) const;
    /// The selected rows' attributes (never "<new>") as the item asks for them.
    void WriteDragFlavour(zan_CWriteStream& ioStream, std::uint32_t iItem) const;

private:
    zan_CComponentReference mComponentRef;
};
