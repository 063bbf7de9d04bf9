// The frame container's set of frame addresses against a standard set, through growth and removals.
#include "app/shell/container/cdc_CFrameAddressSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

/// Addresses only compared, never followed: eight-byte steps through a block, as heap blocks lie.
const zan_CComponentFrame* Address(std::uint32_t iIndex) {
    static char sBlock[8 * 4096];
    return reinterpret_cast<const zan_CComponentFrame*>(sBlock + 8 * (iIndex % 4096));
}

} // namespace

TEST(FrameAddressSet, AgreesWithAStandardSetThroughAddsAndRemovals) {
    // Few distinct addresses and as many removals as adds keep runs of neighbours forming and breaking,
    // wrapping round the table's end, at every table size passed through.
    for (const std::uint32_t spread : {24u, 300u, 4096u}) {
        cdc_CFrameAddressSet set;
        std::set<const zan_CComponentFrame*> expected;
        std::mt19937 random(spread);
        for (int step = 0; step < 20000; ++step) {
            const zan_CComponentFrame* address = Address(random() % spread);
            if (random() % 2 == 0)
                ASSERT_EQ(set.Insert(address), expected.insert(address).second) << step;
            else
                ASSERT_EQ(set.Erase(address), expected.erase(address) == 1) << step;
            ASSERT_EQ(set.GetCount(), expected.size());
            if (step % 97 == 0) {
                for (std::uint32_t i = 0; i < spread; ++i)
                    ASSERT_EQ(set.Contains(Address(i)), expected.count(Address(i)) == 1) << step << " " << i;
            }
        }
    }
}

TEST(FrameAddressSet, NullIsNeverHeldAndReservingKeepsWhatIsHeld) {
    cdc_CFrameAddressSet set;
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Erase(Address(1)));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_EQ(set.GetCount(), 0u);
    for (std::uint32_t i = 0; i < 100; ++i)
        ASSERT_TRUE(set.Insert(Address(i)));
    set.Reserve(3000);
    for (std::uint32_t i = 0; i < 200; ++i)
        EXPECT_EQ(set.Contains(Address(i)), i < 100) << i;
    EXPECT_FALSE(set.Insert(Address(7)));
    EXPECT_EQ(set.GetCount(), 100u);
}
