// The kind "Empty Estimate".
#include "zo_CEstimateNull.h"

#include "zo_CReportTemplate.h"

#include "framework/ui/table/zan_CTableControlText.h"

// Supplies the estimate that computes nothing; each of its reports is a single help text from
// kWordList, with no operand put into it.
std::unique_ptr<zo_CStatTest> zo_CEstimateNull::Create(uint32_t iContext)
{
    return std::make_unique<zo_CEstimateNull>(iContext);
}

void zo_CEstimateNull::BuildVerboseReport()
{
    zo_CReportTemplate help(kWordList, 8, VerboseText());
}

void zo_CEstimateNull::BuildTerseReport()
{
    zo_CReportTemplate help(kWordList, 8, TerseText());
}
