// Counts of one numeric attribute's values in bins of equal width.
#include "zo_CHistogram.h"

#include "app/graphs/model/axes/zo_CAxis.h"
#include "app/graphs/model/zo_GraphsCodes.h"

#include "app/analysis/zo_CFreqDistAnalysisEngine.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "platform/zan_CMenuItemInstaller.h"
#include "framework/core/zan_CoreCodes.h"

zo_CHistogram::~zo_CHistogram() = default;

zo_CFreqDistAnalysisEngine* zo_CHistogram::GetFreqDistEngine() const {
    // Null both without an engine and with one of another kind, so callers test the result.
    // Without it the commands do nothing and the queries fall back to a neutral answer, such as
    // the count scale or a bin value of 0.
    return dynamic_cast<zo_CFreqDistAnalysisEngine*>(GetAnalysisEngine());
}

void zo_CHistogram::PrivListenToEngine() {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine()) {
        // This runs after every step that may bring in another engine, often with the same engine
        // as before. The registration tests keep a repeated call from listening twice.
        if (!engine->GetBinWidthValue().IsRegistered(this, zan_kValueChangedCode))
            ListenTo(engine->GetBinWidthValue(), zan_kValueChangedCode);
        if (!engine->IsRegistered(this, zo_CFreqDistAnalysisEngine::kScaleKindChanged))
            ListenTo(*engine, zo_CFreqDistAnalysisEngine::kScaleKindChanged);
    }
}

void zo_CHistogram::GetAxisLabel(std::int32_t iAxis, zan_CString& oLabel) const {
    if (iAxis != 1) {
        zo_CDistributionPlot::GetAxisLabel(iAxis, oLabel);
        return;
    }
    static constexpr std::uint16_t kItems[] = {5, 6, 7};
    const std::int32_t scale = GetScale();
    // A scale outside 0 to 2 falls back to the first item: scale 2 reads item 7, while scale 5
    // uses index 0 and reads item 5.
    zan_CStringList(1476).GetItem(kItems[scale >= 0 && scale <= 2 ? scale : 0], oLabel);
}

void zo_CHistogram::AddMenuItems(zan_CMenuItemInstaller& ioInstaller) {
    ioInstaller.AddSubmenuItem(zo_kCmdScaleMenu, 710, 33, 3074);
}

void zo_CHistogram::ResetAnalysisEngine() {
    zo_CDistributionPlot::ResetAnalysisEngine();
    // Listening comes after the base call, so that it attaches to the engine in place once the
    // reset is done.
    PrivListenToEngine();
}

void zo_CHistogram::RenewFormulaNamespaces() {
    zo_CDistributionPlot::RenewFormulaNamespaces();
    PrivListenToEngine();
}

void zo_CHistogram::ScaleAxisToData(std::int32_t iAxis) {
    // The horizontal axis spans the bins: they are fitted to the data first, so that the axis takes their
    // extent, not that of the bins before (another attribute's, or ones the user dragged).
    if (iAxis == 0)
        if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
            engine->ResetBins();
    zo_CDistributionPlot::ScaleAxisToData(iAxis);
}

void zo_CHistogram::SetOperandList(zo_COperandList* iOperands) {
    zo_CDistributionPlot::SetOperandList(iOperands);
    // The pointer to the earlier operand is dropped before the null test, so a null list leaves
    // the histogram with no operand to update.
    mBinWidthOperand = nullptr;
    if (!iOperands)
        return;
    auto operand = std::make_unique<zo_COperand>(1475, 4, 1.0, 0, true);
    // The operand starts with the engine's current width before it joins the list; without an
    // engine it keeps the value it was constructed with.
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        operand->SetDoubleQuietly(engine->GetBinWidthValue().GetValue());
    // The plain pointer is taken before release() hands the operand to the list. The histogram
    // does not own it afterwards, and the dying notification is what tells it that the pointer has
    // become invalid.
    mBinWidthOperand = operand.get();
    ListenTo(*mBinWidthOperand, zan_kNotifierDyingCode);
    iOperands->AddOperand(operand.release());
    PrivListenToEngine();
}

void zo_CHistogram::ReceiveNotification(zan_CNotification& ioNotification) {
    const std::uint32_t code = ioNotification.GetCode();
    // Only the death of the histogram's own operand is dealt with here, and it ends the handling;
    // other dying senders go on to the base class. The cast makes both sides of the comparison
    // pointers to the same base part of the object.
    if (code == zan_kNotifierDyingCode && mBinWidthOperand &&
        ioNotification.GetSender() == static_cast<zan_MNotifier*>(mBinWidthOperand)) {
        mBinWidthOperand = nullptr;
        return;
    }
    zo_CDistributionPlot::ReceiveNotification(ioNotification);
    if (code == zan_kValueChangedCode) {
        // The sender is not examined: any value change makes the operand take the engine's current
        // width again.
        if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine(); engine && mBinWidthOperand)
            mBinWidthOperand->SetDoubleValue(engine->GetBinWidthValue().GetValue());
    } else if (code == zo_CFreqDistAnalysisEngine::kScaleKindChanged) {
        // The engine's scale change is repeated under the same code, so listeners of the histogram
        // hear of it without knowing the engine.
        BroadcastCode(code);
    }
}

void zo_CHistogram::GetValueRange(std::int32_t iRole, double& oLow, double& oHigh) {
    zo_CDistributionPlot::GetValueRange(iRole, oLow, oHigh);
    zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine();
    // The base class has filled in the range already; only the top of role 1 depends on the scale,
    // and the low bound is never rescaled.
    if (iRole != 1 || !engine)
        return;
    const double cases = engine->GetMaxCellCaseCount();
    // Without cases the range stays as the base class gave it, which also avoids a division by
    // zero.
    if (cases <= 0.0)
        return;
    // With a top of 20, 50 cases in the largest cell and a bin width of 2, density gives 20 / (2 ×
    // 50) = 0.2 and relative frequency 20 / 50 = 0.4; the count scale keeps 20.
    if (GetScale() == zo_CFreqDistAnalysisEngine::kDensity)
        oHigh /= engine->GetBinWidth() * cases;
    else if (GetScale() == zo_CFreqDistAnalysisEngine::kRelativeFrequency)
        oHigh /= cases;
}

void zo_CHistogram::DragBinEdge(std::int32_t /*iCell*/, std::int32_t& ioBin, std::int32_t iEdge,
                                double iPosition) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->DragBinEdge(ioBin, iEdge, iPosition);
}

double zo_CHistogram::GetBinEdge(std::int32_t iCell, std::int32_t iBin, std::int32_t iEdge) {
    zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine();
    return engine ? engine->GetBinEdge(iCell, iBin, iEdge) : zo_UAnalysis::kMissing;
}

double zo_CHistogram::GetBinValue(std::int32_t iCell, std::int32_t iBin) {
    zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine();
    // This is the engine's count whatever the scale; the divisors of GetValueRange are not applied
    // here.
    return engine ? engine->GetCountInBin(iCell, iBin) : 0.0;
}

void zo_CHistogram::DoToEachBin(zo_CDoToEachDistBinFunc& ioFunc) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->DoToEachBin(ioFunc);
}

bool zo_CHistogram::FindBin(std::int32_t& oCell, std::int32_t& oBin, zo_CTestDistBinFunc& ioTest) {
    // The engine's answer is final, even when it finds no bin; the base class is asked only when
    // there is no engine.
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        return engine->FindBin(oCell, oBin, ioTest);
    return zo_CDistributionPlot::FindBin(oCell, oBin, ioTest);
}

void zo_CHistogram::SelectBinCases(std::int32_t iCell, std::int32_t iBin) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->SelectBin(iCell, iBin);
}

void zo_CHistogram::DeselectBinCases(std::int32_t iCell, std::int32_t iBin) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->DeselectBin(iCell, iBin);
}

void zo_CHistogram::ToggleBinCases(std::int32_t iCell, std::int32_t iBin) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->ToggleBinSelection(iCell, iBin);
}

void zo_CHistogram::ShiftBins(double iOffset) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->ShiftBins(iOffset);
}

std::int32_t zo_CHistogram::GetScale() const {
    const zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine();
    return engine ? engine->GetScaleKind() : zo_CFreqDistAnalysisEngine::kCount;
}

void zo_CHistogram::SetScale(std::int32_t iScale) {
    if (zo_CFreqDistAnalysisEngine* engine = GetFreqDistEngine())
        engine->SetScaleKind(iScale);
}

void zo_CHistogram::WriteLevel(zan_CWriteStream& ioStream) const {
    // Count and relative frequency both write false, so this byte alone cannot tell them apart.
    ioStream.WriteBool(IsDensityScale());
}

void zo_CHistogram::ReadLevel(zan_CReadStream& ioStream) {
    // The engine must exist by now, since SetScale does nothing without one and the density flag
    // would be lost.
    if (ioStream.ReadBool())
        SetScale(zo_CFreqDistAnalysisEngine::kDensity);
    PrivListenToEngine();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CHistogram::CreateAnalysisEngine() const {
    return std::make_unique<zo_CFreqDistAnalysisEngine>(GetDocumentKey());
}

bool zo_CHistogram::IsEngineOfKind(const zo_CAnalysisEngine& iEngine) const {
    // The same test as in GetFreqDistEngine, so an engine accepted here is also found there.
    return dynamic_cast<const zo_CFreqDistAnalysisEngine*>(&iEngine) != nullptr;
}
