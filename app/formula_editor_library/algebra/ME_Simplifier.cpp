// ME_Simplifier.cpp: the expression simplifier.
#include "ME_Simplifier.h"

#include "ME_AlgebraOptions.h"
#include "ME_CommandBudget.h"
#include "ME_Derivatives.h"
#include "ME_TreeHash.h"

#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_PostorderVisit.h"
#include "app/formula_editor_library/ME_PreorderVisit.h"
#include "app/formula_editor_library/ME_Rewrite.h"
#include "app/formula_editor_library/ME_SymbolInfo.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Whole powers of this character are folded by SimplifyPower in cycles of four: 1, itself, -1,
// minus itself.
constexpr std::uint16_t kIota = 0x130C;
// This letter gets special treatment twice: ln of it becomes 1, and the canonical order puts it
// after the symbols and the other letters.
constexpr std::uint16_t kLetterE = 0x65;
constexpr int kBubbleLimit = 32; // products up to this size are ordered by exchange passes directly

ME_Node* Kid(const ME_Node* iNode, int iIndex) {
    return iNode->children[static_cast<std::size_t>(iIndex)];
}

// Null gives false, so callers may ask about a parent or operand that does not exist, as
// NormaliseSignsAt does when it looks at the parent of the visited node.
bool Is(const ME_Node* iNode, int iKind) {
    return iNode && iNode->kind == iKind;
}

bool Plain(const ME_Node* iNode) {
    return ME_IsPlainNumber(iNode);
}

// Reads the number record without a check, so test the node with Plain first.
double Val(const ME_Node* iNode) {
    return iNode->number->value;
}

bool PlainEquals(const ME_Node* iNode, double iValue) {
    return Plain(iNode) && Val(iNode) == iValue;
}

/// Whole: finite, within the 32-bit range and equal to its truncation.
bool IsWhole(double iValue) {
    // The range lets callers cast the value to int or a 64-bit integer without overflow.
    // 2147483647 passes, 2147483648 and 2.5 do not, and NaN and the infinities fail the first
    // test.
    return std::isfinite(iValue) && std::fabs(iValue) <= 2147483647.0 && iValue == std::trunc(iValue);
}

/// The greatest common divisor of the absolute values, 1 when either is not whole.
double WholeGcd(double iA, double iB) {
    // A result of 1 means that there is nothing to divide out, so fractional numbers pass through
    // unreduced. Two zeros give 0, which callers must test before dividing; -6 and 4 give 2.
    if (!IsWhole(iA) || !IsWhole(iB))
        return 1.0;
    return static_cast<double>(
        std::gcd(static_cast<std::int64_t>(std::fabs(iA)), static_cast<std::int64_t>(std::fabs(iB))));
}

// A product holding nothing but a number passes too. Callers that need a remaining factor besides
// the coefficient also test count > 1.
bool HasPlainCoefficient(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_times) && iNode->count >= 1 && Plain(Kid(iNode, 0));
}

bool IsNumberFraction(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_over) && iNode->count == 2 && Plain(Kid(iNode, 0)) && Plain(Kid(iNode, 1));
}

bool IsPower(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_power) && iNode->count == 2;
}

bool IsFraction(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_over) && iNode->count == 2;
}

bool IsNegation(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_minus) && iNode->count == 1;
}

void SetValue(ME_Node* ioNumber, double iValue) {
    ME_SetNumberValue(ioNumber, iValue);
}

void BecomeNumber(ME_Node* ioNode, double iValue) {
    // The node keeps its address and takes over the new content, so pointers to it held by callers
    // stay usable, while pointers to its former children do not.
    ME_ReplaceNode(ME_NewValueNumber(iValue), ioNode);
}

/// The node becomes its child i; the other children are freed.
void BecomeChild(ME_Node* ioNode, int iIndex) {
    ME_Node* child = Kid(ioNode, iIndex);
    // Detached first, or the child would go with the node's old content. Afterwards its content
    // lives at ioNode, and the pointer to the child must not be used again.
    ME_RemoveChild(ioNode, iIndex);
    ME_ReplaceNode(child, ioNode);
}

/// A one-child node is replaced by its child.
void Unwrap(ME_Node* ioNode) {
    BecomeChild(ioNode, 0);
}

/// The node's children become the given list.
void SetChildren(ME_Node* ioNode, std::vector<ME_Node*> iChildren) {
    // The previous list is overwritten without freeing its nodes, so the caller must have moved or
    // freed them. Renumbering then brings count and the position data of the children in line with
    // the new list, which KeyOf and the count tests depend on.
    ioNode->children = std::move(iChildren);
    ME_Renumber(ioNode, 0);
}

/// Adds a number to an exponent: a plain exponent in place, another by wrapping it into a sum.
void AddToExponent(ME_Node* ioExponent, double iAmount) {
    // An exponent 2 plus 1 becomes 3, and n plus 1 becomes the sum n + 1. The sum form also serves
    // when the addition would overflow. The result is not simplified here; callers do that on the
    // whole power.
    if (Plain(ioExponent) && std::isfinite(Val(ioExponent) + iAmount))
        SetValue(ioExponent, Val(ioExponent) + iAmount);
    else
        ME_AddAfter(ioExponent, ME_NewValueNumber(iAmount));
}

/// The number of terms of (t terms)^n multiplied out, capped just above the limit.
double ExpandedTermCount(int iTerms, int iExponent) {
    // C(n + t - 1, t - 1), computed with a cap.
    double count = 1.0;
    // For three terms squared k is 2: the count goes 1, then 1 * 3 / 1 = 3, then 3 * 4 / 2 = 6,
    // which matches the three squares and three mixed products. The early return stops the count
    // from growing far, and its value fails the callers' comparison with the limit.
    const int k = std::min(iTerms - 1, iExponent);
    for (int i = 1; i <= k; ++i) {
        count = count * (iExponent + iTerms - 1 - k + i) / i;
        if (count > ME_kMaxExpandedTerms)
            return ME_kMaxExpandedTerms + 1.0;
    }
    return count;
}

ME_Node* Base(ME_Node* iFactor) {
    // Lets x and x^3 hash and compare alike, so that collecting and cancelling factors can treat a
    // bare factor as a power with exponent 1.
    return IsPower(iFactor) ? Kid(iFactor, 0) : iFactor;
}

bool ContainsDerivativeOperator(const ME_Node* iTree) {
    // The visitor stops the walk by returning false, and the walk then reports false; hence the
    // negation. The search ends at the first operator found.
    return !ME_VisitPreorder(iTree, [](const ME_Node* iNode) {
        return iNode->kind != ME_KIND_optotal && iNode->kind != ME_KIND_oppartial;
    });
}

bool IsNonCommuting(const ME_Node* iTree) {
    return !ME_VisitPreorder(iTree, [](const ME_Node* iNode) {
        const int kind = iNode->kind;
        if (kind == ME_KIND_matrix || kind == ME_KIND_bra || kind == ME_KIND_ket || kind == ME_KIND_optotal ||
            kind == ME_KIND_oppartial)
            return false;
        // Characters and dummies count as non-commuting when either of these two style bits is
        // set. LeafRank repeats the same test and has to be kept in step with this one.
        return !((kind == ME_KIND_char || kind == ME_KIND_dummy) && ((iNode->charStyle >> 7) & 3) != 0);
    });
}

bool IsLetter(int iCode) {
    return (iCode >= 'a' && iCode <= 'z') || (iCode >= 'A' && iCode <= 'Z');
}

/// Rules 3 to 8 of the canonical order, for factors known to be commuting and free of derivative
/// operators.
bool PrecedesCommuting(const ME_Node* iA, const ME_Node* iB) {
    // Two powers are ordered by their bases alone, so x^5 and x^2 tie and stay in their present
    // order.
    if (IsPower(iA) && IsPower(iB))
        return ME_FactorPrecedes(Kid(iA, 0), Kid(iB, 0));
    // Asking about iB first makes two numbers tie: neither precedes the other, and the exchange
    // passes in ME_SortFactors do not swap them back and forth.
    if (Is(iB, ME_KIND_num))
        return false;
    if (Is(iA, ME_KIND_num))
        return true;
    if (iA->kind != iB->kind)
        return iA->kind < iB->kind;
    if (iA->kind == ME_KIND_char) {
        const int a = iA->charCode, b = iB->charCode;
        // Symbols go before letters whatever their codes. The two tests for kLetterE have to
        // follow, because that character is itself a letter; the rest is ordered by code, so B, a,
        // x, e is sorted.
        if (ME_IsSymbolCode(a) && IsLetter(b))
            return true;
        if (IsLetter(a) && ME_IsSymbolCode(b))
            return false;
        if (a == kLetterE)
            return false;
        if (b == kLetterE)
            return true;
        return a < b;
    }
    if (iA->count == 0 || iB->count == 0)
        return false;
    // Nodes of one kind with the same first child are told apart by the second. Otherwise the
    // first children decide, and children beyond the second are not looked at.
    if (iA->count > 1 && iB->count > 1 && ME_TreesEqual(Kid(iA, 0), Kid(iB, 0)))
        return ME_FactorPrecedes(Kid(iA, 1), Kid(iB, 1));
    return ME_FactorPrecedes(Kid(iA, 0), Kid(iB, 0));
}

/// What a factor's order depends on beyond its content.
struct SFactorFlags {
    // Finding these flags walks the whole factor, so ME_SortFactors computes them once per factor
    // and moves them along with it instead of asking again at each comparison.
    bool barrier = false; // holds a derivative operator: nothing passes it
    bool nonCommuting = false;
};

SFactorFlags FlagsOf(const ME_Node* iFactor) {
    return {ContainsDerivativeOperator(iFactor), IsNonCommuting(iFactor)};
}

bool Precedes(const ME_Node* iA, SFactorFlags iFlagsA, const ME_Node* iB, SFactorFlags iFlagsB) {
    // Nothing may cross a derivative operator in either direction, since that would change what it
    // acts on.
    if (iFlagsA.barrier || iFlagsB.barrier)
        return false;
    // A non-commuting factor does not move forward, but a commuting one may pass it. With A and B
    // non-commuting, A B x becomes x A B: the mutual order of A and B is kept.
    if (iFlagsA.nonCommuting)
        return false;
    if (iFlagsB.nonCommuting)
        return true;
    return PrecedesCommuting(iA, iB);
}

/// The rank of a leaf factor under the canonical order, when the order of such leaves is a strict weak
/// order that this rank gives; -1 for other factors.
std::int64_t LeafRank(const ME_Node* iFactor) {
    if (iFactor->count != 0)
        return -1;
    // The ranks follow PrecedesCommuting: numbers, symbols by code, letters by code, kLetterE,
    // dummies, strings. That agreement needs the kind constants of char, dummy and string to
    // ascend in this order, and character codes to stay below 1 << 20 so that the groups do not
    // overlap. Change both functions together.
    switch (iFactor->kind) {
    case ME_KIND_num:
        return 0;
    case ME_KIND_char: {
        if (((iFactor->charStyle >> 7) & 3) != 0)
            return -1;
        const int code = iFactor->charCode;
        // Has to come before the IsLetter test, which would give this character the rank of an
        // ordinary letter.
        if (code == kLetterE)
            return 3LL << 20;
        if (ME_IsSymbolCode(code))
            return (1LL << 20) + code;
        if (IsLetter(code))
            return (2LL << 20) + code;
        // A character that is neither symbol nor letter is compared by its bare code with symbols
        // and with ordinary letters alike, which a single rank cannot express. The product then
        // goes to the exchange passes.
        return -1;
    }
    case ME_KIND_dummy:
        return ((iFactor->charStyle >> 7) & 3) != 0 ? -1 : 4LL << 20;
    case ME_KIND_string:
        return 5LL << 20;
    default:
        return -1;
    }
}

// --- Sums ---

/// The key of a term for like-term collection: its factors without a leading minus and without a plain
/// first factor.
struct STermKey {
    // Both pointers lead into the child list of a live node, so a key is valid only until that
    // term or its parent's list changes.
    const ME_Node* const* begin = nullptr;
    const ME_Node* const* end = nullptr;
};

STermKey KeyOf(const ME_Node* iTerm) {
    // The terms x y, 3 x y and -(3 x y) share the key x, y. Their differing coefficients are
    // supplied by CoefficientOf.
    const ME_Node* term = IsNegation(iTerm) ? Kid(iTerm, 0) : iTerm;
    if (Is(term, ME_KIND_times) && term->count > 0) {
        const ME_Node* const* first = term->children.data();
        const ME_Node* const* end = first + term->count;
        // A product consisting of one number keeps it, so that the key does not become empty.
        if (Plain(*first) && term->count > 1)
            ++first;
        return {first, end};
    }
    // A term that is not a product is its own single factor, and its slot in the parent's child
    // list serves as a range of length one. The term must therefore have a parent, and its index
    // must be current; CollectLikeTerms leaves the sum's list untouched while it uses keys.
    return {&term->parent->children[static_cast<std::size_t>(term->index)],
            &term->parent->children[static_cast<std::size_t>(term->index)] + 1};
}

std::uint64_t KeyHash(const STermKey& iKey) {
    // Equal keys must hash alike, or CAlikeIndex would miss them. The hash therefore uses just
    // what KeysEqual compares: the length and the factors in order.
    std::uint64_t hash = static_cast<std::uint64_t>(iKey.end - iKey.begin);
    for (const ME_Node* const* factor = iKey.begin; factor != iKey.end; ++factor)
        hash = ME_HashMix(hash, ME_TreeHash(*factor));
    return hash;
}

bool KeysEqual(const STermKey& iA, const STermKey& iB) {
    if (iA.end - iA.begin != iB.end - iB.begin)
        return false;
    // Factors are compared position by position, so x y and y x are not alike here unless sorting
    // has given them the same order beforehand.
    for (std::ptrdiff_t i = 0; i < iA.end - iA.begin; ++i) {
        if (!ME_TreesEqual(iA.begin[i], iB.begin[i]))
            return false;
    }
    return true;
}

/// A node's children indexed by a hash, for finding the first later child alike with a given one: the
/// children sorted once by (hash, position), and the few whose hash changed afterwards kept aside. Alike
/// children hash alike, so a few children are simply compared in turn, without hashing.
class CAlikeIndex {
public:
    template <typename Hash>
    CAlikeIndex(const std::vector<ME_Node*>& iItems, Hash iHash) : mCount(static_cast<int>(iItems.size())) {
        if (mCount <= kCompareLimit)
            return;
        mHashes.resize(iItems.size());
        mSorted.reserve(iItems.size());
        for (std::size_t i = 0; i < iItems.size(); ++i) {
            mHashes[i] = iHash(iItems[i]);
            mSorted.emplace_back(mHashes[i], static_cast<int>(i));
        }
        // Remembers the hash under which each item stands in mSorted, which is not sorted again.
        // Comparing it with the current hash tells whether the item is still found there or has to
        // be looked up in mMoved.
        mOriginal = mHashes;
        std::sort(mSorted.begin(), mSorted.end());
    }

    /// The first position after i among those with i's hash for which the test holds, or -1. The test
    /// holds only for items of i's hash.
    template <typename Test> int FindAfter(int iIndex, Test iTest) const {
        if (mCount <= kCompareLimit) {
            for (int k = iIndex + 1; k < mCount; ++k) {
                if (iTest(k))
                    return k;
            }
            return -1;
        }
        const std::uint64_t hash = mHashes[static_cast<std::size_t>(iIndex)];
        int found = -1;
        // Entries are sorted by hash and then by position, so this search lands on the first item
        // with the hash that lies after iIndex, and the loop meets candidates in rising position.
        for (auto at = std::lower_bound(mSorted.begin(), mSorted.end(), std::make_pair(hash, iIndex + 1));
             at != mSorted.end() && at->first == hash; ++at) {
            // The entry may be out of date: an item rehashed since the sort still stands under its
            // old hash and is skipped here.
            if (mHashes[static_cast<std::size_t>(at->second)] == hash && iTest(at->second)) {
                found = at->second;
                break;
            }
        }
        // Items that acquired this hash later are kept in a separate sorted list. One of them may
        // lie before the match found above, so the search goes on until the positions reach that
        // match, and the smaller one wins.
        if (const auto moved = mMoved.find(hash); moved != mMoved.end()) {
            const std::vector<int>& entries = moved->second;
            for (auto at = std::upper_bound(entries.begin(), entries.end(), iIndex);
                 at != entries.end() && (found < 0 || *at < found); ++at) {
                if (iTest(*at)) {
                    found = *at;
                    break;
                }
            }
        }
        return found;
    }

    /// Item i's hash changed.
    void Rehash(int iIndex, std::uint64_t iHash) {
        if (mCount <= kCompareLimit)
            return;
        const auto i = static_cast<std::size_t>(iIndex);
        if (mHashes[i] == iHash)
            return;
        // An item whose current hash differs from the sorted one has an entry in mMoved, which
        // must go before the hash changes, or the item would be listed twice.
        if (mHashes[i] != mOriginal[i]) {
            std::vector<int>& old = mMoved[mHashes[i]];
            old.erase(std::lower_bound(old.begin(), old.end(), iIndex));
        }
        mHashes[i] = iHash;
        // An item that returns to its original hash needs no entry, since its place in mSorted is
        // valid again.
        if (iHash != mOriginal[i]) {
            std::vector<int>& bucket = mMoved[iHash];
            bucket.insert(std::lower_bound(bucket.begin(), bucket.end(), iIndex), iIndex);
        }
    }

    /// Whether Rehash uses the hash: callers may skip computing it when not.
    [[nodiscard]] bool Hashed() const { return mCount > kCompareLimit; }

private:
    static constexpr int kCompareLimit = 8;

    int mCount;
    std::vector<std::uint64_t> mHashes;   // current hashes
    std::vector<std::uint64_t> mOriginal; // hashes when sorted
    std::vector<std::pair<std::uint64_t, int>> mSorted;
    std::unordered_map<std::uint64_t, std::vector<int>> mMoved;
};

/// The coefficient a term gives to a like term; false when it has none to give in finite arithmetic.
double CoefficientOf(const ME_Node* iTerm) {
    if (IsNegation(iTerm)) {
        const ME_Node* inner = Kid(iTerm, 0);
        // Gives 3 for 3 x, 1 for x, -3 for -(3 x) and -1 for -x.
        return HasPlainCoefficient(inner) && inner->count > 1 ? -Val(Kid(inner, 0)) : -1.0;
    }
    return HasPlainCoefficient(iTerm) && iTerm->count > 1 ? Val(Kid(iTerm, 0)) : 1.0;
}

/// Term j receives coefficient c; false (nothing changed) when the sum would not be finite.
bool ReceiveCoefficient(ME_Node* ioTerm, double iC) {
    if (HasPlainCoefficient(ioTerm) && ioTerm->count > 1) {
        const double sum = Val(Kid(ioTerm, 0)) + iC;
        if (!std::isfinite(sum))
            return false;
        SetValue(Kid(ioTerm, 0), sum);
        return true;
    }
    if (IsNegation(ioTerm)) {
        ME_Node* inner = Kid(ioTerm, 0);
        if (HasPlainCoefficient(inner) && inner->count > 1) {
            // Under a minus the coefficient is subtracted: -(5 x) receiving 2 becomes -(3 x),
            // which is -5 x + 2 x.
            const double difference = Val(Kid(inner, 0)) - iC;
            if (!std::isfinite(difference))
                return false;
            SetValue(Kid(inner, 0), difference);
            return true;
        }
        if (!std::isfinite(1.0 - iC))
            return false;
        // A bare -x counts as -(1 x), so receiving 3 gives -((1 - 3) x), that is -(-2 x) or 2 x.
        // The caller's simplification tidies the signs.
        ME_PrependFactor(inner, ME_NewValueNumber(1.0 - iC));
        return true;
    }
    if (!std::isfinite(iC + 1.0))
        return false;
    ME_PrependFactor(ioTerm, ME_NewValueNumber(iC + 1.0));
    return true;
}

void CollectLikeTerms(ME_Node* ioSum) {
    // Works on a copy of the list while the sum keeps its own, because KeyOf needs parents and
    // indices. Each term is merged into the next like term after it, so the total ends at the
    // place of the last one: 2 x + y + 3 x becomes y + 5 x.
    std::vector<ME_Node*> terms(ioSum->children);
    const int n = static_cast<int>(terms.size());
    std::vector<char> alive(terms.size(), 1);
    int aliveCount = n;
    CAlikeIndex index(terms, [](const ME_Node* iTerm) { return KeyHash(KeyOf(iTerm)); });
    for (int i = 0; i < n - 1 && aliveCount > 1; ++i) {
        if (!alive[static_cast<std::size_t>(i)])
            continue;
        const STermKey key = KeyOf(terms[static_cast<std::size_t>(i)]);
        const int j = index.FindAfter(i, [&](int iOther) {
            return alive[static_cast<std::size_t>(iOther)] &&
                   KeysEqual(key, KeyOf(terms[static_cast<std::size_t>(iOther)]));
        });
        if (j < 0)
            continue;
        ME_Node* target = terms[static_cast<std::size_t>(j)];
        // When the coefficients would overflow, both terms stay as they are and the scan goes on
        // with the next one.
        if (!ReceiveCoefficient(target, CoefficientOf(terms[static_cast<std::size_t>(i)])))
            continue;
        // The merged term may change its key: 2 x receiving -2 becomes 0 x and then the number 0.
        // This is why its hash is renewed just below, and why KeyOf is called afresh for later
        // comparisons.
        ME_SimplifyChildrenAndNode(target);
        if (index.Hashed())
            index.Rehash(j, KeyHash(KeyOf(target)));
        alive[static_cast<std::size_t>(i)] = 0;
        --aliveCount;
    }
    if (aliveCount != n) {
        std::vector<ME_Node*> kept;
        kept.reserve(static_cast<std::size_t>(aliveCount));
        for (int i = 0; i < n; ++i) {
            if (alive[static_cast<std::size_t>(i)])
                kept.push_back(terms[static_cast<std::size_t>(i)]);
            else
                ME_FreeNode(terms[static_cast<std::size_t>(i)]);
        }
        SetChildren(ioSum, std::move(kept));
        if (ioSum->count == 1)
            Unwrap(ioSum);
    }
    // Merging can leave zeros and numbers in the middle, so the sum is simplified once more.
    // Collection is switched off for that pass, or SimplifyPlus would call this function again
    // from within itself.
    const ME_COptionScope collect(&ME_AlgebraOptions::optCollectTerms, false);
    ME_SimplifyNode(ioSum);
}

/// -(a/b) becomes (-a)/b.
void MinusIntoNumerator(ME_Node* ioTerm) {
    if (IsNegation(ioTerm) && IsFraction(Kid(ioTerm, 0))) {
        // After unwrapping, the term itself is the fraction, and the minus goes around its
        // numerator. CommonDenominatorMerge can then recognise it as a fraction.
        Unwrap(ioTerm);
        ME_WrapInMinus(Kid(ioTerm, 0));
    }
}

/// One common-denominator merge of the previous term p and this term t; gives whether it merged. The
/// merged-away term is detached from the sequence by the caller when iDropThis (t goes) or not (p goes).
bool CommonDenominatorMerge(ME_Node* ioP, ME_Node* ioT, bool& oDropThis) {
    MinusIntoNumerator(ioP);
    MinusIntoNumerator(ioT);
    if (IsFraction(ioP) && !IsFraction(ioT)) {
        ME_Node* numerator = Kid(ioP, 0);
        // a/b + t becomes (a + t b)/b. The term t now lives inside the numerator, so the caller
        // must take it off its list without freeing it.
        ME_Node* product = ME_NewBinary(ME_KIND_times, ioT, ME_CopyTree(Kid(ioP, 1)));
        ME_AddAfter(numerator, product);
        ME_SimplifyChildrenAndNode(numerator);
        oDropThis = true;
        return true;
    }
    if (IsFraction(ioP) && IsFraction(ioT)) {
        ME_Node* a = Kid(ioP, 0);
        ME_Node* b = Kid(ioP, 1);
        ME_Node* c = Kid(ioT, 0);
        ME_Node* d = Kid(ioT, 1);
        // The numerator is detached in both branches below, so that freeing ioT does not take it
        // along. With equal denominators the leftover d is freed with ioT.
        ME_RemoveChild(ioT, 0);
        if (ME_TreesEqual(b, d)) {
            ME_AddAfter(a, c);
            ME_SimplifyNode(a);
        } else {
            ME_RemoveChild(ioT, 0);
            ME_AppendFactor(a, d);
            // a/b + c/d becomes (a d + c b)/(b d). The copy of b has to be made before the next
            // line extends b by d.
            ME_AddAfter(a, ME_NewBinary(ME_KIND_times, c, ME_CopyTree(b)));
            ME_AppendFactor(b, ME_CopyTree(d));
            ME_SimplifyTwoLevels(ioP);
        }
        ME_FreeNode(ioT);
        oDropThis = true;
        return true;
    }
    if (!IsFraction(ioP) && IsFraction(ioT)) {
        ME_Node* numerator = Kid(ioT, 0);
        // p + c/d becomes (p d + c)/d, with p placed first to keep the order of terms. Here p is
        // absorbed and t survives, which the false below reports.
        ME_AddBefore(numerator, ME_NewBinary(ME_KIND_times, ioP, ME_CopyTree(Kid(ioT, 1))));
        ME_SimplifyChildrenAndNode(numerator);
        oDropThis = false;
        return true;
    }
    return false;
}

/// The terms of a scan not yet examined: taken from the front, put back at either end, in one array with
/// room before the front (a deque would allocate at every scan, and scans run at every node).
class CRestOfScan {
public:
    template <typename Iterator> void assign(Iterator iBegin, Iterator iEnd) {
        mItems.assign(iBegin, iEnd);
        mFront = 0;
    }
    [[nodiscard]] bool empty() const { return mFront == mItems.size(); }
    [[nodiscard]] std::size_t size() const { return mItems.size() - mFront; }
    [[nodiscard]] ME_Node* front() const { return mItems[mFront]; }
    [[nodiscard]] ME_Node* back() const { return mItems.back(); }
    [[nodiscard]] std::vector<ME_Node*>::const_iterator begin() const {
        return mItems.begin() + static_cast<std::ptrdiff_t>(mFront);
    }
    [[nodiscard]] std::vector<ME_Node*>::const_iterator end() const { return mItems.end(); }
    void pop_front() { ++mFront; }
    void pop_back() { mItems.pop_back(); }
    void push_back(ME_Node* iItem) { mItems.push_back(iItem); }
    void push_front(ME_Node* iItem) {
        if (mFront == 0) {
            // Making room for at least as many items as are present keeps repeated insertions at
            // the front cheap on average. The null slots lie before mFront and are not read.
            const std::size_t room = std::max<std::size_t>(8, size());
            mItems.insert(mItems.begin(), room, nullptr);
            mFront = room;
        }
        mItems[--mFront] = iItem;
    }
    void clear() {
        mItems.clear();
        mFront = 0;
    }

private:
    std::vector<ME_Node*> mItems;
    std::size_t mFront = 0;
};

/// A node whose term sequence is being scanned: terms examined and kept, then the rest in order.
struct SScan {
    std::vector<ME_Node*> kept;
    CRestOfScan rest;

    // The number of children the node would have if the scan were written back now.
    [[nodiscard]] std::size_t Total() const { return kept.size() + rest.size(); }

    void WriteBack(ME_Node* ioNode) {
        std::vector<ME_Node*> children = std::move(kept);
        children.insert(children.end(), rest.begin(), rest.end());
        rest.clear();
        SetChildren(ioNode, std::move(children));
    }

    /// Replaces the front of the rest by its children, whose node is freed.
    void SpliceFront() {
        ME_Node* node = rest.front();
        rest.pop_front();
        // Pushed in reverse so that the children appear in their original order: for b + c, first
        // c and then b goes to the front.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            rest.push_front(*child);
        // Emptied before the node is freed, because its children now belong to the scan.
        node->children.clear();
        node->count = 0;
        ME_FreeNode(node);
    }
};

SScan StartScan(ME_Node* ioNode) {
    SScan scan;
    scan.rest.assign(ioNode->children.begin(), ioNode->children.end());
    // During a scan the node has no children and the scan owns them. Each way out has to go
    // through WriteBack, directly or by CollapseIfSingle, and so does any call that reads the
    // node's children.
    ioNode->children.clear();
    ioNode->count = 0;
    return scan;
}

/// After a deletion: a scan left with one item makes the node that item; gives whether it did.
bool CollapseIfSingle(ME_Node* ioNode, SScan& ioScan) {
    if (ioScan.Total() != 1)
        return false;
    ioScan.WriteBack(ioNode);
    Unwrap(ioNode);
    return true;
}

// Passes over the terms flatten nested sums, carry numbers and number fractions to the end and
// combine them there, repeating while a pass asks for it. Then a final zero is dropped and like
// terms are collected. With 2 + x + 3 the 2 is added into the last term, giving x + 5.
void SimplifyPlus(ME_Node* ioNode) {
    const ME_AlgebraOptions& options = ME_Options();
    for (;;) {
        if (ioNode->count == 1) {
            Unwrap(ioNode);
            return;
        }
        SScan scan = StartScan(ioNode);
        bool again = false;
        while (!scan.rest.empty() && !again) {
            ME_Node* term = scan.rest.front();
            const bool isLast = scan.rest.size() == 1;
            if (Is(term, ME_KIND_plus) && term->count > 0 &&
                scan.Total() - 1 + static_cast<std::size_t>(term->count) <= ME_kMaxChildren) {
                scan.SpliceFront();
                continue;
            }
            if (Plain(term) && !isLast) {
                ME_Node* last = scan.rest.back();
                // The number moves to the end, where later numbers meet it. It is not moved twice
                // in a pass, because once there it is either the last term or finds a plain number
                // as last.
                if (!Plain(last)) {
                    scan.rest.pop_front();
                    scan.rest.push_back(term);
                    continue;
                }
                const double sum = Val(last) + Val(term);
                if (std::isfinite(sum)) {
                    SetValue(last, sum);
                    scan.rest.pop_front();
                    ME_FreeNode(term);
                    if (CollapseIfSingle(ioNode, scan))
                        return;
                    continue;
                }
            } else if (IsNumberFraction(term) && !isLast) {
                ME_Node* last = scan.rest.back();
                const double a = Val(Kid(term, 0)), b = Val(Kid(term, 1));
                if (Plain(last)) {
                    // 1/2 with a last term 3 gives the numerator 1 + 3 * 2 = 7, so the fraction
                    // becomes 7/2 and the 3 goes.
                    const double numerator = a + Val(last) * b;
                    if (std::isfinite(numerator)) {
                        SetValue(Kid(term, 0), numerator);
                        scan.rest.pop_back();
                        ME_FreeNode(last);
                        again = true;
                        if (CollapseIfSingle(ioNode, scan)) {
                            ME_SimplifyNode(ioNode);
                            return;
                        }
                        break;
                    }
                } else if (IsNumberFraction(last)) {
                    const double c = Val(Kid(last, 0)), d = Val(Kid(last, 1));
                    const double g = WholeGcd(b, d);
                    // Both denominators are zero, so there is no divisor to work with; the terms
                    // are put back unchanged.
                    if (g == 0.0) {
                        scan.WriteBack(ioNode);
                        return;
                    }
                    // For a/b = 1/4 and c/d = 1/6 the divisor is 2: the numerator is 1 * 4 / 2 + 1
                    // * 6 / 2 = 5 and the denominator 6 * 4 / 2 = 12, giving 5/12.
                    const double numerator = c * b / g + a * d / g;
                    const double denominator = d * b / g;
                    if (std::isfinite(numerator) && std::isfinite(denominator)) {
                        SetValue(Kid(last, 0), numerator);
                        SetValue(Kid(last, 1), denominator);
                        scan.rest.pop_front();
                        ME_FreeNode(term);
                        again = true;
                        if (CollapseIfSingle(ioNode, scan)) {
                            // The node has become the combined fraction, which is not reduced yet:
                            // 1/6 + 1/6 arrives here as 2/6.
                            ME_SimplifyNode(ioNode);
                            return;
                        }
                        break;
                    }
                } else {
                    scan.rest.pop_front();
                    scan.rest.push_back(term);
                    again = true;
                    break;
                }
            } else if (options.optCommonDenominator && !scan.kept.empty()) {
                bool dropThis = true;
                // One merge ends the call, so the remaining terms are written back as they are,
                // and the zero test and the collection of like terms are not reached.
                if (CommonDenominatorMerge(scan.kept.back(), term, dropThis)) {
                    if (dropThis)
                        scan.rest.pop_front();
                    else
                        scan.kept.pop_back();
                    if (CollapseIfSingle(ioNode, scan))
                        return;
                    scan.WriteBack(ioNode);
                    return;
                }
            }
            scan.kept.push_back(term);
            scan.rest.pop_front();
        }
        scan.WriteBack(ioNode);
        if (!again)
            break;
    }
    // Numbers were carried to the end, so the last term is the one to test. The deletion can turn
    // a two-term sum into its remaining term, which is why the next condition asks for the kind
    // again.
    if (ioNode->count >= 2 && PlainEquals(ioNode->children.back(), 0.0))
        ME_DeleteChild(ioNode, ioNode->count - 1);
    if (options.optCollectTerms && Is(ioNode, ME_KIND_plus) && ioNode->count >= 2)
        CollectLikeTerms(ioNode);
}

// --- Products ---

bool ExpansionFits(const ME_Node* iProduct, const ME_Node* iSum) {
    // A single expansion yields one term for each term of this sum. Otherwise the other sums in
    // the product are going to be multiplied out as well, so their sizes are multiplied: (a + b)(c
    // + d + e) counts as 6.
    if (ME_Options().optExpandOnce)
        return iSum->count <= ME_kMaxExpandedTerms;
    double terms = 1.0;
    for (const ME_Node* factor : iProduct->children) {
        if (Is(factor, ME_KIND_plus)) {
            terms *= factor->count;
            if (terms > ME_kMaxExpandedTerms)
                return false;
        }
    }
    return true;
}

/// The product is multiplied out over its factor at position i, a sum.
void ExpandOver(ME_Node* ioProduct, int iAt) {
    const ME_Node* sum = Kid(ioProduct, iAt);
    ME_Node* expanded = ME_NewNode(ME_KIND_plus, 0);
    expanded->functionId = ioProduct->functionId;
    expanded->font = ioProduct->font;
    for (const ME_Node* term : sum->children) {
        ME_Node* product = ME_NewNode(ME_KIND_times, 0);
        // Each new product repeats the factors in order with one term in place of the sum: x (a +
        // b) y gives x a y + x b y. Everything is copied, so the old product can be replaced as a
        // whole.
        for (int k = 0; k < ioProduct->count; ++k)
            product->children.push_back(ME_CopyTree(k == iAt ? term : Kid(ioProduct, k)));
        ME_Renumber(product, 0);
        expanded->children.push_back(product);
    }
    ME_Renumber(expanded, 0);
    ME_ReplaceNode(expanded, ioProduct);
    // The new products may hold further sums, which this call expands in turn as long as optExpand
    // is still on.
    ME_SimplifyTree(ioProduct);
}

void CollectEqualFactors(ME_Node* ioProduct) {
    std::vector<ME_Node*> factors(ioProduct->children);
    const int n = static_cast<int>(factors.size());
    std::vector<char> alive(factors.size(), 1);
    int aliveCount = n;
    int lastAlive = n - 1;
    CAlikeIndex index(factors, [](ME_Node* iFactor) { return ME_TreeHash(Base(iFactor)); });
    const auto kill = [&](int iIndex) {
        alive[static_cast<std::size_t>(iIndex)] = 0;
        --aliveCount;
        // Keeps lastAlive on the last remaining factor, beyond which there is nothing to pair
        // with; the main loop ends there.
        while (lastAlive >= 0 && !alive[static_cast<std::size_t>(lastAlive)])
            --lastAlive;
    };
    int i = 0;
    while (i < lastAlive && aliveCount > 1) {
        if (!alive[static_cast<std::size_t>(i)]) {
            ++i;
            continue;
        }
        ME_Node* fi = factors[static_cast<std::size_t>(i)];
        ME_Node* base = Base(fi);
        int j = -1;
        // A non-commuting factor may combine only with its next remaining neighbour: A A B becomes
        // A^2 B, but A B A has to stay. Commuting factors may combine over any distance.
        if (IsNonCommuting(fi)) {
            int next = i + 1;
            while (next < n && !alive[static_cast<std::size_t>(next)])
                ++next;
            if (next < n && ME_TreesEqual(base, Base(factors[static_cast<std::size_t>(next)])))
                j = next;
        } else {
            j = index.FindAfter(i, [&](int iOther) {
                return alive[static_cast<std::size_t>(iOther)] &&
                       ME_TreesEqual(base, Base(factors[static_cast<std::size_t>(iOther)]));
            });
        }
        if (j < 0) {
            ++i;
            continue;
        }
        ME_Node* fj = factors[static_cast<std::size_t>(j)];
        int survivor = j;
        if (IsPower(fi) && IsPower(fj)) {
            ME_Node* ei = Kid(fi, 1);
            ME_Node* ej = Kid(fj, 1);
            if (Plain(ei) && Plain(ej) && std::isfinite(Val(ei) + Val(ej))) {
                // x^2 and x^3 become x^5 at the later place. Other exponents are joined into a sum
                // in factor order, and the emptied power is freed with the other dead factors at
                // the end.
                SetValue(ej, Val(ej) + Val(ei));
            } else {
                ME_RemoveChild(fi, 1);
                ME_AddBefore(ej, ei);
            }
            kill(i);
        } else if (IsPower(fi)) {
            AddToExponent(Kid(fi, 1), 1.0);
            kill(j);
            survivor = i;
        } else if (IsPower(fj)) {
            AddToExponent(Kid(fj, 1), 1.0);
            kill(i);
        } else {
            ME_RaiseTo(fi, ME_NewValueNumber(2.0));
            kill(j);
            survivor = i;
        }
        ME_Node* kept = factors[static_cast<std::size_t>(survivor)];
        // Simplification can alter the base, for instance when the exponent falls to zero and the
        // power becomes 1, so the index gets the new hash.
        ME_SimplifyChildrenAndNode(kept);
        if (index.Hashed())
            index.Rehash(survivor, ME_TreeHash(Base(kept)));
        // When factor i itself survived, it is examined again, so x x x goes to x^2 x and then to
        // x^3. When it was merged into a later factor, the scan moves on.
        if (survivor != i)
            ++i;
    }
    if (aliveCount != n) {
        std::vector<ME_Node*> kept;
        for (int k = 0; k < n; ++k) {
            if (alive[static_cast<std::size_t>(k)])
                kept.push_back(factors[static_cast<std::size_t>(k)]);
            else
                ME_FreeNode(factors[static_cast<std::size_t>(k)]);
        }
        SetChildren(ioProduct, std::move(kept));
        if (ioProduct->count == 1)
            Unwrap(ioProduct);
    }
}

void SimplifyTimes(ME_Node* ioNode) {
    const ME_AlgebraOptions& options = ME_Options();
    ME_Node* node = ioNode;
    for (;;) {
        if (node->count == 1) {
            Unwrap(node);
            return;
        }
        SScan scan = StartScan(node);
        bool again = false;
        while (!scan.rest.empty()) {
            ME_Node* factor = scan.rest.front();
            if (Is(factor, ME_KIND_times) && factor->count > 0 &&
                scan.Total() - 1 + static_cast<std::size_t>(factor->count) <= ME_kMaxChildren) {
                scan.SpliceFront();
                continue;
            }
            if (IsNegation(factor)) {
                // The factor loses its sign in place, and the minus goes around the whole product:
                // x (-y) becomes -(x y). Since ioNode is then the minus, the work continues on its
                // child.
                Unwrap(factor);
                scan.WriteBack(node);
                ME_WrapInMinus(node);
                node = Kid(node, 0);
                again = true;
                break;
            }
            if (Plain(factor) && !scan.kept.empty()) {
                ME_Node* first = scan.kept.front();
                // Numbers gather in one coefficient at the front: x 2 3 becomes 2 x 3 and then 6
                // x. If the product would overflow, the number stays as a separate factor.
                if (!Plain(first)) {
                    scan.rest.pop_front();
                    scan.kept.insert(scan.kept.begin(), factor);
                    continue;
                }
                const double product = Val(first) * Val(factor);
                if (std::isfinite(product)) {
                    SetValue(first, product);
                    scan.rest.pop_front();
                    ME_FreeNode(factor);
                    if (CollapseIfSingle(node, scan))
                        return;
                    continue;
                }
            } else if (Is(factor, ME_KIND_plus) && options.optExpand) {
                const int at = static_cast<int>(scan.kept.size());
                // The factors must be back in the node, because ExpansionFits and ExpandOver read
                // its child list.
                scan.WriteBack(node);
                if (ExpansionFits(node, factor)) {
                    // Switched off before expanding, since ExpandOver simplifies its result and
                    // would otherwise expand the remaining sums too.
                    if (options.optExpandOnce)
                        ME_Options().optExpand = false;
                    ExpandOver(node, at);
                    return;
                }
                // The expansion is too large, so the scan resumes just behind the sum, with the
                // factors up to and including it counted as examined.
                scan = StartScan(node);
                for (int k = 0; k <= at; ++k) {
                    scan.kept.push_back(scan.rest.front());
                    scan.rest.pop_front();
                }
                continue;
            } else if (!options.optKeepProductFractions && !scan.kept.empty()) {
                ME_Node* previous = scan.kept.back();
                if (IsFraction(previous) && IsFraction(factor)) {
                    ME_Node* c = Kid(factor, 0);
                    ME_Node* d = Kid(factor, 1);
                    // Emptied before freeing, because numerator and denominator live on in the
                    // previous fraction: (a/b)(c/d) becomes (a c)/(b d).
                    factor->children.clear();
                    factor->count = 0;
                    ME_FreeNode(factor);
                    scan.rest.pop_front();
                    c->parent = nullptr;
                    d->parent = nullptr;
                    ME_AppendFactor(Kid(previous, 0), c);
                    ME_AppendFactor(Kid(previous, 1), d);
                } else if (IsFraction(previous)) {
                    scan.rest.pop_front();
                    factor->parent = nullptr;
                    ME_AppendFactor(Kid(previous, 0), factor);
                } else if (IsFraction(factor)) {
                    // The factor before the fraction moves into its numerator, in front so that
                    // the order of factors is kept. The fraction is still first in the rest and so
                    // takes over the place.
                    scan.kept.pop_back();
                    previous->parent = nullptr;
                    ME_PrependFactor(Kid(factor, 0), previous);
                    previous = factor;
                } else {
                    scan.kept.push_back(factor);
                    scan.rest.pop_front();
                    continue;
                }
                ME_SimplifyChildrenAndNode(previous);
                if (CollapseIfSingle(node, scan))
                    return;
                scan.WriteBack(node);
                again = true;
                break;
            }
            scan.kept.push_back(factor);
            scan.rest.pop_front();
        }
        if (!again) {
            scan.WriteBack(node);
            break;
        }
    }
    if (!Is(node, ME_KIND_times) || node->count < 1)
        return;
    ME_Node* first = Kid(node, 0);
    // The numbers were gathered at the front, so the first factor is enough to find a coefficient
    // 1 or 0.
    if (PlainEquals(first, 1.0) && node->count >= 2) {
        ME_DeleteChild(node, 0);
        if (!Is(node, ME_KIND_times))
            return;
    } else if (PlainEquals(first, 0.0)) {
        BecomeNumber(node, 0.0);
        return;
    }
    // Sorting comes before collecting, because non-commuting factors are combined only when they
    // are neighbours, and commuting ones between them have to be moved away first.
    if (options.optSortFactors)
        ME_SortFactors(node);
    if (options.optCollectFactors && node->count >= 2)
        CollectEqualFactors(node);
}

// --- Powers ---

double RepeatedSquaring(double iBase, double iExponent) {
    double result = 1.0;
    double base = iBase;
    auto n = static_cast<std::int64_t>(iExponent);
    // The value result * base^n stays the same in each step. For 3^5: result 3 with n 4, base 9
    // with n 2, base 81 with n 1, result 243 with n 0. The exponent must be whole and not
    // negative; overflow shows as a non-finite result, which the caller tests.
    while (n > 0) {
        if (n % 2 == 0) {
            base *= base;
            n /= 2;
        } else {
            result *= base;
            --n;
        }
    }
    return result;
}

std::int64_t Binomial(int iN, int iK) {
    const int k = std::min(iK, iN - iK);
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) {
        // After step i, c is itself a binomial coefficient, so the division leaves no remainder.
        // For 5 over 2: 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10. The caller's limit on exponents keeps
        // the products within 64 bits.
        c = c * (iN - k + i);
        c /= i;
    }
    return c;
}

void ExpandBinomial(ME_Node* ioPower, int iN) {
    ME_Node* sum = Kid(ioPower, 0);
    // The sum is split into its first term a and the rest r, and (a + r)^n is written out by the
    // binomial formula. With three or more terms r is still a sum, and its powers are expanded
    // when they are simplified in turn.
    ME_Node* a = Kid(sum, 0);
    ME_RemoveChild(sum, 0);
    ME_Node* r = sum;
    ME_RemoveChild(ioPower, 0);
    if (r->count == 1) {
        ME_Node* only = Kid(r, 0);
        ME_RemoveChild(r, 0);
        ME_FreeNode(r);
        r = only;
    } else {
        ME_SimplifyNode(r);
    }
    ME_Node* expanded = ME_NewNode(ME_KIND_plus, 0);
    for (int k = 0; k <= iN; ++k) {
        ME_Node* aPower = ME_NewBinary(ME_KIND_power, ME_CopyTree(a), ME_NewValueNumber(iN - k));
        ME_Node* rPower = ME_NewBinary(ME_KIND_power, ME_CopyTree(r), ME_NewValueNumber(k));
        // The outer terms are bare powers, without a coefficient or a factor to the power 0; the
        // power not needed has to be freed, as nothing else holds it.
        if (k == 0) {
            ME_FreeNode(rPower);
            expanded->children.push_back(aPower);
        } else if (k == iN) {
            ME_FreeNode(aPower);
            expanded->children.push_back(rPower);
        } else {
            expanded->children.push_back(ME_NewTernary(
                ME_KIND_times, ME_NewValueNumber(static_cast<double>(Binomial(iN, k))), aPower, rPower));
        }
    }
    ME_Renumber(expanded, 0);
    ME_FreeNode(a);
    ME_FreeNode(r);
    ME_ReplaceNode(expanded, ioPower);
    // The middle terms are products of fresh powers, so their factors come first: 2 x^1 y^1
    // becomes 2 x y. Positions stay valid in the loop, since simplifying a term changes nothing
    // outside it.
    for (int k = 0; k <= iN; ++k) {
        ME_Node* term = Kid(ioPower, k);
        if (k == 0 || k == iN)
            ME_SimplifyNode(term);
        else
            ME_SimplifyChildrenAndNode(term);
    }
}

void SimplifyPower(ME_Node* ioNode) {
    if (ioNode->count != 2)
        return;
    ME_Node* x = Kid(ioNode, 0);
    ME_Node* y = Kid(ioNode, 1);
    if (Plain(y)) {
        const double e = Val(y);
        if (e == 1.0) {
            BecomeChild(ioNode, 0);
            return;
        }
        if (e == 0.0) {
            BecomeNumber(ioNode, 1.0);
            return;
        }
        if (e > 0.0 && IsWhole(e) && Plain(x)) {
            const double value = RepeatedSquaring(Val(x), e);
            // 2^10 becomes 1024; a power too large for a finite number stays symbolic and falls
            // through to the rules below.
            if (std::isfinite(value)) {
                BecomeNumber(ioNode, value);
                return;
            }
        }
        if (ME_Options().optExpand && Is(x, ME_KIND_plus) && x->count >= 2 && IsWhole(e) && e > 1.0 &&
            e < 24.0 && ExpandedTermCount(x->count, static_cast<int>(e)) <= ME_kMaxExpandedTerms) {
            ExpandBinomial(ioNode, static_cast<int>(e));
            ME_SimplifyNode(ioNode);
            return;
        }
        if (Is(x, ME_KIND_char) && x->charCode == kIota && IsWhole(e)) {
            // The second remainder brings negative exponents into 0 to 3: -1 gives 3, so the power
            // becomes minus the base, and -2 gives 2, so it becomes -1.
            const auto turn = ((static_cast<std::int64_t>(e) % 4) + 4) % 4;
            if (turn == 0) {
                BecomeNumber(ioNode, 1.0);
            } else if (turn == 2) {
                BecomeNumber(ioNode, -1.0);
            } else {
                BecomeChild(ioNode, 0);
                if (turn == 3)
                    ME_WrapInMinus(ioNode);
            }
            return;
        }
    }
    if (Is(x, ME_KIND_times) && x->count > 0) {
        // The exponent is detached before the base replaces the node, or it would be freed with
        // it. It goes to the first factor and copies go to the others: (a b)^y becomes a^y b^y.
        ME_RemoveChild(ioNode, 1);
        for (int k = 0; k < x->count; ++k)
            ME_RaiseTo(Kid(x, k), k == 0 ? y : ME_CopyTree(y));
        BecomeChild(ioNode, 0);
        ME_SimplifyChildrenAndNode(ioNode);
        return;
    }
    if (IsFraction(x)) {
        ME_RemoveChild(ioNode, 1);
        ME_RaiseTo(Kid(x, 0), y);
        ME_RaiseTo(Kid(x, 1), ME_CopyTree(y));
        BecomeChild(ioNode, 0);
        ME_SimplifyChildrenAndNode(ioNode);
        return;
    }
    if (IsPower(x)) {
        ME_RemoveChild(ioNode, 1);
        // (u^m)^y becomes u^(m y), with the outer exponent behind the inner one.
        ME_AppendFactor(Kid(x, 1), y);
        BecomeChild(ioNode, 0);
        ME_SimplifyChildrenAndNode(ioNode);
        return;
    }
    // (-u)^y = (-1)^y u^y and x^y = (-1)^y |x|^y hold for whole exponents only; for others the real
    // powers of -1 are undefined.
    const bool wholeExponent = Plain(y) && IsWhole(Val(y));
    if (IsNegation(x) && wholeExponent) {
        Unwrap(x);
        ME_PrependFactor(ioNode, ME_NewBinary(ME_KIND_power, ME_NewValueNumber(-1.0), ME_CopyTree(y)));
        ME_SimplifyChildrenAndNode(ioNode);
        return;
    }
    if (Plain(x) && (Val(x) == 1.0 || Val(x) == 0.0)) {
        BecomeChild(ioNode, 0);
        return;
    }
    // Reached when direct evaluation was not possible, as for a negative exponent: (-2)^(-3)
    // becomes (-1)^(-3) 2^(-3). The base -1 is excluded, as splitting it would only produce the
    // same power again.
    if (Plain(x) && Val(x) < -1.0 && wholeExponent) {
        SetValue(x, -Val(x));
        ME_PrependFactor(ioNode, ME_NewBinary(ME_KIND_power, ME_NewValueNumber(-1.0), ME_CopyTree(y)));
    }
}

// --- Fractions ---

/// Takes a sign out of numerator or denominator; gives whether one was found.
bool TakeSignOut(ME_Node* iA, ME_Node* iB) {
    // Only one sign is taken per call. For (-a)/(-b) SimplifyOver wraps the fraction in a minus
    // and simplifies again, which finds the second sign, and SimplifyMinus then removes the double
    // minus.
    if (IsNegation(iA)) {
        Unwrap(iA);
        return true;
    }
    if (IsNegation(iB)) {
        Unwrap(iB);
        return true;
    }
    for (ME_Node* side : {iA, iB}) {
        if (Plain(side) && Val(side) < 0.0) {
            SetValue(side, -Val(side));
            return true;
        }
    }
    for (ME_Node* side : {iA, iB}) {
        if (HasPlainCoefficient(side) && Val(Kid(side, 0)) < 0.0) {
            SetValue(Kid(side, 0), -Val(Kid(side, 0)));
            return true;
        }
    }
    return false;
}

/// Factor i of a side (the side itself when it is not a product).
ME_Node* FactorOf(ME_Node* iSide, int iIndex) {
    return Is(iSide, ME_KIND_times) ? Kid(iSide, iIndex) : iSide;
}

int FactorCount(const ME_Node* iSide) {
    return Is(iSide, ME_KIND_times) ? iSide->count : 1;
}

void CancelCommonFactors(ME_Node* ioNode) {
    int position = 0;
    // Each match removes a factor or lowers an exponent; the bound guards against exponents that
    // never settle.
    for (int guard = 0; guard < 100000; ++guard) {
        if (!IsFraction(ioNode))
            return;
        ME_Node* numerator = Kid(ioNode, 0);
        ME_Node* denominator = Kid(ioNode, 1);
        if (position >= FactorCount(numerator))
            return;
        // The position advances only when a factor finds no partner. After a match the lists have
        // shifted or the exponent has changed, so the same position is examined again with freshly
        // read children.
        ME_Node* f = FactorOf(numerator, position);
        int at = -1;
        for (int k = 0; k < FactorCount(denominator); ++k) {
            if (ME_TreesEqual(Base(f), Base(FactorOf(denominator, k)))) {
                at = k;
                break;
            }
        }
        if (at < 0) {
            ++position;
            continue;
        }
        ME_Node* g = FactorOf(denominator, at);
        const bool numeratorProduct = Is(numerator, ME_KIND_times);
        const bool denominatorProduct = Is(denominator, ME_KIND_times);
        const auto deleteG = [&]() -> bool {
            if (denominatorProduct) {
                ME_DeleteChild(denominator, at);
                return false;
            }
            // The denominator was g alone, so the fraction becomes its numerator. The returned
            // true tells the caller to stop, because the pointers into the fraction are no longer
            // valid.
            BecomeChild(ioNode, 0);
            return true;
        };
        bool done = false;
        if (IsPower(f) && IsPower(g)) {
            ME_Node* ef = Kid(f, 1);
            ME_Node* eg = Kid(g, 1);
            if (Plain(ef) && Plain(eg) && std::isfinite(Val(ef) - Val(eg))) {
                // x^5 / x^3 leaves x^2 in the numerator. Exponents that are not plain are joined
                // instead, so x^n / x^m becomes x^(-m + n).
                SetValue(ef, Val(ef) - Val(eg));
            } else {
                ME_RemoveChild(g, 1);
                ME_WrapInMinus(eg);
                ME_AddBefore(ef, eg);
            }
            ME_SimplifyChildrenAndNode(f);
            done = deleteG();
        } else if (IsPower(f)) {
            AddToExponent(Kid(f, 1), -1.0);
            ME_SimplifyChildrenAndNode(f);
            done = deleteG();
        } else if (IsPower(g)) {
            // x / x^3 leaves x^2 in the denominator, and the numerator factor is deleted or
            // becomes 1 when it cannot simply be removed.
            AddToExponent(Kid(g, 1), -1.0);
            ME_SimplifyChildrenAndNode(g);
            if (numeratorProduct && denominatorProduct)
                ME_DeleteChild(numerator, position);
            else
                BecomeNumber(f, 1.0);
        } else if (!numeratorProduct && !denominatorProduct) {
            BecomeNumber(ioNode, 1.0);
            return;
        } else if (!denominatorProduct) {
            BecomeNumber(f, 1.0);
            done = deleteG();
        } else {
            if (numeratorProduct)
                ME_DeleteChild(numerator, position);
            else
                BecomeNumber(f, 1.0);
            ME_DeleteChild(denominator, at);
        }
        if (done)
            return;
        if (Is(numerator, ME_KIND_times))
            ME_SimplifyNode(numerator);
        if (Is(denominator, ME_KIND_times))
            ME_SimplifyNode(denominator);
        if (IsFraction(ioNode) && PlainEquals(Kid(ioNode, 1), 1.0)) {
            BecomeChild(ioNode, 0);
            return;
        }
    }
}

void SimplifyOver(ME_Node* ioNode) {
    for (;;) {
        if (!IsFraction(ioNode))
            return;
        ME_Node* a = Kid(ioNode, 0);
        ME_Node* b = Kid(ioNode, 1);
        if (TakeSignOut(a, b)) {
            ME_WrapInMinus(ioNode);
            ME_SimplifyChildrenAndNode(ioNode);
            return;
        }
        // The coefficient is the side itself or the leading number of a product. For 6 x / 4 the
        // divisor is 2, giving 3 x / 2; a product whose coefficient fell to 1 drops it when
        // simplified below.
        ME_Node* coefficientA = Plain(a) ? a : HasPlainCoefficient(a) ? Kid(a, 0) : nullptr;
        ME_Node* coefficientB = Plain(b) ? b : HasPlainCoefficient(b) ? Kid(b, 0) : nullptr;
        if (coefficientA && coefficientB) {
            const double g = WholeGcd(Val(coefficientA), Val(coefficientB));
            if (g != 0.0 && g != 1.0) {
                SetValue(coefficientA, Val(coefficientA) / g);
                SetValue(coefficientB, Val(coefficientB) / g);
                if (a != coefficientA)
                    ME_SimplifyNode(a);
                if (b != coefficientB)
                    ME_SimplifyNode(b);
                // Read again, since the simplification above may have changed what stands on
                // either side.
                a = Kid(ioNode, 0);
                b = Kid(ioNode, 1);
            }
        }
        // (p/q)/(r/s) becomes (p s)/(q r). Each inner fraction loses its denominator and is
        // unwrapped to its numerator, then the detached parts change sides. The loop starts over
        // because new signs, coefficients or fractions may have surfaced.
        if (IsFraction(a) && IsFraction(b)) {
            ME_Node* s = Kid(b, 1);
            ME_Node* q = Kid(a, 1);
            ME_RemoveChild(b, 1);
            ME_RemoveChild(a, 1);
            Unwrap(a);
            Unwrap(b);
            ME_AppendFactor(a, s);
            ME_PrependFactor(b, q);
            ME_SimplifyNode(a);
            ME_SimplifyNode(b);
            continue;
        }
        if (IsFraction(a)) {
            ME_Node* q = Kid(a, 1);
            ME_RemoveChild(a, 1);
            Unwrap(a);
            ME_PrependFactor(b, q);
            ME_SimplifyNode(b);
            continue;
        }
        if (IsFraction(b)) {
            ME_Node* s = Kid(b, 1);
            ME_RemoveChild(b, 1);
            Unwrap(b);
            ME_AppendFactor(a, s);
            ME_SimplifyNode(a);
            continue;
        }
        if (PlainEquals(a, 0.0)) {
            BecomeNumber(ioNode, 0.0);
            return;
        }
        if (PlainEquals(b, 1.0)) {
            BecomeChild(ioNode, 0);
            return;
        }
        if (ME_Options().optCollectFactors)
            CancelCommonFactors(ioNode);
        return;
    }
}

// --- Other kinds ---

void SimplifySqrt(ME_Node* ioNode) {
    if (ioNode->count == 1) {
        ME_Node* v = Kid(ioNode, 0);
        if (Plain(v) && IsWhole(Val(v)) && Val(v) >= 0.0) {
            const double s = std::sqrt(Val(v));
            // Only exact squares are evaluated: 49 becomes 7, while 50 goes on as a power.
            if (s == std::trunc(s) && s * s == Val(v)) {
                BecomeNumber(ioNode, s);
                return;
            }
        }
        // Other roots become powers with exponent 1/2, so that the rules for powers and factors
        // apply to them. NormaliseSignsAt turns such powers back into roots at the end.
        ioNode->kind = ME_KIND_power;
        ME_InsertChild(ioNode, 1, ME_NewBinary(ME_KIND_over, ME_NewValueNumber(1.0), ME_NewValueNumber(2.0)));
        ME_SimplifyNode(ioNode);
        return;
    }
    if (ioNode->count != 2)
        return;
    ME_Node* a = Kid(ioNode, 0);
    ME_Node* n = Kid(ioNode, 1);
    if (Plain(a) && Plain(n) && Val(n) != 0.0) {
        const double r = std::pow(Val(a), 1.0 / Val(n));
        // The rounded root is raised to n again as a check: the cube root of 8 gives 2 and 2^3 =
        // 8, so it is evaluated; for 9 the root also rounds to 2, 8 differs from 9, and it stays
        // symbolic.
        if (IsWhole(Val(a)) && IsWhole(Val(n)) && std::isfinite(r) &&
            std::trunc(std::pow(std::nearbyint(r), std::nearbyint(Val(n)))) == std::trunc(Val(a))) {
            BecomeNumber(ioNode, r);
            return;
        }
    }
    ME_RemoveChild(ioNode, 1);
    ioNode->kind = ME_KIND_power;
    ME_InsertChild(ioNode, 1, ME_NewBinary(ME_KIND_over, ME_NewValueNumber(1.0), n));
    ME_SimplifyNode(ioNode);
}

void SimplifyMinus(ME_Node* ioNode) {
    if (ioNode->count != 1)
        return;
    ME_Node* u = Kid(ioNode, 0);
    if (Plain(u)) {
        // Zero is handled apart to avoid a negative zero.
        BecomeNumber(ioNode, Val(u) == 0.0 ? 0.0 : -Val(u));
        return;
    }
    if (Is(u, ME_KIND_plus)) {
        // -(a + b) becomes (-a) + (-b): the minus is dropped first, then each term gets its own,
        // so the terms can combine with those of a surrounding sum.
        Unwrap(ioNode);
        for (int k = 0; k < ioNode->count; ++k) {
            ME_Node* term = Kid(ioNode, k);
            ME_WrapInMinus(term);
            ME_SimplifyNode(term);
        }
        ME_SimplifyChildrenAndNode(ioNode);
        return;
    }
    if (HasPlainCoefficient(u)) {
        ME_Node* c = Kid(u, 0);
        // -(3 x) becomes -3 x. The coefficient is changed before unwrapping, because that moves
        // the product into another record.
        SetValue(c, Val(c) == 0.0 ? 0.0 : -Val(c));
        Unwrap(ioNode);
        return;
    }
    if (IsNegation(u)) {
        Unwrap(ioNode);
        Unwrap(ioNode);
        return;
    }
    if (IsNumberFraction(u)) {
        ME_Node* numerator = Kid(u, 0);
        // -(1/2) becomes (-1)/2. The fraction is not simplified afterwards, since SimplifyOver
        // would take the sign out again.
        SetValue(numerator, Val(numerator) == 0.0 ? 0.0 : -Val(numerator));
        Unwrap(ioNode);
    }
}

/// The argument of a function, seen through one pair of parentheses.
const ME_Node* Argument(const ME_Node* iNode) {
    const ME_Node* argument = Kid(iNode, 0);
    if (Is(argument, ME_KIND_id) && argument->count == 1)
        argument = Kid(argument, 0);
    return argument;
}

bool IsPi(const ME_Node* iNode) {
    return Is(iNode, ME_KIND_char) && iNode->charCode == ME_SYMBOL_PI;
}

/// n for n·pi with n a whole plain number.
bool MultipleOfPi(const ME_Node* iNode, double& oN) {
    if (IsPi(iNode)) {
        oN = 1.0;
        return true;
    }
    // Relies on the number standing first, where SimplifyTimes puts it.
    if (Is(iNode, ME_KIND_times) && iNode->count == 2 && Plain(Kid(iNode, 0)) &&
        IsWhole(Val(Kid(iNode, 0))) && IsPi(Kid(iNode, 1))) {
        oN = Val(Kid(iNode, 0));
        return true;
    }
    return false;
}

void SimplifySinCos(ME_Node* ioNode, bool iSine) {
    if (ioNode->count != 1)
        return;
    const ME_Node* u = Argument(ioNode);
    double n = 0.0;
    if (PlainEquals(u, 0.0)) {
        BecomeNumber(ioNode, iSine ? 0.0 : 1.0);
        return;
    }
    if (MultipleOfPi(u, n)) {
        const bool even = static_cast<std::int64_t>(n) % 2 == 0;
        BecomeNumber(ioNode, iSine ? 0.0 : even ? 1.0 : -1.0);
        return;
    }
    // Odd multiples of half pi: the cosine is 0, and the sine depends on n modulo 4. For n = 3 the
    // turn is 3 and the sine -1; for n = -1 the turn is 3 as well, again giving -1.
    if (IsFraction(u) && PlainEquals(Kid(u, 1), 2.0) && MultipleOfPi(Kid(u, 0), n) &&
        static_cast<std::int64_t>(n) % 2 != 0) {
        const auto turn = ((static_cast<std::int64_t>(n) % 4) + 4) % 4;
        BecomeNumber(ioNode, iSine ? (turn == 1 ? 1.0 : -1.0) : 0.0);
    }
}

void SpliceOwnKind(ME_Node* ioNode) {
    for (int k = 0; k < ioNode->count;) {
        // After a splice the position is not advanced, since the first child moved in may be of
        // the same kind itself. A refused splice leaves the child in place and the loop goes on.
        if (Kid(ioNode, k)->kind == ioNode->kind && ME_SpliceChild(ioNode, k))
            continue;
        ++k;
    }
}

} // namespace

bool ME_FactorPrecedes(const ME_Node* iA, const ME_Node* iB) {
    return Precedes(iA, FlagsOf(iA), iB, FlagsOf(iB));
}

void ME_SortFactors(ME_Node* ioProduct) {
    ME_Children& factors = ioProduct->children;
    const std::size_t n = factors.size();
    if (n < 2)
        return;
    // Long products first try a sort by rank. It is all or nothing: a single factor without a rank
    // sends the whole product to the exchange passes.
    if (n > kBubbleLimit) {
        std::vector<std::int64_t> ranks(n);
        bool ranked = true;
        for (std::size_t i = 0; i < n && ranked; ++i) {
            ranks[i] = LeafRank(factors[i]);
            ranked = ranks[i] >= 0;
        }
        if (ranked) {
            // Leaves ordered by a rank: the exchange passes give the stable order of the ranks.
            std::vector<std::size_t> order(n);
            std::iota(order.begin(), order.end(), 0);
            // Must be stable, because factors of equal rank, such as two strings, have to keep
            // their order as they would under the exchange passes.
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t iA, std::size_t iB) { return ranks[iA] < ranks[iB]; });
            std::vector<ME_Node*> sorted(n);
            for (std::size_t i = 0; i < n; ++i)
                sorted[i] = factors[order[i]];
            SetChildren(ioProduct, std::move(sorted));
            return;
        }
    }
    std::vector<SFactorFlags> flags(n);
    for (std::size_t i = 0; i < n; ++i)
        flags[i] = FlagsOf(factors[i]);
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (std::size_t i = 1; i < n; ++i) {
            // Only neighbours are exchanged, so a factor cannot jump over one that it must not
            // pass.
            if (Precedes(factors[i], flags[i], factors[i - 1], flags[i - 1])) {
                std::swap(factors[i], factors[i - 1]);
                std::swap(flags[i], flags[i - 1]);
                swapped = true;
            }
        }
    }
    ME_Renumber(ioProduct, 0);
}

void ME_SimplifyNode(ME_Node* ioNode) {
    // Handles this one node and expects its children to be simplified already. The node may change
    // its kind or become a number, but it keeps its address, so callers go on using the pointer.
    if (!ioNode || ioNode->count == 0)
        return;
    switch (ioNode->kind) {
    case ME_KIND_power:
        SimplifyPower(ioNode);
        break;
    case ME_KIND_plus:
        SimplifyPlus(ioNode);
        break;
    case ME_KIND_times:
        SimplifyTimes(ioNode);
        break;
    case ME_KIND_over:
        SimplifyOver(ioNode);
        break;
    case ME_KIND_sqrt:
        SimplifySqrt(ioNode);
        break;
    case ME_KIND_minus:
        SimplifyMinus(ioNode);
        break;
    case ME_KIND_ln: {
        const ME_Node* u = Argument(ioNode);
        if (Is(u, ME_KIND_char) && u->charCode == kLetterE)
            BecomeNumber(ioNode, 1.0);
        else if (PlainEquals(u, 1.0))
            BecomeNumber(ioNode, 0.0);
        break;
    }
    case ME_KIND_log:
        if (PlainEquals(Argument(ioNode), 1.0))
            BecomeNumber(ioNode, 0.0);
        break;
    case ME_KIND_fact: {
        const ME_Node* u = Argument(ioNode);
        // Small factorials only, up to 4! = 24; 0 and 1 give 1 because the loop does not run.
        // Larger ones stay symbolic.
        if (Plain(u) && IsWhole(Val(u)) && Val(u) >= 0.0 && Val(u) <= 4.0) {
            double factorial = 1.0;
            for (int k = 2; k <= static_cast<int>(Val(u)); ++k)
                factorial *= k;
            BecomeNumber(ioNode, factorial);
        }
        break;
    }
    case ME_KIND_list:
    case ME_KIND_equal:
        SpliceOwnKind(ioNode);
        break;
    case ME_KIND_sin:
        SimplifySinCos(ioNode, true);
        break;
    case ME_KIND_cos:
        SimplifySinCos(ioNode, false);
        break;
    case ME_KIND_optotal:
    case ME_KIND_oppartial:
        // An order of 1 is the plain derivative, so the explicit order is dropped.
        if (ioNode->count == 2 && PlainEquals(Kid(ioNode, 1), 1.0))
            ME_DropChild(ioNode, 1);
        break;
    case ME_KIND_sn:
        if (ioNode->count == 2 && Plain(Kid(ioNode, 0)) && Plain(Kid(ioNode, 1))) {
            const double value = Val(Kid(ioNode, 0)) * std::pow(10.0, Val(Kid(ioNode, 1)));
            if (std::isfinite(value))
                BecomeNumber(ioNode, value);
        }
        break;
    default:
        break;
    }
}

void ME_SimplifyTree(ME_Node* ioNode) {
    if (!ioNode)
        return;
    // Simplifying a node changes nothing outside its subtree.
    ME_VisitPostorder(ioNode, [](ME_Node* iNode) {
        if (iNode->count > 0)
            ME_SimplifyNode(iNode);
    });
}

void ME_SimplifyChildrenAndNode(ME_Node* ioNode) {
    if (!ioNode)
        return;
    // For use after a local change: the children are brought in order one level deep, without
    // walking subtrees that were simplified before.
    for (int k = 0; k < ioNode->count; ++k)
        ME_SimplifyNode(Kid(ioNode, k));
    ME_SimplifyNode(ioNode);
}

void ME_SimplifyTwoLevels(ME_Node* ioNode) {
    if (!ioNode)
        return;
    // CommonDenominatorMerge needs this depth: its new products stand two levels below the
    // fraction, inside the sum in the numerator.
    for (int k = 0; k < ioNode->count; ++k)
        ME_SimplifyChildrenAndNode(Kid(ioNode, k));
    ME_SimplifyNode(ioNode);
}

namespace {

/// What ME_NormaliseSignsFits learns of the result as it goes.
struct SResultTally {
    long nodes = 0;
    // Cleared once a node has too many children and not set again, so a single oversized node
    // decides the result.
    bool fits = true;
    bool derivatives = false;
    std::vector<ME_Node*>* numbers = nullptr;
};

void NoteMade(const ME_Node* iNode, SResultTally& ioTally) {
    ++ioTally.nodes;
    if (iNode->count > ME_kMaxChildren)
        ioTally.fits = false;
}

/// One node of ME_NormaliseSigns; with a tally, the node as it ends up and any record the change makes
/// are counted, and its number is collected.
void NormaliseSignsAt(ME_Node* iNode, SResultTally* ioTally) {
    ME_Node* number = iNode; // the record that holds the visited node's content afterwards
    if (Plain(iNode) && Val(iNode) < 0.0) {
        SetValue(iNode, -Val(iNode));
        // The minus belongs in front of the whole product: (-3) x becomes -(3 x). Outside a
        // product it goes around the number alone. In either case the wrapped content moves to a
        // new record, which the walk does not visit, so it is counted here.
        if (Is(iNode->parent, ME_KIND_times)) {
            ME_Node* product = ME_WrapInMinus(iNode->parent);
            if (ioTally)
                NoteMade(product, *ioTally);
        } else {
            number = ME_WrapInMinus(iNode);
            if (ioTally)
                NoteMade(number, *ioTally);
        }
    } else if (IsPower(iNode) && IsNumberFraction(Kid(iNode, 1)) && PlainEquals(Kid(Kid(iNode, 1), 0), 1.0) &&
               PlainEquals(Kid(Kid(iNode, 1), 1), 2.0)) {
        if (ioTally) {
            // The exponent's records were counted and its numbers collected, last.
            const ME_Node* exponent = Kid(iNode, 1);
            std::vector<ME_Node*>& numbers = *ioTally->numbers;
            // The exponent 1/2 disappears, so its numbers are taken off the list again before they
            // dangle. They stand at the end because the walk visits the exponent just before the
            // power.
            while (!numbers.empty() && numbers.back()->parent == exponent)
                numbers.pop_back();
            ioTally->nodes -= ME_CountNodes(exponent);
        }
        ME_DropChild(iNode, 1);
        iNode->kind = ME_KIND_sqrt;
    } else if (IsFraction(iNode) && IsNegation(Kid(iNode, 0))) {
        ME_Node* negation = Kid(iNode, 0);
        Unwrap(negation);
        ME_Node* fraction = ME_WrapInMinus(iNode);
        if (ioTally) {
            // The negation's record took its operand's content and the operand's record went.
            --ioTally->nodes;
            if (ME_NeedsNormalizing(negation))
                ioTally->numbers->push_back(negation);
            NoteMade(fraction, *ioTally);
        }
    }
    if (!ioTally)
        return;
    NoteMade(iNode, *ioTally);
    if (ME_IsDerivativeNode(iNode))
        ioTally->derivatives = true;
    // The operand of a negated numerator is collected when the fraction is visited, its content having
    // moved to another record by then.
    const ME_Node* parent = number->parent;
    // Such an operand's record goes when the fraction is visited, and collecting it now would
    // leave a dangling pointer in the list. The fraction's branch above collects the surviving
    // record instead.
    const bool unwrappedLater = IsNegation(parent) && parent->index == 0 && IsFraction(parent->parent) &&
                                Kid(parent->parent, 0) == parent;
    if (!unwrappedLater && ME_NeedsNormalizing(number))
        ioTally->numbers->push_back(number);
}

} // namespace

void ME_NormaliseSigns(ME_Node* ioNode) {
    if (!ioNode)
        return;
    // A visit may push a product's content down under a minus; a walk that follows parents would then
    // also visit the pushed-down product and the minus, on neither of which a visit does anything, so
    // the stack's walk, which visits the minus only, gives the same tree.
    ME_VisitPostorder(ioNode, [](ME_Node* iNode) { NormaliseSignsAt(iNode, nullptr); });
}

ME_ResultCheck ME_NormaliseSignsFits(ME_Node* ioNode, std::vector<ME_Node*>& oNumbers, long* oNodes) {
    SResultTally tally;
    // Numbers are appended to the caller's list, which is not cleared here. The pointers stay
    // useful only while the tree is left unchanged.
    tally.numbers = &oNumbers;
    if (ioNode)
        ME_VisitPostorder(ioNode, [&tally](ME_Node* iNode) { NormaliseSignsAt(iNode, &tally); });
    if (oNodes)
        *oNodes = tally.nodes;
    // A derivative node makes the answer unknown even if the tally already exceeds a limit. A null
    // node counts as zero nodes and fits.
    if (tally.derivatives)
        return ME_ResultCheck::unknown;
    return tally.fits && tally.nodes <= ME_kMaxResultNodes ? ME_ResultCheck::fits : ME_ResultCheck::tooLarge;
}

void ME_SimplifySelection() {
    ME_Editor* editor = ME_GetCurrentEditor();
    if (!editor || !editor->current)
        return;
    // The order matters: parentheses go first because the rules look for bare sums, products and
    // fractions. The signs come last, since the simplifier itself works with negative numbers and
    // powers of 1/2, which are turned into minus signs and roots for the result.
    ME_StripParentheses(editor->current);
    ME_SimplifyTree(editor->current);
    ME_NormaliseSigns(editor->current);
    ME_InvalidateCaretNode();
}
