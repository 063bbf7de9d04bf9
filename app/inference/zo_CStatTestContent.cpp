// The content of a hypothesis test.
#include "zo_CStatTestContent.h"

#include "zo_CStatTestModel.h"

zo_CStatTestContent::zo_CStatTestContent(uint32_t iContext) : zo_CStatContent(iContext)
{
    InstallModel(std::make_unique<zo_CStatTestModel>(iContext), 21);
}

zo_CStatTestContent::~zo_CStatTestContent() = default;
