// The base of the hypothesis-test kinds: the alternative, the p-value and the shaded region's operands.
#pragma once

#include "zo_CStatTest.h"

/**
 * Adds the operands "choice" (the alternative: 0 less than, 1 not equal to, 2 greater than), "lower",
 * "upper", "shadeLower", "shadeUpper" (the shaded region of the distribution plot, not published) and
 * "pValue", and the menu item "Show Test Statistic Distribution". Level 'StHy': the choice's record,
 * read inside the kind's bracket.
 */
class zo_CStatTestHypothesis : public zo_CStatTest {
    ZAN_STREAMABLE_CLASS(zo_CStatTestHypothesis, zo_CStatTest, zan_FourCC("StHy"))

    explicit zo_CStatTestHypothesis(uint32_t iContext);
    ~zo_CStatTestHypothesis() override;

    /** A separator and "Show Test Statistic Distribution" (42752). */
    void AddPopupItems(zan_CMenuItemInstaller& ioInstaller) const override;

    [[nodiscard]] zo_COperand* GetChoice() const { return mChoice; }
    [[nodiscard]] zo_COperand* GetLower() const { return mLower; }
    [[nodiscard]] zo_COperand* GetUpper() const { return mUpper; }
    [[nodiscard]] zo_COperand* GetShadeLower() const { return mShadeLower; }
    [[nodiscard]] zo_COperand* GetShadeUpper() const { return mShadeUpper; }
    [[nodiscard]] zo_COperand* GetPValue() const { return mPValue; }

    [[nodiscard]] int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    zo_COperand* mChoice = nullptr;
    zo_COperand* mLower = nullptr;
    zo_COperand* mUpper = nullptr;
    zo_COperand* mShadeLower = nullptr;
    zo_COperand* mShadeUpper = nullptr;
    zo_COperand* mPValue = nullptr;
};
