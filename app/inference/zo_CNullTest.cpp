// The kind "Empty Test".
#include "zo_CNullTest.h"

#include "zo_CReportTemplate.h"

#include "framework/ui/table/zan_CTableControlText.h"

// Makes the kind that computes nothing and fills its verbose and terse reports from a word list
// through a report template.
std::unique_ptr<zo_CStatTest> zo_CNullTest::Create(uint32_t iContext)
{
    return std::make_unique<zo_CNullTest>(iContext);
}

void zo_CNullTest::BuildVerboseReport()
{
    zo_CReportTemplate help(kWordList, 2, VerboseText());
}

void zo_CNullTest::BuildTerseReport()
{
    zo_CReportTemplate help(kWordList, 2, TerseText());
}
