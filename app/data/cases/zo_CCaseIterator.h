// Iterators over one column's values.
#pragma once

#include "framework/core/zan_CString.h"

#include <bit>
#include <cstdint>

class zo_CAttributeValue;

/**
 * Walks one column forwards or backwards and answers questions about the current value.
 *
 * A storage that keeps its cases in one array of doubles publishes it as a packed view; an iterator made
 * on such a view steps, tests and reads without a virtual call, which keeps a loop over a million cases
 * close to a loop over a plain array. Every other iterator answers through the Do… operations.
 */
class zo_CCaseIterator {
public:
    /**
     * Published and kept current by the storage that owns it: the case count, and the array of doubles
     * when every case is a packed double (null otherwise), in which an empty case has the bits mEmptyBits.
     */
    struct SPackedView {
        const double* mDoubles = nullptr;
        int64_t mCount = 0;
        uint64_t mEmptyBits = 0;
    };

    virtual ~zo_CCaseIterator() = default;
    [[nodiscard]] bool IsDone() const {
        if (mView) [[likely]] // one unsigned comparison answers both ends
            return static_cast<uint64_t>(int64_t{mViewIndex}) >= static_cast<uint64_t>(mView->mCount);
        return PrivSlowIsDone();
    }
    [[nodiscard]] virtual int32_t GetCount() const = 0;
    [[nodiscard]] virtual int32_t GetIndex() const = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    void Next() {
        if (mView) [[likely]]
            ++mViewIndex;
        else
            PrivSlowNext();
    }
    virtual void Previous() = 0;
    [[nodiscard]] bool IsEmpty() const {
        if (PrivPacked()) [[likely]]
            return std::bit_cast<uint64_t>(PrivPackedValue()) == mView->mEmptyBits;
        return PrivSlowIsEmpty();
    }
    [[nodiscard]] bool IsNumber() const {
        if (PrivPacked()) [[likely]]
            return std::bit_cast<uint64_t>(PrivPackedValue()) != mView->mEmptyBits;
        return PrivSlowIsNumber();
    }
    [[nodiscard]] virtual bool IsString() const = 0;
    [[nodiscard]] virtual bool IsKindSix() const = 0;
    [[nodiscard]] virtual bool IsExternal() const = 0;
    [[nodiscard]] virtual bool HasExtraWord() const = 0;
    [[nodiscard]] double GetDouble() const {
        if (PrivPacked()) [[likely]]
            return PrivPackedValue();
        return PrivSlowGetDouble();
    }
    /**
     * The doubles of every case in iterator order when the iterator stands on a packed view, with their
     * count and the bits of an empty case; null otherwise. Valid while the storage is unchanged.
     */
    [[nodiscard]] const double* GetPackedDoubles(int64_t& oCount, uint64_t& oEmptyBits) const {
        if (!PrivPacked())
            return nullptr;
        oCount = mView->mCount;
        oEmptyBits = mView->mEmptyBits;
        return mView->mDoubles;
    }
    virtual void GetExtraWord(uint16_t& oExtra) const = 0;
    [[nodiscard]] virtual double GetDoubleWithExtra(uint16_t iRequire) const = 0;
    virtual void GetText(zan_CString& oText) const = 0;
    virtual void GetValue(zo_CAttributeValue& oValue) const = 0;

protected:
    zo_CCaseIterator() = default;
    /** An iterator over a packed view: its current case is the view index. */
    explicit zo_CCaseIterator(const SPackedView& iView) : mView(&iView) {}
    zo_CCaseIterator(const zo_CCaseIterator&) = default;
    zo_CCaseIterator& operator=(const zo_CCaseIterator&) = default;

    [[nodiscard]] virtual bool DoIsDone() const = 0;
    virtual void DoNext() = 0;
    [[nodiscard]] virtual bool DoIsEmpty() const = 0;
    [[nodiscard]] virtual bool DoIsNumber() const = 0;
    [[nodiscard]] virtual double DoGetDouble() const = 0;

    /** The current case of an iterator made on a packed view. */
    int32_t mViewIndex = 0;

private:
    // The calls of iterators without a packed view, kept out of line and cold so that a loop over a
    // packed view keeps its values in registers.
    [[gnu::cold, gnu::noinline]] bool PrivSlowIsDone() const { return DoIsDone(); }
    [[gnu::cold, gnu::noinline]] void PrivSlowNext() { DoNext(); }
    [[gnu::cold, gnu::noinline]] bool PrivSlowIsEmpty() const { return DoIsEmpty(); }
    [[gnu::cold, gnu::noinline]] bool PrivSlowIsNumber() const { return DoIsNumber(); }
    [[gnu::cold, gnu::noinline]] double PrivSlowGetDouble() const { return DoGetDouble(); }
    [[nodiscard]] bool PrivPacked() const { return mView && mView->mDoubles; }
    [[nodiscard]] double PrivPackedValue() const { return mView->mDoubles[mViewIndex]; }

    const SPackedView* mView = nullptr;
};
