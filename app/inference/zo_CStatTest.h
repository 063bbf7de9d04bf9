// The base of every hypothesis-test and estimate kind: operands, slots, engine, reports and computation.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"
#include "zo_InferenceCodes.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

class zan_CMenuItemInstaller;
class zan_CTableControlText;
class zan_CTextNugget;
class zo_CAnalysisEngine;
class zo_CFormula;
class zo_CFormulaValue;
class zo_COperand;
class zo_COperandList;
class zo_CReportTemplate;
class zo_CStatTestNode;
class zo_MSpecPanelModel;
template <class T> class zan_LNotifyingValue;
class zo_CAttributeValue;

/**
 * A kind: owns its operands, its attribute slots, its engine and its verbose and terse reports, and runs
 * its Compute once per change, or once at the end of a bracket of changes. Listens to its input node for
 * case-data codes: value codes recompute, structure codes unresolve the slots and are passed on (at the
 * bracket's end, once each, ascending). Reports are built when asked for while empty and stay live
 * through their nuggets. Level 'STts', empty; reading it empties both reports.
 */
class zo_CStatTest : public zan_MNotifier, public zan_MReceiver, public zan_LArchivable<zo_CStatTest> {
    ZAN_STREAMABLE_CLASS(zo_CStatTest, zan_LArchivable<zo_CStatTest>, zan_FourCC("STts"))

    /** Broadcast before 'Tarm' re-broadcast when a slot's attribute went. */
    static constexpr uint32_t kSlotAttributeRemovedCode = zo_kStatSlotAttributeRemovedCode;
    /** Operand names, words, menu texts, kind names (tests, estimates), missing-attribute messages. */
    static constexpr int32_t kNameList = 832;
    static constexpr int32_t kWordList = 839;
    static constexpr int32_t kMenuList = 841;
    static constexpr int32_t kTestKindList = 842;
    static constexpr int32_t kEstimateKindList = 849;
    static constexpr int32_t kMessageList = 853;
    static constexpr uint32_t kShowDistributionCommand = zo_kCmdShowTestDistribution;

    explicit zo_CStatTest(uint32_t iContext);
    zo_CStatTest(const zo_CStatTest&) = delete;
    zo_CStatTest& operator=(const zo_CStatTest&) = delete;
    ~zo_CStatTest() override;

    [[nodiscard]] uint32_t GetContext() const { return mContext; }

    // The kind's virtual interface; the base behaviour is the plain kind's.
    /** A new engine from CreateEngine replaces the current one. */
    virtual void ResetEngine();
    virtual void ClearReports();
    /** After the kind was read back into a live document (an undo's restore): nothing here. */
    virtual void RebuildAfterRestore() {}
    /** Follows the node (null allowed), hands it to the engine and validates the slots. */
    virtual void SetSource(zo_CStatTestNode* iNode);
    [[nodiscard]] virtual uint32_t GetSpecPanelID() const { return 0; }
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** The density formula of the test statistic; empty here. */
    virtual void GetDensityFormula(zan_CString& oText) const;
    /** Called with the graph (opaque here) when the density formula is empty; nothing here. */
    virtual void AddDistributionPlots(void* /*iGraph*/, zo_CStatTestNode* /*iNode*/) {}
    virtual void ListenToFormulas(zan_MReceiver& /*ioReceiver*/) {}
    [[nodiscard]] virtual zo_COperandList* GetOperandList() const { return mOperands.get(); }
    [[nodiscard]] virtual uint32_t GetSlotCount() const { return static_cast<uint32_t>(mSlots.size()); }
    virtual void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference);
    virtual void ClearSlot(uint32_t iSlot);
    virtual void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const;
    virtual void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const;
    [[nodiscard]] virtual int32_t GetKindIndex() const = 0;
    [[nodiscard]] virtual int32_t GetRequiredSlotCount() const = 0;
    virtual void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const;
    virtual void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const;
    [[nodiscard]] virtual zo_MSpecPanelModel* GetSpecPanelModel() const { return nullptr; }
    [[nodiscard]] virtual bool HasAttributePanel() const { return true; }
    virtual void AddPopupItems(zan_CMenuItemInstaller& /*ioInstaller*/) const {}
    virtual void Compute() = 0;
    virtual void BuildVerboseReport() {}
    virtual void BuildTerseReport() {}
    /** A non-zero problem code when the slots do not allow the computation. */
    [[nodiscard]] virtual int32_t CheckAttributes() { return 0; }
    virtual void ResetReports(int32_t iProblem);
    virtual void ShowAttributeMessage();
    [[nodiscard]] virtual int32_t GetAttributeMessageItem() const { return 0; }
    virtual void UnresolveSlots();
    [[nodiscard]] virtual std::unique_ptr<zo_CAnalysisEngine> CreateEngine();
    [[nodiscard]] virtual bool HasDataSource() const;
    virtual void MakeInputNuggetsReadOnly();
    virtual void MakeInputNuggetsEditable();

    /** The report, built first when it holds no nugget. */
    [[nodiscard]] zan_CTableControlText* GetVerboseText();
    [[nodiscard]] zan_CTableControlText* GetTerseText();
    /** The texts as they stand, never built. */
    [[nodiscard]] zan_CTableControlText& PeekVerboseText() const { return *mVerboseText; }
    [[nodiscard]] zan_CTableControlText& PeekTerseText() const { return *mTerseText; }
    /** The computation driver: without a node nothing; otherwise Compute (unless a problem stands) inside
     *  the kind's bracket, then the node's two 'NVvc'. */
    void Recompute();
    void BeginBracket() override;
    void EndBracket() override;
    void UpdateInputNuggets();
    /** Empties every slot the node cannot resolve to a case attribute (name included). */
    void ValidateSlots();
    [[nodiscard]] bool HasStaleSlot();

    [[nodiscard]] zo_CStatTestNode* GetSource() const { return mSource; }
    [[nodiscard]] zo_CAnalysisEngine* GetEngine() const { return mEngine.get(); }
    [[nodiscard]] const zo_CAttributeReference& GetSlot(uint32_t iSlot) const { return mSlots[iSlot]; }
    [[nodiscard]] int32_t GetProblem() const { return mProblem; }
    [[nodiscard]] bool IsComputing() const { return mComputing; }
    [[nodiscard]] const std::vector<zan_CTextNugget*>& GetInputNuggets() const { return mInputNuggets; }

    // Services for the kinds.
    void AddOperand(zo_COperand* iOperand, bool iListen);
    zan_CTextNugget* AddValueNugget(int32_t iPlaceholder, zo_COperand* iOperand, zo_CReportTemplate& ioTemplate,
                                    bool iRegister, bool iReadOnly, int32_t iDigits, bool iPValue);
    zan_CTextNugget* AddPValueNugget(int32_t iPlaceholder, zo_COperand* iOperand, zo_CReportTemplate& ioTemplate,
                                     bool iRegister, bool iReadOnly);
    zan_CTextNugget* AddFormulaNugget(int32_t iPlaceholder, zo_CFormulaValue* iValue,
                                      zo_CReportTemplate& ioTemplate, bool iRegister, bool iReadOnly);
    zan_CTextNugget* AddFixedFormulaNugget(int32_t iPlaceholder, zo_CFormulaValue* iValue,
                                           zo_CReportTemplate& ioTemplate);
    void CopySlotNameTo(uint32_t iSlot, zan_LNotifyingValue<zo_CAttributeValue>& ioValue) const;
    /** A new formula value (not yet in the list) whose formula, typed from the text, sees the operands. */
    [[nodiscard]] zo_CFormulaValue* MakeFormulaValue(int32_t iList, int32_t iItem, const zan_CString& iFormula,
                                                     int32_t iOrderKey);
    /** The formula takes the text in a new namespace of the node, which the receiver hears for 'NSdc'. */
    static void BindPlotFormula(zan_MReceiver* ioPlotReceiver, zo_CFormula& ioFormula, const zan_CString& iText,
                                zo_CStatTestNode& iNode);
    /** The formula, as it stands, in a new namespace of the node, which the receiver hears for 'NSdc'. */
    static void RebindPlotFormula(zan_MReceiver* ioPlotReceiver, zo_CFormula& ioFormula,
                                  zo_CStatTestNode& iNode);

    // Numeric guards: the domain error value for what is outside (NaN included). A count is any whole x > 0.
    [[nodiscard]] static double GuardProportion(double iA, double iB);
    [[nodiscard]] static double GuardNonNegative(double iX);
    [[nodiscard]] static double GuardCount(double iX);
    [[nodiscard]] static double GuardNonNegativeInteger(double iX);
    [[nodiscard]] static double CriticalT(double iDF, double iConfidence);
    [[nodiscard]] static double StandardErrorOf(double iS, double iN);
    [[nodiscard]] static double GuardCorrelation(double iX);
    [[nodiscard]] static bool NormalApproximationHolds(double iX1, double iSize1, double iX2, double iSize2);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) { ClearReports(); }

protected:
    /** Whether the slot is one the kind counts from: a slot after them, handed over from a kind with more
     *  slots, is kept but not counted. */
    [[nodiscard]] bool IsOwnSlot(uint32_t iSlot) const {
        return iSlot < static_cast<uint32_t>(GetRequiredSlotCount());
    }
    [[nodiscard]] zan_CTableControlText& VerboseText() { return *mVerboseText; }
    [[nodiscard]] zan_CTableControlText& TerseText() { return *mTerseText; }
    /** Hears the source again, after the category engines given it since: they take in a change of the
     * cases before the kind checks its categories and computes from them. */
    void HearSourceAfterEngines();

private:
    void PrivListenToSource();
    [[nodiscard]] zan_CTableControlText* PrivGetText(bool iVerbose);
    void PrivEmptyTexts();
    [[nodiscard]] bool PrivSlotFails(zo_CAttributeReference& ioReference) const;

    uint32_t mContext;
    zo_CStatTestNode* mSource = nullptr;
    std::unique_ptr<zan_CTableControlText> mVerboseText;
    std::unique_ptr<zan_CTableControlText> mTerseText;
    std::vector<zo_CAttributeReference> mSlots;
    std::unique_ptr<zo_CAnalysisEngine> mEngine;
    int32_t mProblem = 0;
    std::unique_ptr<zo_COperandList> mOperands;
    bool mComputing = false;
    std::vector<zan_CTextNugget*> mInputNuggets;
    bool mNuggetsStale = false;
    std::set<uint32_t> mDeferredCodes;
};
