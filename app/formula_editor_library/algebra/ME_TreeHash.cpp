// ME_TreeHash.cpp: structural hashing of trees.
#include "ME_TreeHash.h"

#include "app/formula_editor_library/ME_PreorderVisit.h"

#include <bit>
#include <functional>
#include <string_view>

// Folds a tree into one 64-bit value in preorder; since each node adds its child count along with
// its kind, trees with the same leaves but different nesting feed in different sequences.
std::uint64_t ME_TreeHash(const ME_Node* iTree) {
    std::uint64_t hash = 0x84222325CBF29CE4ULL;
    (void)ME_VisitPreorder(iTree, [&hash](const ME_Node* node) {
        // Kind fills bits 16 to 31 and count bits 0 to 15; the narrowing casts keep a negative
        // value from spreading into the neighbouring bits.
        hash = ME_HashMix(hash, static_cast<std::uint64_t>(static_cast<std::uint16_t>(node->kind)) << 16 |
                                    static_cast<std::uint16_t>(node->count));
        switch (node->kind) {
        case ME_KIND_num:
            if (node->number) {
                // +0 and -0 are equal numbers.
                const double value = node->number->value == 0.0 ? 0.0 : node->number->value;
                hash = ME_HashMix(hash, std::bit_cast<std::uint64_t>(value));
            }
            break;
        case ME_KIND_char:
        case ME_KIND_dummy:
            hash = ME_HashMix(hash, static_cast<std::uint64_t>(node->charCode) << 16 | node->charStyle);
            break;
        case ME_KIND_string:
            hash = ME_HashMix(hash, std::hash<std::string_view>{}(node->name) + node->quoted);
            break;
        case ME_KIND_customfxn:
            hash = ME_HashMix(hash, static_cast<std::uint64_t>(static_cast<std::uint32_t>(node->functionId)));
            // With id -1 the name is what tells two functions apart, so it is mixed in too.
            if (node->functionId == -1)
                hash = ME_HashMix(hash, std::hash<std::string_view>{}(node->functionName));
            break;
        default:
            break;
        }
        return true;
    });
    return hash;
}
