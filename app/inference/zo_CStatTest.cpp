// The base of every hypothesis-test and estimate kind.
#include "zo_CStatTest.h"

#include "zo_CFormulaValue.h"
#include "zo_CFormulaValueNugget.h"
#include "zo_COperandNugget.h"
#include "zo_CPValueNugget.h"
#include "zo_CReportTemplate.h"
#include "zo_CStatTestNode.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_MNamespace.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionNamespace.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_LNotifyingValue.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "framework/ui/table/zan_CTableNotification.h"

#include <cmath>

namespace {

constexpr uint32_t kFixedFormat = zan_FourCC("fFix");

// The finiteness test is needed because an infinity equals its own truncation and would pass as a
// whole number; 3.0 passes, 3.5 does not.
bool IsIntegral(double iX)
{
    return std::isfinite(iX) && std::trunc(iX) == iX;
}

// Codes that change numbers but leave the attributes in place: the kind only has to compute again
// and its slots stay resolved.
bool IsValueCode(uint32_t iCode)
{
    return iCode == zo_kCasesInserted || iCode == zo_kCasesRemoved || iCode == zo_kCaseValuesChanged ||
           iCode == zan_kValueChangedCode || iCode == zan_kTableCellsChanged;
}

// Codes after which a resolved attribute may be gone or replaced, so the slots have to be resolved
// again before anything is computed.
bool IsStructureCode(uint32_t iCode)
{
    return iCode == zo_kAttributesReplaced || iCode == zo_kSourceChanged || iCode == zo_kSourceAttached ||
           iCode == zo_kSourceRemoved || iCode == zo_kAttributeInserted || iCode == zo_kAttributeRemoved;
}

} // namespace

// No engine is made here, since a virtual call from a constructor would not reach a derived kind's
// CreateEngine; ResetEngine has to be called once the object is complete.
zo_CStatTest::zo_CStatTest(uint32_t iContext)
    : mContext(iContext),
      mVerboseText(std::make_unique<zan_CTableControlText>()),
      mTerseText(std::make_unique<zan_CTableControlText>()),
      mOperands(std::make_unique<zo_COperandList>())
{
}

zo_CStatTest::~zo_CStatTest()
{
    StopListeningToAllNotifiers();
}

void zo_CStatTest::ResetEngine()
{
    // Made before the old engine is released, so that the kind keeps its engine if this throws.
    // The new one knows neither node nor slots until SetSource and SetSlot hand them over.
    std::unique_ptr<zo_CAnalysisEngine> engine = CreateEngine();
    mEngine.reset();
    mEngine = std::move(engine);
}

// An empty text is also the sign for PrivGetText to build the report again, so clearing is how a
// report is marked out of date.
void zo_CStatTest::ClearReports()
{
    // The input nuggets belong to the texts: forgotten with them, never left dangling.
    mInputNuggets.clear();
    mVerboseText->RemoveAllNuggets();
    mTerseText->RemoveAllNuggets();
}

void zo_CStatTest::PrivEmptyTexts()
{
    ClearReports();
}

void zo_CStatTest::SetSource(zo_CStatTestNode* iNode)
{
    if (iNode != mSource) {
        if (mSource != nullptr)
            StopListeningToAll(mSource);
        mSource = iNode;
        // The engine hears the node before the kind, so that its statistics are dropped before the kind
        // computes from them.
        if (mEngine)
            mEngine->SetSource(iNode);
        PrivListenToSource();
        UpdateInputNuggets();
    }
    // Repeated for an unchanged node too, since ResetEngine may have put in a new engine that has
    // not been given the node yet.
    if (mEngine)
        mEngine->SetSource(iNode);
    ValidateSlots();
}

void zo_CStatTest::PrivListenToSource() {
    if (mSource == nullptr)
        return;
    for (uint32_t code :
         {zan_kBracketBeginCode, zan_kBracketEndCode, zo_kAttributeRemoved, zo_kAttributeInserted,
          zo_kAttributeNameChanged, zo_kSourceAttached, zo_kSourceRemoved, zo_kSourceChanged,
          zo_kCasesInserted, zo_kCasesRemoved, zo_kCaseValuesChanged, zo_kAttributesReplaced})
        ListenTo(mSource, code);
}

// Leaves and rejoins the node's listeners, so that the kind comes after engines that began to
// listen later and they drop old statistics before it computes from them.
void zo_CStatTest::HearSourceAfterEngines() {
    if (mSource == nullptr)
        return;
    StopListeningToAll(mSource);
    PrivListenToSource();
}

void zo_CStatTest::ReceiveNotification(zan_CNotification& ioNotification)
{
    const uint32_t code = ioNotification.GetCode();
    if (code == zan_kNotifierDyingCode) {
        // The cast to the notifier base makes both pointers comparable as the same subobject. The
        // dying node is forgotten here and in the engine, as neither may call it again.
        if (ioNotification.GetSender() == static_cast<zan_MNotifier*>(mSource) && mSource != nullptr) {
            mSource = nullptr;
            if (mEngine)
                mEngine->SetSource(nullptr);
        }
        return;
    }
    if (IsValueCode(code)) {
        // Within a bracket nothing is computed yet; EndBracket does it once for all changes.
        if (!IsInBracket())
            Recompute();
        return;
    }
    if (IsStructureCode(code)) {
        UnresolveSlots();
        // Has to be asked before UpdateInputNuggets, whose ValidateSlots empties the failing slots
        // and would leave none to find.
        if (code == zo_kAttributeRemoved && HasStaleSlot())
            BroadcastCode(kSlotAttributeRemovedCode);
        if (!IsInBracket()) {
            UpdateInputNuggets();
            Recompute();
            BroadcastCode(code);
        } else {
            // Kept for EndBracket. The set holds a code once however often it arrives, so ten
            // insertions in a bracket are passed on as one.
            mNuggetsStale = true;
            mDeferredCodes.insert(code);
        }
        return;
    }
    if (code == zo_kAttributeNameChanged) {
        // A rename only needs the slots checked again; no number changes, so nothing is
        // recomputed.
        ValidateSlots();
        BroadcastCode(code);
    } else if (code == zan_kBracketBeginCode) {
        BeginBracket();
    } else if (code == zan_kBracketEndCode) {
        EndBracket();
    }
}

void zo_CStatTest::GetDensityFormula(zan_CString& oText) const
{
    oText = zan_CString();
}

// Gives the reference to the engine and the kind and empties the reports, but does not compute:
// the caller follows with Recompute, once for several slots if it likes.
void zo_CStatTest::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference)
{
    if (mEngine)
        mEngine->SetAttributeRef(iReference, static_cast<int32_t>(iSlot));
    if (iSlot >= GetSlotCount())
        mSlots.resize(static_cast<size_t>(iSlot) + 1);
    mSlots[iSlot] = iReference;
    PrivEmptyTexts();
    UpdateInputNuggets();
    BroadcastCode(zo_kAttributeInserted);
}

void zo_CStatTest::ClearSlot(uint32_t iSlot)
{
    if (iSlot >= GetSlotCount())
        return;
    if (mEngine)
        mEngine->SetAttributeRef(zo_CAttributeReference(), static_cast<int32_t>(iSlot));
    // The vector keeps its length, so the numbers of later slots do not move. Unlike SetSlot,
    // nothing is broadcast.
    mSlots[iSlot] = zo_CAttributeReference();
    PrivEmptyTexts();
    UpdateInputNuggets();
}

void zo_CStatTest::GetSlotPrompt(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const
{
    oList = static_cast<int16_t>(kWordList);
    oItem = 4;
}

void zo_CStatTest::GetSlotKindText(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const
{
    oList = static_cast<int16_t>(kWordList);
    oItem = 15;
}

void zo_CStatTest::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const
{
    oLower = -4.0;
    oUpper = 4.0;
    zan_CStringList(kWordList).GetItem(6, oLabel);
}

void zo_CStatTest::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const
{
    oLower = 0.0;
    oUpper = 1.0;
    zan_CStringList(kWordList).GetItem(7, oLabel);
}

// The base empties both texts whatever the problem is; Recompute calls this when the result of
// CheckAttributes changes.
void zo_CStatTest::ResetReports(int32_t /*iProblem*/)
{
    PrivEmptyTexts();
}

void zo_CStatTest::ShowAttributeMessage()
{
    const int32_t item = GetAttributeMessageItem();
    PrivEmptyTexts();
    {
        // The inner scope destroys the first template before the second is made, so the two are
        // never alive together.
        zo_CReportTemplate verbose(kMessageList, item, *mVerboseText);
    }
    zo_CReportTemplate terse(kMessageList, item, *mTerseText);
}

void zo_CStatTest::UnresolveSlots()
{
    for (zo_CAttributeReference& slot : mSlots)
        slot.Unresolve();
}

std::unique_ptr<zo_CAnalysisEngine> zo_CStatTest::CreateEngine()
{
    return std::make_unique<zo_CAnalysisEngine>(mContext);
}

// A node alone is not enough, it must have a root source. Without one the input nuggets are
// editable and the values are typed.
bool zo_CStatTest::HasDataSource() const
{
    return mSource != nullptr && mSource->HasRootSource();
}

void zo_CStatTest::MakeInputNuggetsReadOnly()
{
    for (zan_CTextNugget* nugget : mInputNuggets)
        nugget->SetMode(zan_CTextNugget::kReadOnlyValue);
}

void zo_CStatTest::MakeInputNuggetsEditable()
{
    for (zan_CTextNugget* nugget : mInputNuggets)
        nugget->SetMode(zan_CTextNugget::kEditableValue);
}

zan_CTableControlText* zo_CStatTest::GetVerboseText()
{
    return PrivGetText(true);
}

zan_CTableControlText* zo_CStatTest::GetTerseText()
{
    return PrivGetText(false);
}

// Returns a filled text as it is and otherwise builds only the one asked for, or puts the
// attribute message in both when CheckAttributes reports a problem.
zan_CTableControlText* zo_CStatTest::PrivGetText(bool iVerbose)
{
    zan_CTableControlText* text = iVerbose ? mVerboseText.get() : mTerseText.get();
    if (!text->HasNoNuggets())
        return text;
    mProblem = CheckAttributes();
    if (mProblem != 0) {
        ShowAttributeMessage();
        return text;
    }
    // When the guard ends, EndBracket runs a Recompute unless one is already under way, so a
    // report built on request is followed by a computation.
    zan_CNotifierBracketGuard guard(this);
    if (iVerbose)
        BuildVerboseReport();
    else
        BuildTerseReport();
    // The build has just registered new input nuggets, which still need the editable or read-only
    // mode that fits the source.
    UpdateInputNuggets();
    return text;
}

// Checks the attributes, computes when there is no problem and tells the node's listeners. Without
// a node nothing happens.
void zo_CStatTest::Recompute()
{
    if (mSource == nullptr)
        return;
    zan_GetWaitCursor().Set();
    // Held locally so that EndComputing reaches the same node as BeginComputing even if mSource
    // changes during the computation.
    zo_CStatTestNode* node = mSource;
    node->BeginComputing();
    // Keeps EndBracket, which runs when the guard around Compute ends, from starting another
    // Recompute without end.
    mComputing = true;
    try {
        bool reset = false;
        // With typed values there are no attributes to check, so mProblem stays as it was last
        // set.
        if (HasDataSource()) {
            const int32_t problem = CheckAttributes();
            // A problem that comes or goes empties the reports, so that the message or the report is
            // built in place of the other.
            reset = problem != mProblem;
            if (reset)
                ResetReports(problem);
            mProblem = problem;
        }
        if (mProblem == 0) {
            zan_CNotifierBracketGuard guard(this);
            Compute();
        }
        // The views show the texts themselves: they are built again at once, not left empty until asked.
        if (reset) {
            (void)PrivGetText(true);
            (void)PrivGetText(false);
        }
    } catch (...) {
        // Flag and node are put back before the exception goes on; otherwise later brackets would
        // skip their computation and the node would stay in its computing state.
        mComputing = false;
        node->EndComputing();
        throw;
    }
    mComputing = false;
    node->BroadcastCode(zan_kValueChangedCode);
    node->EndComputing();
    node->BroadcastCode(zan_kValueChangedCode);
}

void zo_CStatTest::BeginBracket()
{
    zan_MNotifier::BeginBracket();
    // The texts are entered only once, however deep the kind's own brackets nest.
    if (!mVerboseText->IsInBracket())
        mVerboseText->BeginBracket();
    if (!mTerseText->IsInBracket())
        mTerseText->BeginBracket();
}

void zo_CStatTest::EndBracket()
{
    // Comes before the computation, which needs slots that have been resolved again after the
    // structure change.
    if (mNuggetsStale) {
        UpdateInputNuggets();
        mNuggetsStale = false;
    }
    // Runs while the brackets of both texts are still open, so the new values reach them before
    // they close.
    if (!mComputing)
        Recompute();
    mVerboseText->EndBracket();
    mTerseText->EndBracket();
    zan_MNotifier::EndBracket();
    // Taken out before broadcasting: a listener may cause another code to be deferred, which must
    // not change the set being walked. The clear is needed because a moved-from set has no
    // guaranteed content.
    const std::set<uint32_t> codes = std::move(mDeferredCodes);
    mDeferredCodes.clear();
    for (uint32_t code : codes)
        BroadcastCode(code);
}

// Input can be edited only while no data feeds it; with a root source the values come from the
// data and the nuggets become read-only.
void zo_CStatTest::UpdateInputNuggets()
{
    ValidateSlots();
    if (HasDataSource())
        MakeInputNuggetsReadOnly();
    else
        MakeInputNuggetsEditable();
}

// The caller must have checked mSource. Resolving writes into the reference, and an attribute that
// is found but is not a case attribute also counts as a failure.
bool zo_CStatTest::PrivSlotFails(zo_CAttributeReference& ioReference) const
{
    if (!mSource->ResolveAttribute(ioReference))
        return true;
    const zo_CAttribute* attribute = ioReference.GetAttribute();
    return attribute == nullptr || attribute->AsCaseAttribute() == nullptr;
}

// Empties failing slots in the kind's copy only; the model keeps the names, from which it can
// refill them later.
void zo_CStatTest::ValidateSlots()
{
    if (mSource == nullptr)
        return;
    const size_t count = mSlots.size();
    for (size_t i = 0; i < count; ++i) {
        if (PrivSlotFails(mSlots[i]))
            mSlots[i] = zo_CAttributeReference();
    }
}

// Changes no slot to empty, unlike ValidateSlots, so the removal can still be reported first.
bool zo_CStatTest::HasStaleSlot()
{
    if (mSource == nullptr)
        return false;
    for (zo_CAttributeReference& slot : mSlots) {
        if (PrivSlotFails(slot))
            return true;
    }
    return false;
}

void zo_CStatTest::AddOperand(zo_COperand* iOperand, bool iListen)
{
    mOperands->AddOperand(iOperand);
    // A change of the operand then arrives as a value code and, outside a bracket, starts a
    // Recompute.
    if (iListen)
        ListenTo(iOperand, zan_kValueChangedCode);
}

zan_CTextNugget* zo_CStatTest::AddValueNugget(int32_t iPlaceholder, zo_COperand* iOperand,
                                              zo_CReportTemplate& ioTemplate, bool iRegister, bool iReadOnly,
                                              int32_t iDigits, bool iPValue)
{
    std::unique_ptr<zo_COperandNugget> nugget;
    if (iPValue)
        nugget = std::make_unique<zo_CPValueNugget>(iOperand, true);
    else
        nugget = std::make_unique<zo_COperandNugget>(iOperand, true);
    // InsertNugget takes over the ownership, so the bare pointer is kept for the steps after it
    // and for the caller; it is valid only as long as the text keeps the nugget.
    zo_COperandNugget* raw = nugget.get();
    // UpdateInputNuggets sets the mode of registered nuggets from the source, so iReadOnly lasts
    // only for those not registered.
    if (iRegister)
        mInputNuggets.push_back(raw);
    if (iReadOnly)
        raw->SetMode(zan_CTextNugget::kReadOnlyValue);
    ioTemplate.InsertNugget(iPlaceholder, std::move(nugget));
    // A negative count leaves the nugget's own digits, while 0 is a real setting. The text is made
    // again because it was formed before the digits were set.
    if (iDigits >= 0) {
        raw->SetDigits(iDigits);
        raw->UpdateTextFromValue();
    }
    return raw;
}

zan_CTextNugget* zo_CStatTest::AddPValueNugget(int32_t iPlaceholder, zo_COperand* iOperand,
                                               zo_CReportTemplate& ioTemplate, bool iRegister, bool iReadOnly)
{
    return AddValueNugget(iPlaceholder, iOperand, ioTemplate, iRegister, iReadOnly, 2, true);
}

zan_CTextNugget* zo_CStatTest::AddFormulaNugget(int32_t iPlaceholder, zo_CFormulaValue* iValue,
                                                zo_CReportTemplate& ioTemplate, bool iRegister, bool iReadOnly)
{
    auto nugget = std::make_unique<zo_CFormulaValueNugget>(iValue, true);
    zo_CFormulaValueNugget* raw = nugget.get();
    if (iRegister)
        mInputNuggets.push_back(raw);
    if (iReadOnly)
        raw->SetMode(zan_CTextNugget::kReadOnlyValue);
    ioTemplate.InsertNugget(iPlaceholder, std::move(nugget));
    return raw;
}

zan_CTextNugget* zo_CStatTest::AddFixedFormulaNugget(int32_t iPlaceholder, zo_CFormulaValue* iValue,
                                                     zo_CReportTemplate& ioTemplate)
{
    auto nugget = std::make_unique<zo_CFormulaValueNugget>(iValue, true);
    zo_CFormulaValueNugget* raw = nugget.get();
    // Not registered as input, so switching between data and typed values does not touch its mode.
    ioTemplate.InsertNugget(iPlaceholder, std::move(nugget));
    raw->SetBaseFormat(kFixedFormat);
    raw->SetDigits(1);
    raw->UpdateTextFromValue();
    return raw;
}

void zo_CStatTest::CopySlotNameTo(uint32_t iSlot, zan_LNotifyingValue<zo_CAttributeValue>& ioValue) const
{
    if (iSlot >= GetSlotCount())
        return;
    zo_CAttributeValue text;
    text.SetText(mSlots[iSlot].Name());
    ioValue.SetValue(text);
}

zo_CFormulaValue* zo_CStatTest::MakeFormulaValue(int32_t iList, int32_t iItem, const zan_CString& iFormula,
                                                 int32_t iOrderKey)
{
    // The formula's names are looked up among the kind's operands, which the namespace gets as a
    // bare pointer while the kind goes on owning the list.
    zo_CFormula formula(new zo_CFunctionNamespace(mContext, nullptr, mOperands.get()));
    formula.SetFromKeystrokes(iFormula);
    return new zo_CFormulaValue(iList, iItem, formula, iOrderKey);
}

void zo_CStatTest::BindPlotFormula(zan_MReceiver* ioPlotReceiver, zo_CFormula& ioFormula, const zan_CString& iText,
                                   zo_CStatTestNode& iNode)
{
    ioFormula.SetFromKeystrokes(iText);
    RebindPlotFormula(ioPlotReceiver, ioFormula, iNode);
}

// Gives a formula whose text is already set a new namespace from the node; BindPlotFormula sets
// the text first and then comes here.
void zo_CStatTest::RebindPlotFormula(zan_MReceiver* ioPlotReceiver, zo_CFormula& ioFormula,
                                     zo_CStatTestNode& iNode)
{
    std::unique_ptr<zo_MNamespace> space = iNode.NewNamespace();
    if (ioPlotReceiver != nullptr && space) {
        // Has to happen before the namespace is moved into the formula, after which space is
        // empty.
        if (zan_MNotifier* notifier = space->AsNotifier())
            ioPlotReceiver->ListenTo(notifier, zo_kNamespaceDataChanged);
    }
    ioFormula.AdoptNamespace(std::move(space));
}

double zo_CStatTest::GuardProportion(double iA, double iB)
{
    // 3 of 4 gives 0.75, while 5 of 4 gives the domain error, as a part cannot exceed its whole.
    if (std::isnan(iA) || std::isnan(iB) || !(iA <= iB))
        return zo_DomainErrorValue();
    return iA / iB;
}

double zo_CStatTest::GuardNonNegative(double iX)
{
    // NaN compares false and so also ends as the domain error.
    return iX >= 0 ? iX : zo_DomainErrorValue();
}

double zo_CStatTest::GuardCount(double iX)
{
    // Zero is refused here but accepted by GuardNonNegativeInteger, the only difference between
    // the two.
    return iX > 0 && IsIntegral(iX) ? iX : zo_DomainErrorValue();
}

double zo_CStatTest::GuardNonNegativeInteger(double iX)
{
    return iX >= 0 && IsIntegral(iX) ? iX : zo_DomainErrorValue();
}

// Gives the two-sided critical value of Student's t, with separate ways for whole and fractional
// degrees of freedom. A confidence of exactly 1 is refused, since its value would be infinite.
double zo_CStatTest::CriticalT(double iDF, double iConfidence)
{
    if (std::isnan(iDF) || std::isnan(iConfidence))
        return zo_DomainErrorValue();
    if (iDF < 0 || iConfidence < 0 || iConfidence >= 1)
        return zo_DomainErrorValue();
    if (IsIntegral(iDF)) {
        if (iDF < 1)
            return 0.0;
        // The central area is turned into the area below the upper limit: a confidence of 0.95
        // asks for the 0.975 quantile.
        return zan_Stdtri(std::trunc(iDF), (1 + iConfidence) * 0.5);
    }
    // Inverts the two-tailed area, where y = df / (df + t * t); solving for t gives the line
    // below. With df 2.5 and y 0.5 that is the root of 2.5, about 1.58.
    const double y = zan_Incbi(iDF * 0.5, 0.5, 1 - iConfidence);
    return std::sqrt(iDF * (1 - y) / y);
}

double zo_CStatTest::StandardErrorOf(double iS, double iN)
{
    if (std::isnan(iS) || std::isnan(iN))
        return zo_DomainErrorValue();
    // A single value has no spread to estimate, so only a deviation of 0 is accepted. Otherwise a
    // deviation of 6 with 9 cases gives 6 / 3 = 2.
    if (iN == 1.0)
        return iS == 0.0 ? 0.0 : zo_DomainErrorValue();
    return iS / std::sqrt(iN);
}

double zo_CStatTest::GuardCorrelation(double iX)
{
    return iX >= -1.0 && iX <= 1.0 ? iX : zo_DomainErrorValue();
}

bool zo_CStatTest::NormalApproximationHolds(double iX1, double iSize1, double iX2, double iSize2)
{
    // Both samples need at least 5 successes and 5 failures: 5 out of 10 passes, 5 out of 9 leaves
    // 4 failures and does not.
    return iX1 >= 5 && iSize1 - iX1 >= 5 && iX2 >= 5 && iSize2 - iX2 >= 5;
}
