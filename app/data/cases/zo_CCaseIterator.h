// Iterators over one column's values.
#pragma once

#include "framework/core/zan_CString.h"

#include <bit>
#include <cstdint>
#include <exception>

// On x86-64 without AVX the calls of iterators without a packed view go through a stub that keeps the first
// four vector registers (zo_CCaseIterator.cpp), so the compiler need not move a caller's running sums out of
// them for the sake of a call it never makes on a packed view. Each such call costs some twenty instructions
// more than a plain one.
#if defined(__GNUC__) && defined(__x86_64__) && defined(__linux__) && !defined(__AVX__)
#define ZO_CASE_ITERATOR_KEEPS_VECTORS 1
extern "C" void zo_CCaseIteratorCallKeepingVectors();
#endif

class zo_CAttributeValue;

/**
 * Walks one column forwards or backwards and answers questions about the current value.
 *
 * A storage that keeps its cases in one array of doubles publishes it as a packed view; an iterator made
 * on such a view steps, tests and reads without a virtual call, which keeps a loop over a million cases
 * close to a loop over a plain array. On a view without doubles it steps and tests by the view's count,
 * also without a call, and reads through the Do… operations; an iterator without a view answers through
 * them all.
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
        if (PrivPacked()) [[likely]]
            return PrivViewIsDone();
        return PrivSlowIsDone();
    }
    [[nodiscard]] virtual int32_t GetCount() const = 0;
    [[nodiscard]] virtual int32_t GetIndex() const = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    void Next() {
        if (PrivPacked()) [[likely]]
            ++mViewIndex;
        else if (mView != &skNoView)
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
    /** A call of an iterator without a packed view: its answer as a bool or the bits of a double. */
    using FSlowCall = uint64_t (*)(zo_CCaseIterator&) noexcept;

    // The calls of iterators without a packed view.
    // A view without doubles answers without the call. Tested inline instead, it would keep a packed
    // loop's index in memory between steps.
    [[gnu::always_inline]] bool PrivSlowIsDone() const {
        return PrivCall(&PrivCallIsDone, mView != &skNoView, PrivViewIsDone()) != 0;
    }
    [[gnu::always_inline]] void PrivSlowNext() { (void)PrivCall(&PrivCallNext); }
    [[gnu::always_inline]] bool PrivSlowIsEmpty() const { return PrivCall(&PrivCallIsEmpty) != 0; }
    [[gnu::always_inline]] bool PrivSlowIsNumber() const { return PrivCall(&PrivCallIsNumber) != 0; }
    [[gnu::always_inline]] double PrivSlowGetDouble() const {
        return std::bit_cast<double>(PrivCall(&PrivCallGetDouble));
    }
    /** Runs the call with xmm0-xmm3 kept where the platform allows, or answers iAnswer without it when
     * iSkip is set; an exception the call threw is thrown again here. */
    [[gnu::always_inline]] uint64_t PrivCall(FSlowCall iCall, uint64_t iSkip = 0,
                                             uint64_t iAnswer = 0) const {
        auto& self = const_cast<zo_CCaseIterator&>(*this);
#ifdef ZO_CASE_ITERATOR_KEEPS_VECTORS
        uint64_t answer;
        // The stub is called past the red zone; it aligns the stack and keeps xmm0-xmm3. The argument
        // registers come back changed. The skip is tested inside the statement, so that to the compiler a
        // call without a packed view is the one statement either way.
        zo_CCaseIterator* argument = &self;
        asm volatile(
            "testq %[skip], %[skip]\n\tjnz 1f\n\t"
            "lea -128(%%rsp), %%rsp\n\tcall *%[stub]\n\tlea 128(%%rsp), %%rsp\n\tjmp 2f\n"
            "1:\tmovq %[given], %%rax\n2:"
            : "=a"(answer), "+D"(argument), "+S"(iCall)
            : [stub] "r"(&zo_CCaseIteratorCallKeepingVectors), [skip] "r"(iSkip), [given] "r"(iAnswer)
            : "rcx", "rdx", "r8", "r9", "r10", "r11", "memory", "cc", "st", "st(1)", "st(2)", "st(3)",
              "st(4)", "st(5)", "st(6)", "st(7)", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10",
              "xmm11", "xmm12", "xmm13", "xmm14", "xmm15");
#else
        const uint64_t answer = iSkip ? iAnswer : iCall(self);
#endif
        if (self.mPendingError) [[unlikely]]
            PrivThrowPending(self);
        return answer;
    }
    [[noreturn, gnu::cold, gnu::noinline]] static void PrivThrowPending(zo_CCaseIterator& ioIterator) {
        std::exception_ptr error = std::move(ioIterator.mPendingError);
        ioIterator.mPendingError = nullptr;
        std::rethrow_exception(std::move(error));
    }
    template <class Call> static uint64_t PrivCatching(zo_CCaseIterator& ioIterator, Call&& iCall) noexcept {
        try {
            return iCall();
        } catch (...) {
            ioIterator.mPendingError = std::current_exception();
            return 0;
        }
    }
    static uint64_t PrivCallIsDone(zo_CCaseIterator& ioIt) noexcept {
        return PrivCatching(ioIt, [&] { return uint64_t{ioIt.DoIsDone()}; });
    }
    static uint64_t PrivCallNext(zo_CCaseIterator& ioIt) noexcept {
        return PrivCatching(ioIt, [&] {
            ioIt.DoNext();
            return uint64_t{0};
        });
    }
    static uint64_t PrivCallIsEmpty(zo_CCaseIterator& ioIt) noexcept {
        return PrivCatching(ioIt, [&] { return uint64_t{ioIt.DoIsEmpty()}; });
    }
    static uint64_t PrivCallIsNumber(zo_CCaseIterator& ioIt) noexcept {
        return PrivCatching(ioIt, [&] { return uint64_t{ioIt.DoIsNumber()}; });
    }
    static uint64_t PrivCallGetDouble(zo_CCaseIterator& ioIt) noexcept {
        return PrivCatching(ioIt, [&] { return std::bit_cast<uint64_t>(ioIt.DoGetDouble()); });
    }
    [[nodiscard]] bool PrivViewIsDone() const {
        // one unsigned comparison answers both ends
        return static_cast<uint64_t>(int64_t{mViewIndex}) >= static_cast<uint64_t>(mView->mCount);
    }
    [[nodiscard]] bool PrivPacked() const {
        return mView->mDoubles != nullptr;
    }
    [[nodiscard]] double PrivPackedValue() const {
        return mView->mDoubles[mViewIndex];
    }

    /** The view of iterators that have none. */
    static const SPackedView skNoView;
    const SPackedView* mView = &skNoView;
    std::exception_ptr mPendingError;
};

inline const zo_CCaseIterator::SPackedView zo_CCaseIterator::skNoView{};
