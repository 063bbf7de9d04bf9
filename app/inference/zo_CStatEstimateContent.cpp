// The content of a parameter estimate.
#include "zo_CStatEstimateContent.h"

#include "zo_CStatEstimateModel.h"

// Completes the shared content with an estimate model made for the same context as the content.
zo_CStatEstimateContent::zo_CStatEstimateContent(uint32_t iContext) : zo_CStatContent(iContext)
{
    InstallModel(std::make_unique<zo_CStatEstimateModel>(iContext), 22);
}

zo_CStatEstimateContent::~zo_CStatEstimateContent() = default;
