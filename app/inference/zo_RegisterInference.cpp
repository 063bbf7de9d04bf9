// Start-up registration of the tests and estimates.
#include "zo_RegisterInference.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CChiSquareGoodness.h"
#include "zo_CChiSquareInd.h"
#include "zo_CCompareMeans.h"
#include "zo_CFormulaValueNugget.h"
#include "zo_CFormulaWindowValueEditor.h"
#include "zo_COperandNugget.h"
#include "zo_CPValueNugget.h"
#include "zo_CResourceChoiceNugget.h"
#include "zo_CEstimateMean.h"
#include "zo_CEstimateNull.h"
#include "zo_CNullTest.h"
#include "zo_CStatEstimateComponent.h"
#include "zo_CStatEstimateFrame.h"
#include "zo_CStatKindRegistry.h"
#include "zo_CStatMenuHandler.h"
#include "zo_MakeDistributionGraph.h"
#include "zo_CStatTestArchiver.h"
#include "zo_CStatTestComponent.h"
#include "zo_CStatTestFrame.h"
#include "zo_CTestMean.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"

#include "framework/ui/zan_CNuggetArchiver.h"

void zo_RegisterInference()
{
    zan_CNuggetArchiver& nuggets = zan_CNuggetArchiver::Get();
    nuggets.Register(zo_COperandNugget::kClassID,
                     [](void*) -> std::unique_ptr<zan_CTextNugget> { return std::make_unique<zo_COperandNugget>(); });
    nuggets.Register(zo_CPValueNugget::kClassID,
                     [](void*) -> std::unique_ptr<zan_CTextNugget> { return std::make_unique<zo_CPValueNugget>(); });
    nuggets.Register(zo_CCategoryChoiceNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CCategoryChoiceNugget>();
    });
    nuggets.Register(zo_CFormulaValueNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CFormulaValueNugget>();
    });
    nuggets.Register(zo_CResourceChoiceNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CResourceChoiceNugget>();
    });
    zo_MFormulaValueEditor::Set(&zo_CFormulaWindowValueEditor::Get());

    zo_CStatKindRegistry& kinds = zo_CStatKindRegistry::Get();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    kinds.RegisterTest(0, &zo_CNullTest::Create);
    kinds.RegisterTest(-1, &zo_CNullTest::Create);
    archiver.Register(zo_CNullTest::kClassID, &zo_CNullTest::Create);
    kinds.RegisterEstimate(0, &zo_CEstimateNull::Create);
    kinds.RegisterEstimate(-1, &zo_CEstimateNull::Create);
    archiver.Register(zo_CEstimateNull::kClassID, &zo_CEstimateNull::Create);
    kinds.RegisterTest(1, &zo_CTestMean::Create);
    archiver.Register(zo_CTestMean::kClassID, &zo_CTestMean::Create);
    kinds.RegisterEstimate(1, &zo_CEstimateMean::Create);
    archiver.Register(zo_CEstimateMean::kClassID, &zo_CEstimateMean::Create);

    kinds.RegisterTest(2, &zo_CCompareMeans::Create);
    archiver.Register(zo_CCompareMeans::kClassID, &zo_CCompareMeans::Create);
    kinds.RegisterTest(6, &zo_CChiSquareInd::Create);
    archiver.Register(zo_CChiSquareInd::kClassID, &zo_CChiSquareInd::Create);
    kinds.RegisterTest(7, &zo_CChiSquareGoodness::Create);
    archiver.Register(zo_CChiSquareGoodness::kClassID, &zo_CChiSquareGoodness::Create);

    zo_CStatMenuHandler::SetGraphMaker(&zo_MakeDistributionGraph);

    cdc_CComponentArchiver::Get().Register(zo_CStatTestComponent::kClassID, &zo_CStatTestComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CStatTestFrame::kClassID, &zo_CStatTestFrame::Create);
    cdc_CComponentArchiver::Get().Register(zo_CStatEstimateComponent::kClassID, &zo_CStatEstimateComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CStatEstimateFrame::kClassID, &zo_CStatEstimateFrame::Create);
}
