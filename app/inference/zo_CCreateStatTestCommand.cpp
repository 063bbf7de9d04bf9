// The undoable change of a test's or estimate's kind by its popup name.
#include "zo_CCreateStatTestCommand.h"

#include "zo_CStatModel.h"

namespace {
constexpr int32_t kUndoList = 838;
}

zo_CCreateStatTestCommand::zo_CCreateStatTestCommand(zan_MCommandOwner* iOwner, zo_CStatModel* iModel,
                                                     const zan_CString& iKindName)
    : zan_CStreamedObjectCommand(iModel, iOwner, kUndoList, 0, 1, 1, true, true), mModel(iModel),
      mKindName(iKindName)
{
}

zo_CCreateStatTestCommand::~zo_CCreateStatTestCommand() = default;

void zo_CCreateStatTestCommand::DoIt()
{
    (void)mModel->SetKindByName(mKindName);
}

void zo_CCreateStatTestCommand::BroadcastChanged()
{
    zan_CStreamedObjectCommand::BroadcastChanged();
    mModel->RevalidateSlots();
    // The kind read back has its table's cells made again over the node's cases.
    mModel->GetKind()->RebuildAfterRestore();
    mModel->UpdateGraph();
}
