// The test kind "Test Mean": the one-sample Student t test of a population mean.
#pragma once

#include "zo_CTTest.h"
#include "zo_LOneMeanKind.h"

/**
 * From an attribute in slot 0 (or typed summaries: count, mean, standard deviation) and the typed
 * hypothesized mean: the standard error, t, df = n - 1 and the p-value of the chosen alternative.
 * Level 'TstM': attribute, then the formula values sampleCount, sampleMean, sampleStdDev, nullMean.
 */
class zo_CTestMean : public zo_LOneMeanKind<zo_CTTest> {
    ZAN_ARCHIVABLE_CLASS(zo_CTestMean, zo_CTTest, zan_FourCC("TstM"))

    explicit zo_CTestMean(uint32_t iContext);
    ~zo_CTestMean() override;
    [[nodiscard]] static std::unique_ptr<zo_CStatTest> Create(uint32_t iContext);

    /** The receiver hears the hypothesized mean for 'NSdc'. */
    void ListenToFormulas(zan_MReceiver& ioReceiver) override;
    [[nodiscard]] int32_t GetKindIndex() const override { return 1; }
    void Compute() override;
    /** List 844 items 2 to 4. */
    void BuildVerboseReport() override;
    /** List 844 item 5. */
    void BuildTerseReport() override;

    [[nodiscard]] zo_CFormulaValue* GetSampleCount() const { return mSampleCount; }
    [[nodiscard]] zo_CFormulaValue* GetNullMean() const { return mNullMean; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_CFormulaValue* mSampleCount = nullptr;
    zo_CFormulaValue* mNullMean = nullptr;
};
