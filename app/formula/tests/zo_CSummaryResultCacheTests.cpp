// The result cache: call-site numbering, summary and keyed entries, invalidation.
#include "FormulaTestSupport.h"

#include "app/formula/functions/zo_CSummaryResultCache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace formula_test;

// Checks a cache that hands out a number for each call site and keeps results under it.
// AddCallSite comes first, since its number goes into each later store and look-up. A summary
// function such as the mean keeps one result whatever the key, while a keyed one keeps a result
// for each key. Results can be stored and read one at a time as values or in runs as plain
// doubles, and both ways work on the same entries. Runs matter most in the later tests, where an
// absent key ends a read.
TEST(SummaryResultCache, SummaryAndKeyedEntries)
{
    const STestFunctions& ids = TestFunctions();
    zo_CSummaryResultCache cache;
    const int32_t summary = cache.AddCallSite(ids.mMean);
    const int32_t keyed = cache.AddCallSite(ids.mOffset);
    EXPECT_EQ(summary, 0);
    EXPECT_EQ(keyed, 1);

    // Starts at -1 so that the check after the miss shows a failed look-up leaves the caller's
    // value alone.
    zo_CAttributeValue value = Num(-1);
    EXPECT_FALSE(cache.Lookup(ids.mMean, summary, 0, value)) << "a summary entry never stored";
    EXPECT_EQ(value.GetDouble(), -1);
    // Stored under key 5 and found under key 9: the key plays no part for a summary entry, and its
    // key count stays 0.
    cache.Store(ids.mMean, summary, 5, Num(2.5));
    EXPECT_TRUE(cache.Lookup(ids.mMean, summary, 9, value));
    EXPECT_EQ(value.GetDouble(), 2.5);
    EXPECT_EQ(cache.GetKeyCount(ids.mMean, summary), 0);

    // Keys come out of order, one is negative and 5 comes twice, so five stores leave four keys.
    for (int32_t key : {7, 3, 5, -2, 5})
        cache.Store(ids.mOffset, keyed, key, Num(key * 10 + (key == 5 ? 1 : 0)));
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 4);
    for (int32_t key : {-2, 3, 5, 7}) {
        ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, key, value)) << key;
        EXPECT_EQ(value.GetDouble(), key * 10 + (key == 5 ? 1 : 0));
    }
    // Key 4 lies between the stored 3 and 5 and must miss instead of giving a neighbour's result.
    EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, 4, value));

    // Invalidating drops the results but keeps both call sites, so the next one gets number 2.
    // Clear drops the sites as well, and numbering starts at 0.
    cache.InvalidateAll();
    EXPECT_FALSE(cache.Lookup(ids.mMean, summary, 0, value));
    EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, 3, value));
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 0);
    EXPECT_EQ(cache.AddCallSite(ids.mMean), 2) << "invalidation keeps the numbering";
    cache.Clear();
    EXPECT_EQ(cache.AddCallSite(ids.mMean), 0);
}

// Keys stored in case order with a gap: a key is never read from the slot of another one.
TEST(SummaryResultCache, KeyedEntriesAroundAGap) {
    const STestFunctions& ids = TestFunctions();
    zo_CSummaryResultCache cache;
    const int32_t keyed = cache.AddCallSite(ids.mOffset);
    // Key 3 is left out and key 1 comes again at the end, after the gap. Key 1 holds 10.5 and key
    // 4 holds 40.
    for (int32_t key : {0, 1, 2, 4, 5, 1})
        cache.Store(ids.mOffset, keyed, key, Num(key * 10 + (key == 1 ? 0.5 : 0)));
    zo_CAttributeValue value;
    for (int32_t key : {0, 1, 2, 4, 5}) {
        ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, key, value)) << key;
        EXPECT_EQ(value.GetDouble(), key * 10 + (key == 1 ? 0.5 : 0)) << key;
    }
    // One key before the first, one in the gap and one past the last.
    for (int32_t key : {-1, 3, 6})
        EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, key, value)) << key;
}

// Stored per-case results read together: plain doubles as themselves, any other value as NaN, up to a gap.
TEST(SummaryResultCache, KeyedNumbersUpToAGap) {
    const STestFunctions& ids = TestFunctions();
    zo_CSummaryResultCache cache;
    const int32_t summary = cache.AddCallSite(ids.mMean);
    const int32_t keyed = cache.AddCallSite(ids.mOffset);
    cache.Store(ids.mMean, summary, 0, Num(1));
    zo_CAttributeValue integer;
    integer.SetInteger(3);
    // Keys 0 to 4 get a double, an integer, a double, a text and a missing value. Keys 5 and 6
    // stay absent before the 9 at key 7.
    const zo_CAttributeValue values[] = {Num(0.5), integer, Num(-2), Text("a"), {}};
    for (int32_t key = 0; key < 5; ++key)
        cache.Store(ids.mOffset, keyed, key, values[key]);
    cache.Store(ids.mOffset, keyed, 7, Num(9));
    // The 42 marks places that were not written, since no stored number equals it.
    std::vector<double> numbers(8, 42.0);
    // Ten keys are asked for from key 1, but the read ends at absent key 5 and returns 4. A stored
    // missing value reads as NaN and doesn't end it; an absent key does.
    ASSERT_EQ(cache.LookupNumbers(keyed, 1, 10, numbers.data()), 4);
    EXPECT_TRUE(std::isnan(numbers[0])) << "an integer";
    EXPECT_EQ(numbers[1], -2);
    EXPECT_TRUE(std::isnan(numbers[2])) << "a text";
    EXPECT_TRUE(std::isnan(numbers[3])) << "missing";
    EXPECT_EQ(numbers[4], 42.0) << "nothing written past the keys read";
    EXPECT_EQ(cache.LookupNumbers(keyed, 0, 2, numbers.data()), 2);
    EXPECT_EQ(numbers[0], 0.5);
    // A run that begins on an absent key returns 0 and does not skip ahead to key 7.
    EXPECT_EQ(cache.LookupNumbers(keyed, 5, 3, numbers.data()), 0) << "key 5 never stored";
    EXPECT_EQ(cache.LookupNumbers(keyed, 7, 3, numbers.data()), 1) << "key 7 alone, past the gap";
    EXPECT_EQ(numbers[0], 9);
    EXPECT_EQ(cache.LookupNumbers(summary, 0, 1, numbers.data()), 0) << "a summary entry";
}

// Keys kept densely and aside: far keys, keys below 0, a run of numbers over boxed values, and far keys
// taken into the dense ones as those grow to them.
TEST(SummaryResultCache, DenseAndFarKeysTogether) {
    const STestFunctions& ids = TestFunctions();
    zo_CSummaryResultCache cache;
    const int32_t keyed = cache.AddCallSite(ids.mOffset);
    constexpr int32_t kFar = 1000000;
    // A far key and a negative one come before the small keys, so they have to be kept without
    // filling the range between them.
    cache.Store(ids.mOffset, keyed, kFar, Text("far"));
    cache.Store(ids.mOffset, keyed, -3, Num(-30));
    cache.Store(ids.mOffset, keyed, 1, Text("one"));
    cache.Store(ids.mOffset, keyed, 2, Text("two"));
    std::vector<double> run(8);
    for (int32_t k = 0; k < 8; ++k)
        run[static_cast<size_t>(k)] = k + 0.25;
    // The run puts 0.25 to 7.25 at keys 2 to 9, replacing the text at 2. The text stored next at
    // key 4 replaces 2.25. With keys -3, 1 and the far one that makes 11.
    cache.StoreNumbers(keyed, 2, 8, run.data());
    cache.Store(ids.mOffset, keyed, 4, Text("four"));
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 11);

    // A miss returns an empty text, so comparing with a stored text also proves that the key was
    // found.
    const auto textAt = [&](int32_t iKey) {
        zo_CAttributeValue value;
        zan_CString text;
        if (cache.Lookup(ids.mOffset, keyed, iKey, value))
            value.GetText(text);
        return text;
    };
    EXPECT_EQ(textAt(kFar), zan_CString("far"));
    EXPECT_EQ(textAt(1), zan_CString("one"));
    EXPECT_EQ(textAt(4), zan_CString("four"));
    zo_CAttributeValue value;
    EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, 0, value));
    ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, -3, value));
    EXPECT_EQ(value.GetDouble(), -30);
    ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, 2, value)) << "a number over a text";
    // The flag word must be that of a plain number, so no trace of the text held before is left in
    // the value.
    EXPECT_EQ(value.GetFlagWord(), Num(0).GetFlagWord());
    EXPECT_EQ(value.GetDouble(), 0.25);

    std::vector<double> numbers(10, 42.0);
    // Keys 1 to 9 are present and 10 is not, so 9 come back. The text at key 1 is NaN, and place n
    // holds key n + 1.
    ASSERT_EQ(cache.LookupNumbers(keyed, 1, 10, numbers.data()), 9);
    EXPECT_TRUE(std::isnan(numbers[0]));
    EXPECT_EQ(numbers[1], 0.25);
    EXPECT_TRUE(std::isnan(numbers[3])) << "a text over a number";
    EXPECT_EQ(numbers[8], 7.25);

    // Every key up to the far one, as numbers; then the far key's text is taken into the dense keys and
    // replaced.
    std::vector<double> all(kFar);
    for (int32_t k = 0; k < kFar; ++k)
        all[static_cast<size_t>(k)] = k * 0.5;
    // The keys are stored in two runs that meet at 5000 and end just below the far key. They cover
    // 0 to 999999, which with the far key and -3 makes kFar + 2; the keys stored before are
    // replaced and not counted twice.
    cache.StoreNumbers(keyed, 0, 5000, all.data());
    cache.StoreNumbers(keyed, 5000, kFar - 5000, all.data() + 5000);
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), kFar + 2);
    EXPECT_EQ(textAt(kFar), zan_CString("far"));
    cache.Store(ids.mOffset, keyed, kFar, Num(1.5));
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), kFar + 2);
    // Reads across the join: the last number of the run, 499999.5, then the far key's new 1.5, and
    // nothing beyond.
    ASSERT_EQ(cache.LookupNumbers(keyed, kFar - 1, 5, numbers.data()), 2);
    EXPECT_EQ(numbers[0], (kFar - 1) * 0.5);
    EXPECT_EQ(numbers[1], 1.5);

    cache.InvalidateAll();
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 0);
    EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, 3, value));
    EXPECT_EQ(cache.LookupNumbers(keyed, 0, 5, numbers.data()), 0);
}

// Room claimed for a run of numbers: only the keys committed are stored, over what was there; the rest stay
// as they were. Numbers read together tell whether one of them is not finite.
TEST(SummaryResultCache, ClaimedRoomStoresWhatIsCommitted) {
    const STestFunctions& ids = TestFunctions();
    zo_CSummaryResultCache cache;
    const int32_t summary = cache.AddCallSite(ids.mMean);
    const int32_t keyed = cache.AddCallSite(ids.mOffset);
    // No room is given for a summary entry, a negative first key or a key far past those stored,
    // so a caller must check for null.
    EXPECT_EQ(cache.ClaimNumbers(summary, 0, 4), nullptr);
    EXPECT_EQ(cache.ClaimNumbers(keyed, -1, 4), nullptr);
    EXPECT_EQ(cache.ClaimNumbers(keyed, 1000000, 4), nullptr) << "far past every stored key";
    cache.Store(ids.mOffset, keyed, 3, Text("three"));
    cache.Store(ids.mOffset, keyed, 8, Text("eight"));
    // Claimed keys are filled through the pointer and count as stored after CommitNumbers. Ten are
    // claimed here and six committed.
    double* room = cache.ClaimNumbers(keyed, 0, 10);
    ASSERT_NE(room, nullptr);
    for (int32_t k = 0; k < 6; ++k)
        room[k] = k + 0.5;
    cache.CommitNumbers(keyed, 0, 6);
    // Keys 0 to 5 and the text at 8 make 7. The text at 3 was replaced, and keys 6, 7 and 9 were
    // claimed without being stored.
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 7);
    zo_CAttributeValue value;
    ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, 3, value));
    EXPECT_EQ(value.GetDouble(), 3.5) << "a number over the text";
    EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, 6, value)) << "claimed, never committed";
    ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, 8, value));
    EXPECT_TRUE(value.IsString());

    std::vector<double> numbers(10, 42.0);
    bool finite = true;
    EXPECT_EQ(cache.LookupNumbers(keyed, 0, 10, numbers.data(), finite), 6);
    EXPECT_TRUE(finite);
    EXPECT_EQ(numbers[5], 5.5);
    EXPECT_EQ(numbers[6], 42.0);
    const double infinite[] = {HUGE_VAL};
    // Infinity fills the gap at key 6, so a read from key 4 now gets 4, 5 and 6 and ends at key 7.
    cache.StoreNumbers(keyed, 6, 1, infinite);
    EXPECT_EQ(cache.LookupNumbers(keyed, 4, 10, numbers.data(), finite), 3);
    EXPECT_FALSE(finite);
    // The last read left the flag false; a read that finds no number has nothing to report, so it
    // must be true after it.
    finite = true;
    EXPECT_EQ(cache.LookupNumbers(keyed, 7, 3, numbers.data(), finite), 0);
    EXPECT_TRUE(finite);
    EXPECT_EQ(cache.LookupNumbers(keyed, 8, 3, numbers.data(), finite), 1);
    EXPECT_FALSE(finite) << "a text reads as NaN";

    // Numbers stored past the dense keys leave the keys between them absent.
    const double far[] = {1.25, 2.25};
    // Keys 40 and 41 join 0 to 6 and 8, which makes 10. Key 9 lies in the room claimed before and
    // is still absent, as are the keys between.
    cache.StoreNumbers(keyed, 40, 2, far);
    EXPECT_EQ(cache.GetKeyCount(ids.mOffset, keyed), 10);
    for (int32_t key : {9, 20, 39})
        EXPECT_FALSE(cache.Lookup(ids.mOffset, keyed, key, value)) << key;
    ASSERT_TRUE(cache.Lookup(ids.mOffset, keyed, 41, value));
    EXPECT_EQ(value.GetDouble(), 2.25);
}
