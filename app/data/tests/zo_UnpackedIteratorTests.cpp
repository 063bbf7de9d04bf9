// An iterator without a packed view walked as an optimized caller walks it. This file is compiled optimized
// in every build, so that the caller's running doubles live in registers across the iterator's calls.
#include "app/data/cases/zo_CCaseIterator.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The answers of a column of plain numbers without extra words.
class CNumberAnswers : public zo_CCaseIterator {
public:
    [[nodiscard]] bool IsString() const override { return false; }
    [[nodiscard]] bool IsKindSix() const override { return false; }
    [[nodiscard]] bool IsExternal() const override { return false; }
    [[nodiscard]] bool HasExtraWord() const override { return false; }
    void GetExtraWord(uint16_t& oExtra) const override { oExtra = 0; }
    [[nodiscard]] double GetDoubleWithExtra(uint16_t) const override { return DoGetDouble(); }
    void GetText(zan_CString&) const override {}
    void GetValue(zo_CAttributeValue& oValue) const override { oValue.SetDouble(DoGetDouble()); }

protected:
    CNumberAnswers() = default;
    explicit CNumberAnswers(const SPackedView& iView) : zo_CCaseIterator(iView) {}
};

// An iterator without a packed view over the doubles 0.5, 1.5, ...; its read of case iThrowAt throws.
class CUnpackedIterator final : public CNumberAnswers {
public:
    CUnpackedIterator(int32_t iCount, int32_t iThrowAt) : mCount(iCount), mThrowAt(iThrowAt) {}
    [[nodiscard]] int32_t GetCount() const override { return mCount; }
    [[nodiscard]] int32_t GetIndex() const override { return mIndex; }
    void First() override { mIndex = 0; }
    void Last() override { mIndex = mCount - 1; }
    void Previous() override { --mIndex; }

protected:
    [[nodiscard]] bool DoIsDone() const override { return mIndex < 0 || mIndex >= mCount; }
    void DoNext() override { ++mIndex; }
    [[nodiscard]] bool DoIsEmpty() const override { return mIndex % 3 == 2; }
    [[nodiscard]] bool DoIsNumber() const override { return !DoIsEmpty(); }
    [[nodiscard]] double DoGetDouble() const override {
        if (mIndex == mThrowAt)
            throw std::runtime_error("unreadable case");
        return Read(mIndex);
    }

public:
    /** The double of case iCase, made with many vector registers in use. */
    [[nodiscard]] static double Read(int32_t iCase) {
        return Scramble(iCase) + iCase + 0.5 - Scramble(iCase);
    }

private:
    // Busy with many doubles at once, so that the call uses the vector registers its caller may hold.
    [[gnu::noinline]] static double Scramble(int32_t iCase) {
        double a[12];
        for (int k = 0; k < 12; ++k)
            a[k] = iCase * (k + 1.0);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 12; ++k)
                a[k] = a[k] * 0.5 + a[(k + 5) % 12];
        double sum = 0;
        for (double value : a)
            sum += value;
        return sum;
    }
    int32_t mCount;
    int32_t mThrowAt;
    int32_t mIndex = 0;
};

// An iterator on a view without doubles (as over a column of integers or texts): it steps and ends by the
// view's count and reads the same doubles as CUnpackedIterator through its calls.
class CCountedIterator final : public CNumberAnswers {
public:
    explicit CCountedIterator(const SPackedView& iView) : CNumberAnswers(iView), mView(iView) {}
    [[nodiscard]] int32_t GetCount() const override { return static_cast<int32_t>(mView.mCount); }
    [[nodiscard]] int32_t GetIndex() const override { return mViewIndex; }
    void First() override { mViewIndex = 0; }
    void Last() override { mViewIndex = GetCount() - 1; }
    void Previous() override { --mViewIndex; }

protected:
    [[nodiscard]] bool DoIsDone() const override { return mViewIndex < 0 || mViewIndex >= GetCount(); }
    void DoNext() override { ++mViewIndex; }
    [[nodiscard]] bool DoIsEmpty() const override { return mViewIndex % 3 == 2; }
    [[nodiscard]] bool DoIsNumber() const override { return !DoIsEmpty(); }
    [[nodiscard]] double DoGetDouble() const override { return CUnpackedIterator::Read(mViewIndex); }

private:
    const SPackedView& mView;
};

struct SWalk {
    double mSum = 0;
    double mSquares = 0;
    double mNumbers = 0;
    double mEmpty = 0;
};

// With the iterator's calls inlined the running doubles stay in registers across its out-of-line calls.
[[gnu::noinline]] SWalk Walk(zo_CCaseIterator& ioIterator) {
    double sum = 0;
    double squares = 0;
    double numbers = 0;
    double empty = 0;
    for (ioIterator.First(); !ioIterator.IsDone(); ioIterator.Next()) {
        const double value = ioIterator.GetDouble();
        sum += value;
        squares += value * value;
        numbers += ioIterator.IsNumber() ? 1.0 : 0.0;
        empty += ioIterator.IsEmpty() ? 1.0 : 0.0;
    }
    return {sum, squares, numbers, empty};
}

} // namespace

TEST(UnpackedIterator, KeepsItsCallersDoublesAndPassesItsErrorsOn) {
    CUnpackedIterator values(1000, -1);
    const SWalk walk = Walk(values);
    double sum = 0;
    double squares = 0;
    for (int32_t i = 0; i < 1000; ++i) {
        sum += i + 0.5;
        squares += (i + 0.5) * (i + 0.5);
    }
    EXPECT_EQ(walk.mSum, sum);
    EXPECT_EQ(walk.mSquares, squares);
    EXPECT_EQ(walk.mNumbers, 667.0);
    EXPECT_EQ(walk.mEmpty, 333.0);

    CUnpackedIterator failing(10, 4);
    EXPECT_THROW((void)Walk(failing), std::runtime_error);
    EXPECT_EQ(failing.GetIndex(), 4);
    failing.Next();
    EXPECT_EQ(failing.GetDouble(), 5.5); // the error is thrown once
}

TEST(UnpackedIterator, AViewWithoutDoublesStepsAndEndsByItsCountBothWays) {
    zo_CCaseIterator::SPackedView view{nullptr, 1000, 0};
    CCountedIterator values(view);
    const SWalk walk = Walk(values);
    CUnpackedIterator unpacked(1000, -1);
    const SWalk expected = Walk(unpacked);
    EXPECT_EQ(walk.mSum, expected.mSum);
    EXPECT_EQ(walk.mSquares, expected.mSquares);
    EXPECT_EQ(walk.mNumbers, 667.0);
    EXPECT_EQ(walk.mEmpty, 333.0);
    EXPECT_EQ(values.GetIndex(), 1000);

    // Cases appended to the view while the iterator stands at its end are walked on.
    view.mCount = 1500;
    int32_t more = 0;
    for (; !values.IsDone(); values.Next())
        ++more;
    EXPECT_EQ(more, 500);

    int32_t backwards = 0;
    for (values.Last(); !values.IsDone(); values.Previous())
        ++backwards;
    EXPECT_EQ(backwards, 1500);
    EXPECT_EQ(values.GetIndex(), -1);
}
