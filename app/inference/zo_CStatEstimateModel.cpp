// The model of a parameter estimate.
#include "zo_CStatEstimateModel.h"

#include "zo_CStatKindRegistry.h"

#include "framework/core/zan_CStringList.h"

// Starts a model with the estimate registered as item 0 and replaces it by name on request. That
// item has to be registered before a model is made, since MakeKind returns null for an unknown
// one.
zo_CStatEstimateModel::zo_CStatEstimateModel(uint32_t iContext) : zo_CStatModel(iContext)
{
    SetKind(MakeEmptyKind());
}

zo_CStatEstimateModel::~zo_CStatEstimateModel() = default;

std::unique_ptr<zo_CStatTest> zo_CStatEstimateModel::MakeEmptyKind() const
{
    return zo_CStatKindRegistry::Get().MakeKind(0, true, GetContext());
}

bool zo_CStatEstimateModel::SetKindByName(const zan_CString& iName)
{
    zan_CString current;
    zan_CStringList(GetKindList()).GetItem(GetKind()->GetKindIndex(), current);
    if (current == iName)
        return false;
    // The new kind is made before the old one is touched, so an unknown name leaves the model as
    // it was.
    std::unique_ptr<zo_CStatTest> kind = zo_CStatKindRegistry::Get().MakeEstimateByName(iName, GetContext());
    if (!kind)
        return false;
    // Installed before the broadcast, so that listeners asking for the kind already get the new
    // one.
    SetKind(std::move(kind));
    BroadcastCode(kKindChangedCode);
    RevalidateSlots();
    return true;
}
