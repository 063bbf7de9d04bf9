// Tests of the block pool that document objects come from.
#include "framework/core/zan_CBlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Fills blocks from the pool with marker bytes and reads them back, so memory handed out twice
// shows up as a changed byte. One case crosses several slabs, one follows a released block through
// its size class, and one lets four threads work on the same pool. Release needs the size as well
// as the address, which is why a size is kept beside each address.
struct SBlock {
    void* mAddress;
    std::size_t mSize;
    unsigned char mMark;
};

// Every block still holds the byte it was filled with: no two blocks handed out overlap.
void ExpectIntact(const std::vector<SBlock>& iBlocks) {
    for (const SBlock& block : iBlocks) {
        const auto* bytes = static_cast<const unsigned char*>(block.mAddress);
        // A block of size 0 has nothing to compare. A mismatch ends only this helper, so the
        // calling test still goes on to release its blocks.
        for (std::size_t i = 0; i < block.mSize; ++i)
            ASSERT_EQ(bytes[i], block.mMark) << "block of " << block.mSize << " bytes, byte " << i;
    }
}

TEST(BlockPool, BlocksOfEverySizeAreAlignedAndApartAcrossSlabs) {
    zan_CBlockPool pool;
    std::vector<SBlock> blocks;
    // More than one slab's worth, every size from 0 past the largest pooled one.
    std::size_t taken = 0;
    // The byte total is checked between rounds, so a round once begun runs through all its sizes.
    for (int round = 0; taken < 3 * zan_CBlockPool::kSlabBytes; ++round) {
        for (std::size_t size = 0; size <= zan_CBlockPool::kLargestBlock + 40; size += 7) {
            void* address = pool.Allocate(size);
            ASSERT_NE(address, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(address) % zan_CBlockPool::kGranule, 0u);
            // The mark wraps at 256: block 0 gets 1, block 1 gets 32, block 9 gets 280 - 256 = 24.
            // As 31 is odd, a mark repeats only after 256 blocks, and neighbours in the sequence
            // differ.
            const auto mark = static_cast<unsigned char>(blocks.size() * 31 + 1);
            std::memset(address, mark, size);
            blocks.push_back({address, size, mark});
            taken += size;
        }
    }
    ExpectIntact(blocks);
    for (const SBlock& block : blocks)
        pool.Release(block.mAddress, block.mSize);
}

TEST(BlockPool, ABlockTakenBackServesItsSizeClassOnly) {
    zan_CBlockPool pool;
    void* first = pool.Allocate(40);
    void* other = pool.Allocate(40);
    pool.Release(first, 40);
    // 33 to 48 bytes share the class of 40; 32 and 49 do not.
    void* smaller = pool.Allocate(32);
    void* larger = pool.Allocate(49);
    EXPECT_NE(smaller, first);
    EXPECT_NE(larger, first);
    // Only first has been given back in this class, as other is still held, so the pool has one
    // block to reuse here.
    EXPECT_EQ(pool.Allocate(33), first);
    pool.Release(first, 33);
    EXPECT_EQ(pool.Allocate(48), first);
    // Blocks past the largest pooled size come from the general allocator and go back to it.
    void* big = pool.Allocate(zan_CBlockPool::kLargestBlock + 1);
    std::memset(big, 7, zan_CBlockPool::kLargestBlock + 1);
    pool.Release(big, zan_CBlockPool::kLargestBlock + 1);
    pool.Release(nullptr, 40);
    pool.Release(first, 48);
    pool.Release(other, 40);
    pool.Release(smaller, 32);
    pool.Release(larger, 49);
}

TEST(BlockPool, ThreadsTakingAndGivingBackNeverShareABlock) {
    zan_CBlockPool pool;
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<std::thread> threads;
    // Each thread writes only its own element and the vector is not resized, so the counts need no
    // lock.
    std::vector<int> faults(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&pool, &faults, t] {
            std::vector<unsigned char*> held;
            for (int round = 0; round < kRounds; ++round) {
                auto* block = static_cast<unsigned char*>(pool.Allocate(64));
                std::memset(block, t + 1, 64);
                held.push_back(block);
                // Blocks go back in threes. Of 2000 rounds the last two, 1998 and 1999, leave two
                // blocks held for the loop below.
                if (round % 3 == 2) {
                    for (unsigned char* mine : held) {
                        for (int i = 0; i < 64; ++i)
                            faults[static_cast<std::size_t>(t)] += mine[i] != t + 1 ? 1 : 0;
                        pool.Release(mine, 64);
                    }
                    held.clear();
                }
            }
            for (unsigned char* mine : held)
                pool.Release(mine, 64);
        });
    }
    // The joins come before the counts are read and before the pool goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(faults, std::vector<int>(kThreads, 0));
}

} // namespace
