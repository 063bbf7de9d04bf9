// Remove Attribute: the selected header attribute leaves its axis.
#include "zo_CRemoveSelAttrCmd.h"

#include "zo_CMeasuresTableComponent.h"
#include "zo_CMTModel.h"

#include "app/data/cases/zo_CCaseDataNode.h"

// Takes the attribute selected in a table header off its axis. DoIt records axis, position,
// attribute and axis mode before it removes anything; UndoIt and RedoIt work from that record and
// fetch the model from the component again.
zo_CRemoveSelAttrCmd::zo_CRemoveSelAttrCmd(zan_MCommandOwner* iOwner, zo_CMeasuresTableComponent& ioComponent)
    : zan_CCommand(iOwner, 1, true, true), mComponent(ioComponent) {
    SetUndoRedoTextFromList(770, 8, 9);
}

zo_CRemoveSelAttrCmd::~zo_CRemoveSelAttrCmd() = default;

void zo_CRemoveSelAttrCmd::DoIt() {
    zo_CMTModel* model = mComponent.GetModel();
    if (model == nullptr)
        return;
    model->GetSelectedAttribute(mAxis, mPosition);
    if (mAxis < 0 || mPosition < 0) {
        SetNotRecorded();
        return;
    }
    // Read before the removal, because afterwards this position no longer holds the attribute.
    model->GetAttributeAt(mAxis, mPosition, mAttribute);
    model->GetAxisMode(mAxis, mAxisMode);
    model->RemoveSelectedAttribute();
}

void zo_CRemoveSelAttrCmd::UndoIt() {
    zo_CMTModel* model = mComponent.GetModel();
    zo_CCaseDataNode* source = model != nullptr ? model->GetSourceNode() : nullptr;
    if (source == nullptr || mAxis < 0)
        return;
    // Resolved on a copy, so the stored reference stays as DoIt read it.
    zo_CAttributeReference attribute = mAttribute;
    if (source->ResolveAttribute(attribute))
        model->InsertAttributeAt(attribute, mAxis, mPosition, mAxisMode);
}

void zo_CRemoveSelAttrCmd::RedoIt() {
    zo_CMTModel* model = mComponent.GetModel();
    if (model == nullptr || mAxis < 0 || mPosition < 0)
        return;
    // With position 2 and only 2 attributes on the axis, 2 < 2 fails and nothing is removed.
    if (mPosition < model->GetAnalysis()->GetAxisList(mAxis).GetCount())
        model->RemoveAttributeAt(mAxis, mPosition);
}
