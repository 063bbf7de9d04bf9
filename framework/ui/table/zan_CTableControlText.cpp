// zan_CTableControlText: a control text whose tab-separated lines line up as columns.
#include "zan_CTableControlText.h"

#include "framework/ui/text/zan_CNewLineNugget.h"
#include "framework/ui/text/zan_CStaticTextNugget.h"
#include "framework/ui/text/zan_CTabNugget.h"
#include "framework/ui/text/zan_UTextNuggets.h"

namespace {

// Builds a column layout lazily: a change only marks the layout stale, and the next read of the
// text, first nugget or blocks rebuilds it. The rebuild first splits fixed text at tabs and then
// at line feeds, so that the later steps can work on whole nuggets. It then walks the sequence
// block by block, each step handing back the position where the next search starts, and gives
// every tab in a block its width. Block positions and the set of block nuggets describe the
// sequence of the last rebuild only.
class CMakeTabNuggetFunc : public zan_CTableControlText::CMakeNuggetFunc {
public:
    [[nodiscard]] std::unique_ptr<zan_CTextNugget> operator()() const override {
        return std::make_unique<zan_CTabNugget>();
    }
};

class CMakeNewLineNuggetFunc : public zan_CTableControlText::CMakeNuggetFunc {
public:
    [[nodiscard]] std::unique_ptr<zan_CTextNugget> operator()() const override {
        return std::make_unique<zan_CNewLineNugget>();
    }
};

} // namespace

zan_CTableControlText::~zan_CTableControlText() = default;

// Reading is const for callers, yet it may split nuggets and set tab widths first; the const_cast
// lets the lazy layout run from here.
void zan_CTableControlText::GetText(zan_CString& oText) const {
    const_cast<zan_CTableControlText*>(this)->EnsureLayout();
    zan_CControlText::GetText(oText);
}

zan_CTextNugget* zan_CTableControlText::GetFirstNugget() const {
    const_cast<zan_CTableControlText*>(this)->EnsureLayout();
    return zan_CControlText::GetFirstNugget();
}

// Only drops the flag, so a series of edits costs one rebuild at the next read instead of one per
// edit.
void zan_CTableControlText::NuggetsChanged(std::uint32_t /*iCode*/) {
    mLayoutValid = false;
}

void zan_CTableControlText::EnsureLayout() {
    // The second flag stops recursion: a call that comes back here while a layout is running, for
    // instance through GetFirstNugget, returns at once and sees the half-built sequence.
    if (mLayoutValid || mLayingOut)
        return;
    mLayingOut = true;
    // The old positions and nugget pointers belong to the previous sequence, so both go before the
    // splits change it.
    mBlocks.clear();
    mBlockNuggets.clear();
    // The order of the two splits does not matter to the result, but both must finish before any
    // block is sought. "a\tb\nc" becomes a, tab, "b\nc" and then a, tab, b, new line, c.
    SplitFixedText('\t', CMakeTabNuggetFunc());
    SplitFixedText('\n', CMakeNewLineNuggetFunc());
    for (std::int32_t position = 0; position < GetNuggetCount();)
        position = LayoutBlock(position);
    // Set last, because a NuggetsChanged call that arrives during the layout clears the flag
    // again, and the next read would then repeat the whole work.
    mLayoutValid = true;
    mLayingOut = false;
}

bool zan_CTableControlText::FindBlock(const zan_CTextNugget* iNugget) {
    EnsureLayout();
    return mBlockNuggets.count(iNugget) != 0;
}

// Rebuilds the nugget list with a maker's nugget in place of each occurrence of the character. The
// original nugget is kept for the text after the last occurrence, and new nuggets are made for the
// pieces before it.
void zan_CTableControlText::SplitFixedText(char iCharacter, const CMakeNuggetFunc& iMaker) {
    // One pass into a new sequence, so that a long text splits in linear time.
    NuggetList& nuggets = PrivGetNuggetList();
    NuggetList split;
    split.reserve(nuggets.size());
    for (std::unique_ptr<zan_CTextNugget>& nugget : nuggets) {
        auto* fixed = dynamic_cast<zan_CStaticTextNugget*>(nugget.get());
        if (fixed == nullptr) {
            split.push_back(std::move(nugget));
            continue;
        }
        // This local copy must outlive the loop, as bytes points into it and the pieces are cut
        // from it.
        zan_CString text;
        fixed->GetDisplayText(text);
        const char* bytes = text.CStr();
        const std::int32_t length = text.GetLength();
        std::int32_t from = 0;
        for (std::int32_t i = 0; i < length; ++i) {
            if (bytes[i] != iCharacter)
                continue;
            // Skips empty pieces, so "a\t\tb" gives a, tab, tab, b with no empty nugget between
            // the tabs.
            if (i > from)
                split.push_back(std::make_unique<zan_CStaticTextNugget>(zan_CString(bytes + from, i - from)));
            split.push_back(iMaker());
            from = i + 1;
        }
        // A match sets from to at least 1, so 0 means that the character did not occur. Such a
        // nugget, an empty one included, moves over unchanged.
        if (from == 0) {
            split.push_back(std::move(nugget));
        } else if (from < length) {
            fixed->SetStaticText(zan_CString(bytes + from, length - from));
            split.push_back(std::move(nugget));
        } else {
            // Reached when the text ends with the character, as in "a\t", where from and length
            // are both 2. The nugget leaves the sequence, so it must no longer be listened to or
            // be the current nugget, but its object stays alive in mRetired.
            fixed->SetStaticText(zan_CString());
            StopListeningToAll(fixed);
            if (GetCurrentNugget() == fixed)
                SetCurrentNugget(nullptr);
            mRetired.push_back(std::move(nugget));
        }
    }
    nuggets.swap(split);
}

// Finds the first tab at or after the start, goes back to the beginning of its line, and then
// extends the block for as long as consecutive lines hold a tab. For text, new line, a, tab, b,
// new line, c at positions 0 to 6, the block is (2, 6) and the next search starts at 6.
std::int32_t zan_CTableControlText::LayoutBlock(std::int32_t iStart) {
    const std::int32_t count = GetNuggetCount();
    std::int32_t tab = iStart;
    while (tab < count && !IsTabNugget(NuggetAt(tab)))
        ++tab;
    if (tab >= count)
        return count;
    std::int32_t first = iStart;
    for (std::int32_t back = tab - 1; back >= iStart; --back) {
        if (IsNewLineNugget(NuggetAt(back))) {
            first = back + 1;
            break;
        }
    }
    std::int32_t end = first;
    std::int32_t next = first;
    // LineHasTab sets next even for a line without a tab, so end follows only on success. Each
    // pass moves at least one nugget on, which ends the loop.
    while (end < count && LineHasTab(end, next))
        end = next;
    mBlocks.emplace_back(first, end);
    for (std::int32_t position = first; position < end; ++position)
        mBlockNuggets.insert(NuggetAt(position));
    PadBlock(first, end);
    return end;
}

bool zan_CTableControlText::LineHasTab(std::int32_t iLineStart, std::int32_t& oNext) const {
    const std::int32_t count = GetNuggetCount();
    bool hasTab = false;
    for (std::int32_t position = iLineStart; position < count; ++position) {
        const zan_CTextNugget* nugget = NuggetAt(position);
        if (IsNewLineNugget(nugget)) {
            oNext = position + 1;
            return hasTab;
        }
        hasTab = hasTab || IsTabNugget(nugget);
    }
    oNext = count;
    return hasTab;
}

// Sets each tab's width to what its cell lacks up to the column width plus two. With cells of 2
// and 4 characters in a column of width 4, the tabs get 4 and 2, and both next cells start at 6.
void zan_CTableControlText::PadBlock(std::int32_t iFirst, std::int32_t iEnd) {
    std::vector<zan_CTextNugget*> lineStarts;
    std::vector<std::int32_t> widths;
    MeasureTabColumns(GetNuggets(), iFirst, iEnd, lineStarts, widths);
    std::int32_t position = iFirst;
    for (const zan_CTextNugget* lineStart : lineStarts) {
        // The position only moves forwards, so the line starts must come in sequence order.
        while (position < iEnd && NuggetAt(position) != lineStart)
            ++position;
        for (std::size_t column = 0; position < iEnd && !IsNewLineNugget(NuggetAt(position)); ++column) {
            std::int32_t sum = 0;
            // A cell may consist of several nuggets, so their display lengths are added up until a
            // tab or the line's end.
            while (position < iEnd && !IsTabNugget(NuggetAt(position)) &&
                   !IsNewLineNugget(NuggetAt(position))) {
                sum += GetNuggetDisplayLength(NuggetAt(position));
                ++position;
            }
            // The last cell of a line ends without a tab and therefore gets no padding.
            if (position < iEnd && IsTabNugget(NuggetAt(position))) {
                const std::int32_t width = column < widths.size() ? widths[column] : 0;
                static_cast<zan_CTabNugget*>(NuggetAt(position))->SetWidth(width + 2 - sum);
                ++position;
            }
        }
    }
}
