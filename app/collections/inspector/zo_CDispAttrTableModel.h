// zo_CDispAttrTableModel: the model of the inspector's Display tab.
#pragma once

#include "zo_CAttributeTableModel.h"

/// An attribute table model of kind 4 whose rows are the collection's icon appearance attributes
/// (zo_CDispAttrTableLayout) and whose values are the inspected case's. The rows stay when the lock
/// changes; there is no "<new>" row.
class zo_CDispAttrTableModel : public zo_CAttributeTableModel {
public:
    zo_CDispAttrTableModel(const zan_CComponentReference& iComponentRef, zo_CCollection* iAttributeOwner);
    ~zo_CDispAttrTableModel() override = default;

    void CreateLayout() override;
    [[nodiscard]] bool UpdatesRowsOnLock() const override { return false; }
    void Rebuild() override;
};
