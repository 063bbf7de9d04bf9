// Start-up registration of the tests and estimates.
#include "zo_RegisterInference.h"

#include "zo_CAnova.h"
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
#include "zo_CEstimateDiffMeans.h"
#include "zo_CEstimateDiffProps.h"
#include "zo_CEstimateNull.h"
#include "zo_CEstimateRegression.h"
#include "zo_CEstimateProp.h"
#include "zo_CNullTest.h"
#include "zo_CStatEstimateComponent.h"
#include "zo_CStatEstimateFrame.h"
#include "zo_CStatKindRegistry.h"
#include "zo_CStatMenuHandler.h"
#include "zo_MakeDistributionGraph.h"
#include "zo_CStatTestArchiver.h"
#include "zo_CStatTestComponent.h"
#include "zo_CStatTestFrame.h"
#include "zo_CTestCorrelation.h"
#include "zo_CTestMean.h"
#include "zo_CTestProp.h"
#include "zo_CTestSlope.h"
#include "zo_CTestTwoProp.h"

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CFrameArchiver.h"

#include "framework/ui/text/zan_CNuggetArchiver.h"

// Fills the tables by which the rest of the program finds the inference classes without naming
// them. Nuggets, components and frames go to their archivers under a class ID. Tests and estimates
// are entered twice: in the kind registry under a number, and in one shared archiver under a class
// ID. The two hooks set between these, the formula editor and the graph maker, are single pointers
// and not table entries.
void zo_RegisterInference()
{
    zan_CNuggetArchiver& nuggets = zan_CNuggetArchiver::Get();
    // The return type is spelled out because the type deduced from make_unique would be a pointer
    // to the derived nugget, not to zan_CTextNugget. The void* argument is ignored by these
    // creators.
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
    // Set stores the bare address and takes no ownership, so the object behind Get() has to live
    // as long as formula values can be edited.
    zo_MFormulaValueEditor::Set(&zo_CFormulaWindowValueEditor::Get());

    zo_CStatKindRegistry& kinds = zo_CStatKindRegistry::Get();
    zo_CStatTestArchiver& archiver = zo_CStatTestArchiver::Get();
    // Numbers 0 and -1 both lead to the null test. The archiver goes by class ID, so one entry
    // there serves both numbers.
    kinds.RegisterTest(0, &zo_CNullTest::Create);
    kinds.RegisterTest(-1, &zo_CNullTest::Create);
    archiver.Register(zo_CNullTest::kClassID, &zo_CNullTest::Create);
    kinds.RegisterEstimate(0, &zo_CEstimateNull::Create);
    kinds.RegisterEstimate(-1, &zo_CEstimateNull::Create);
    archiver.Register(zo_CEstimateNull::kClassID, &zo_CEstimateNull::Create);
    // Tests and estimates are numbered apart: 1 is zo_CTestMean as a test and zo_CEstimateMean as
    // an estimate.
    kinds.RegisterTest(1, &zo_CTestMean::Create);
    archiver.Register(zo_CTestMean::kClassID, &zo_CTestMean::Create);
    kinds.RegisterEstimate(1, &zo_CEstimateMean::Create);
    archiver.Register(zo_CEstimateMean::kClassID, &zo_CEstimateMean::Create);

    kinds.RegisterTest(2, &zo_CCompareMeans::Create);
    archiver.Register(zo_CCompareMeans::kClassID, &zo_CCompareMeans::Create);
    // The number is given with each call and does not follow from the order of the lines; the
    // tests go from 2 straight to 5 here.
    kinds.RegisterTest(5, &zo_CAnova::Create);
    archiver.Register(zo_CAnova::kClassID, &zo_CAnova::Create);
    kinds.RegisterTest(6, &zo_CChiSquareInd::Create);
    archiver.Register(zo_CChiSquareInd::kClassID, &zo_CChiSquareInd::Create);
    kinds.RegisterTest(7, &zo_CChiSquareGoodness::Create);
    archiver.Register(zo_CChiSquareGoodness::kClassID, &zo_CChiSquareGoodness::Create);
    kinds.RegisterTest(8, &zo_CTestProp::Create);
    archiver.Register(zo_CTestProp::kClassID, &zo_CTestProp::Create);
    kinds.RegisterTest(9, &zo_CTestTwoProp::Create);
    archiver.Register(zo_CTestTwoProp::kClassID, &zo_CTestTwoProp::Create);
    kinds.RegisterTest(10, &zo_CTestSlope::Create);
    archiver.Register(zo_CTestSlope::kClassID, &zo_CTestSlope::Create);
    kinds.RegisterTest(11, &zo_CTestCorrelation::Create);
    archiver.Register(zo_CTestCorrelation::kClassID, &zo_CTestCorrelation::Create);
    // These numbers overlap those of the tests, so the choice of call matters: 5 is zo_CAnova
    // through RegisterTest and zo_CEstimateRegression through RegisterEstimate.
    kinds.RegisterEstimate(2, &zo_CEstimateProp::Create);
    archiver.Register(zo_CEstimateProp::kClassID, &zo_CEstimateProp::Create);
    kinds.RegisterEstimate(3, &zo_CEstimateDiffMeans::Create);
    archiver.Register(zo_CEstimateDiffMeans::kClassID, &zo_CEstimateDiffMeans::Create);
    kinds.RegisterEstimate(4, &zo_CEstimateDiffProps::Create);
    archiver.Register(zo_CEstimateDiffProps::kClassID, &zo_CEstimateDiffProps::Create);
    kinds.RegisterEstimate(5, &zo_CEstimateRegression::Create);
    archiver.Register(zo_CEstimateRegression::kClassID, &zo_CEstimateRegression::Create);

    // The handler receives the function as a pointer, so a change to the parameters of
    // zo_MakeDistributionGraph has to be matched in SetGraphMaker.
    zo_CStatMenuHandler::SetGraphMaker(&zo_MakeDistributionGraph);

    // A component and the frame that shows it have separate archivers, so tests and estimates take
    // a pair of entries each.
    cdc_CComponentArchiver::Get().Register(zo_CStatTestComponent::kClassID, &zo_CStatTestComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CStatTestFrame::kClassID, &zo_CStatTestFrame::Create);
    cdc_CComponentArchiver::Get().Register(zo_CStatEstimateComponent::kClassID, &zo_CStatEstimateComponent::Create);
    cdc_CFrameArchiver::Get().Register(zo_CStatEstimateFrame::kClassID, &zo_CStatEstimateFrame::Create);
}
