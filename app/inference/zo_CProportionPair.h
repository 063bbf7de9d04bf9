// The two samples of the two-proportion kinds: their operands, category engines, counting and level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

class zan_CReadStream;
class zan_CTextNugget;
class zan_CWriteStream;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CFormulaValue;
class zo_CNominalAnalysisEngine;
class zo_COperand;
class zo_CStatTest;

/**
 * Makes and adds to its kind the twelve operands both two-proportion kinds share (count1, count2,
 * countInCategory1, countInCategory2, attribute1, attribute2, category1, category2, cat1Index, cat2Index,
 * sample1Proportion, sample2Proportion), owns one categorical engine per slot, counts both samples from
 * them and validates the counts. The shared level: count1, count2, attribute1, attribute2, category1,
 * cat1Index, cat2Index, sample1Proportion, sample2Proportion, countInCategory1, countInCategory2,
 * category2.
 */
class zo_CProportionPair {
public:
    /** The validated counts and proportions of both samples. */
    struct SCounts {
        double mX1, mN1, mX2, mN2, mP1, mP2;
        /** At least 5 in and 5 out of the category on both sides (no NaN). */
        [[nodiscard]] bool AllowsNormal() const;
    };

    zo_CProportionPair(zo_CStatTest& ioKind, uint32_t iContext);
    ~zo_CProportionPair();

    void SetSource(zo_CCaseDataNode* iNode);
    /** Slot 0's attribute goes to the first engine, slot 1's to the second. */
    void SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference);
    /** With a data source: 1 when either slot is missing or unresolved. */
    [[nodiscard]] int32_t CheckSlots() const;
    /** With a data source, the names and counts from the slots' engines first; then the validated counts,
     *  the proportions set into their operands. An index outside its categories counts domain errors. */
    [[nodiscard]] SCounts Count();
    /** A category choice of sample 1 or 2. */
    [[nodiscard]] std::unique_ptr<zan_CTextNugget> MakeCategoryNugget(int32_t iSample) const;

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

    [[nodiscard]] zo_CNominalAnalysisEngine* GetEngine1() const { return mEngine1.get(); }
    [[nodiscard]] zo_CNominalAnalysisEngine* GetEngine2() const { return mEngine2.get(); }

    zo_CFormulaValue* mCount1 = nullptr;
    zo_CFormulaValue* mCount2 = nullptr;
    zo_CFormulaValue* mCountInCategory1 = nullptr;
    zo_CFormulaValue* mCountInCategory2 = nullptr;
    zo_COperand* mAttribute1 = nullptr;
    zo_COperand* mAttribute2 = nullptr;
    zo_COperand* mCategory1 = nullptr;
    zo_COperand* mCategory2 = nullptr;
    zo_COperand* mCat1Index = nullptr;
    zo_COperand* mCat2Index = nullptr;
    zo_COperand* mSample1Proportion = nullptr;
    zo_COperand* mSample2Proportion = nullptr;

private:
    [[nodiscard]] std::array<zo_COperand*, 12> PrivStored() const;

    zo_CStatTest& mKind;
    std::unique_ptr<zo_CNominalAnalysisEngine> mEngine1;
    std::unique_ptr<zo_CNominalAnalysisEngine> mEngine2;
};
