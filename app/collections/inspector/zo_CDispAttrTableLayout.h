// zo_CDispAttrTableLayout: the rows of the inspector's Display tab.
#pragma once

#include "zo_CAttributeTableLayout.h"

/// A fixed list of the collection's icon appearance attributes, in the order x, y, image, width,
/// height, caption (image, width and height only when the picture has them); no "<new>" row, names not
/// editable. The rows come from the attribute owner, never from the inspected thing.
class zo_CDispAttrTableLayout : public zo_CAttributeTableLayout {
public:
    explicit zo_CDispAttrTableLayout(zan_CTable* iTable);
    ~zo_CDispAttrTableLayout() override = default;

    /// The rows do not follow the thing's attributes.
    void SetAttributes(zo_CAttributeIterator* /*iIterator*/) override {}
    /// Takes the owner and lists its collection's appearance attributes.
    void SetAttributeOwner(zo_MAttributeOwnerImp* iOwner) override;
    void ResolveAttributes() override;
    [[nodiscard]] std::int32_t GetRowCount() const override { return GetAttributeCount(); }
    [[nodiscard]] bool IsNewRow(std::int32_t /*iRow*/) const override { return false; }
    [[nodiscard]] std::int32_t GetNewRowIndex() const override { return kUndefined; }
    [[nodiscard]] bool CanEditCell(const zan_CTableCell& iCell) const override;
};
