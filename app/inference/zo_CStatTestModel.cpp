// The model of a hypothesis test.
#include "zo_CStatTestModel.h"

#include "zo_CStatKindRegistry.h"

#include "framework/core/zan_CStringList.h"

zo_CStatTestModel::zo_CStatTestModel(uint32_t iContext) : zo_CStatModel(iContext)
{
    SetKind(MakeEmptyKind());
}

zo_CStatTestModel::~zo_CStatTestModel() = default;

std::unique_ptr<zo_CStatTest> zo_CStatTestModel::MakeEmptyKind() const
{
    return zo_CStatKindRegistry::Get().MakeKind(0, false, GetContext());
}

bool zo_CStatTestModel::SetKindByName(const zan_CString& iName)
{
    zan_CString current;
    zan_CStringList(GetKindList()).GetItem(GetKind()->GetKindIndex(), current);
    if (current == iName)
        return false;
    std::unique_ptr<zo_CStatTest> kind = zo_CStatKindRegistry::Get().MakeTestByName(iName, GetContext());
    if (!kind)
        return false;
    SetKind(std::move(kind));
    UpdateGraph();
    RevalidateSlots();
    return true;
}
