// ME_RecordPoolTests.cpp: the fixed-size blocks of tree records.
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_RecordPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

TEST(ME_RecordPool, BlocksAreAlignedDisjointAndReusedLowestFirst) {
    // Static: a pool keeps its slabs for the life of the program.
    // sMany passes 2 MiB, past which its slabs are carved from huge-page regions.
    static ME_RecordPool sTiny(1, 1), sNumbers(40, 8), sNodes(208, 64), sLarge(300, 16), sMany(208, 64);
    struct SCase {
        ME_RecordPool* pool;
        std::size_t blockSize;
        int blockCount;
    };
    for (const SCase& c : {SCase{&sTiny, 64, 600}, SCase{&sNumbers, 64, 600}, SCase{&sNodes, 256, 600},
                           SCase{&sLarge, 512, 600}, SCase{&sMany, 256, 30000}}) {
        SCOPED_TRACE(c.blockCount);
        SCOPED_TRACE(c.blockSize);
        ME_RecordPool& pool = *c.pool;
        ASSERT_EQ(pool.BlockSize(), c.blockSize);
        // More blocks than two slabs hold, each filled with its own byte.
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < c.blockCount; ++i) {
            auto* block = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % pool.BlockSize(), 0u);
            std::memset(block, i & 0xFF, pool.BlockSize());
            blocks.push_back(block);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_EQ(blocks[i][0], i & 0xFF) << "block " << i << " was overwritten";
            ASSERT_EQ(blocks[i][pool.BlockSize() - 1], i & 0xFF) << "block " << i << " was overwritten";
        }
        std::vector<unsigned char*> sorted = blocks;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 1; i < sorted.size(); ++i)
            ASSERT_GE(static_cast<std::size_t>(sorted[i] - sorted[i - 1]), pool.BlockSize());

        // The free block that came first is handed out first, whatever the order of the frees.
        const std::size_t last = blocks.size() - 1;
        pool.Release(blocks[last]);
        pool.Release(blocks[520]);
        pool.Release(blocks[20]);
        pool.Release(blocks[10]);
        pool.Release(nullptr);
        EXPECT_EQ(pool.Allocate(), blocks[10]);
        EXPECT_EQ(pool.Allocate(), blocks[20]);
        EXPECT_EQ(pool.Allocate(), blocks[520]);
        EXPECT_EQ(pool.Allocate(), blocks[last]);
        // All freed from the last, then all taken again: they come back in their first order, none lost
        // or repeated, and a further block is another one.
        for (std::size_t i = blocks.size(); i-- > 0;)
            pool.Release(blocks[i]);
        for (std::size_t i = 0; i < blocks.size(); ++i)
            ASSERT_EQ(pool.Allocate(), blocks[i]) << "allocation " << i;
        void* more = pool.Allocate();
        EXPECT_EQ(std::find(blocks.begin(), blocks.end(), more), blocks.end());
        pool.Release(more);
        for (unsigned char* block : blocks)
            pool.Release(block);
    }
}

TEST(ME_RecordPool, RecordsMadeAndFreedInBulkKeepTheirContent) {
    // Trees freed and built again take the freed records; nothing of the old content shows through.
    for (int round = 0; round < 3; ++round) {
        ME_Node* sum = ME_NewNode(ME_KIND_plus, 0);
        for (int i = 0; i < 1000; ++i)
            sum->children.push_back(ME_NewBinary(ME_KIND_times, ME_NewNumber(i), ME_NewIdentifier("x")));
        ME_Renumber(sum, 0);
        ME_Node* copy = ME_CopyTree(sum);
        ME_FreeNode(sum);
        ASSERT_EQ(copy->count, 1000);
        for (int i = 0; i < 1000; ++i) {
            const ME_Node* term = copy->children[static_cast<std::size_t>(i)];
            ASSERT_EQ(term->kind, ME_KIND_times);
            ASSERT_EQ(term->parent, copy);
            ASSERT_EQ(term->children[0]->number->value, i);
            ASSERT_EQ(term->children[1]->name, "x");
            ASSERT_EQ(term->children[1]->number, nullptr);
        }
        ME_FreeNode(copy);
    }
}

} // namespace
