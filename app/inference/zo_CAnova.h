// The test kind "Analysis of Variance": the one-way analysis of a response grouped by a category.
#pragma once

#include "zo_CStatTestHypothesis.h"

class zo_CNominalAnalysisEngine;

/**
 * The response (slot 0) split by the grouping attribute's categories (slot 1, an owned categorical
 * engine): degrees of freedom, sums of squares and mean squares of groups, error and total, F and its
 * upper-tail p. No summary mode. Level 'ANVA', empty: every operand is a result.
 */
class zo_CAnova : public zo_CStatTestHypothesis {
    ZAN_ARCHIVABLE_CLASS(zo_CAnova, zo_CStatTestHypothesis, zan_FourCC("ANVA"))

    explicit zo_CAnova(uint32_t iContext);
    ~zo_CAnova() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    void SetSource(zo_CStatTestNode* iNode) override;
    /** "fDensity(x,df_treatments,df_error)". */
    void GetDensityFormula(zan_CString& oText) const override;
    /** Slot 0 is the engine's response, any other slot the grouping engine's attribute. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) override;
    /** List 847 items 2, 3. */
    void GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    /** "continuous", then "categorical". */
    void GetSlotKindText(uint32_t iSlot, int16_t& oList, int32_t& oItem) const override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 5; }
    [[nodiscard]] int32_t GetRequiredSlotCount() const override { return 2; }
    /** 0 to 5, "F". */
    void GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    /** 0 to 2. */
    void GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const override;
    void Compute() override;
    void BuildVerboseReport() override;
    void BuildTerseReport() override;
    /** 1 unless a data source and both slots resolve. */
    [[nodiscard]] int32_t CheckAttributes() override;
    [[nodiscard]] int32_t GetAttributeMessageItem() const override { return 3; }
    /** A descriptive engine whose cells are the grouping engine's categories. */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine() override;

    [[nodiscard]] zo_COperand* GetResponse() const { return mResponse; }
    [[nodiscard]] zo_COperand* GetGroup() const { return mGroup; }
    [[nodiscard]] zo_COperand* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_COperand* GetDFTreatments() const { return mDfTreatments; }
    [[nodiscard]] zo_COperand* GetDFError() const { return mDfError; }
    [[nodiscard]] zo_COperand* GetDFTotal() const { return mDfTotal; }
    [[nodiscard]] zo_COperand* GetSSTreatments() const { return mSsTreatments; }
    [[nodiscard]] zo_COperand* GetSSError() const { return mSsError; }
    [[nodiscard]] zo_COperand* GetSSTotal() const { return mSsTotal; }
    [[nodiscard]] zo_COperand* GetMSTreatments() const { return mMsTreatments; }
    [[nodiscard]] zo_COperand* GetMSError() const { return mMsError; }
    [[nodiscard]] zo_COperand* GetF() const { return mF; }

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    void PrivFillTable(zo_CReportTemplate& ioReport);

    std::unique_ptr<zo_CNominalAnalysisEngine> mGroupEngine;
    zo_COperand* mResponse = nullptr;
    zo_COperand* mGroup = nullptr;
    zo_COperand* mSampleCount = nullptr;
    zo_COperand* mDfTreatments = nullptr;
    zo_COperand* mDfError = nullptr;
    zo_COperand* mDfTotal = nullptr;
    zo_COperand* mSsTreatments = nullptr;
    zo_COperand* mSsError = nullptr;
    zo_COperand* mSsTotal = nullptr;
    zo_COperand* mMsTreatments = nullptr;
    zo_COperand* mMsError = nullptr;
    zo_COperand* mF = nullptr;
};
