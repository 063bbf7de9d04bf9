// zan_CTableControlText: a control text whose tab-separated lines line up as columns.
#pragma once

#include "framework/ui/text/zan_CControlText.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

/// Before its text or first nugget is read, turns the tab and line-feed characters of its fixed-text
/// nuggets into tab and new-line nuggets, finds the runs of lines that hold tabs (blocks), and sets every
/// tab's width so that each block's columns line up in a fixed-pitch font: a cell is padded to its
/// column's width (the longest cell, at most 58 characters) plus two blanks. The layout is made lazily,
/// after every change of the sequence or of a nugget. A fixed-text nugget the split empties leaves the
/// sequence but lives on with the control text, as others may still hold it.
class zan_CTableControlText : public zan_CControlText {
public:
    /// Makes a nugget that stands for a split character.
    class CMakeNuggetFunc {
    public:
        virtual ~CMakeNuggetFunc() = default;
        [[nodiscard]] virtual std::unique_ptr<zan_CTextNugget> operator()() const = 0;
    };

    /// A block: the position of the first nugget of its first line and the position just after it.
    using Block = std::pair<std::int32_t, std::int32_t>;

    zan_CTableControlText() = default;
    ~zan_CTableControlText() override;

    void GetText(zan_CString& oText) const override;
    [[nodiscard]] zan_CTextNugget* GetFirstNugget() const override;
    void NuggetsChanged(std::uint32_t iCode) override;

    /// Lays the text out when a change made the layout stale.
    void EnsureLayout();
    /// Whether the nugget lies in a table block.
    [[nodiscard]] bool FindBlock(const zan_CTextNugget* iNugget);
    [[nodiscard]] const std::vector<Block>& GetBlocks() {
        EnsureLayout();
        return mBlocks;
    }

private:
    void SplitFixedText(char iCharacter, const CMakeNuggetFunc& iMaker);
    /// Finds and pads the next block from the position; answers the position after it (the end when
    /// there is no further block).
    [[nodiscard]] std::int32_t LayoutBlock(std::int32_t iStart);
    /// Whether the line starting at the position holds a tab nugget; oNext is the start of the next line.
    [[nodiscard]] bool LineHasTab(std::int32_t iLineStart, std::int32_t& oNext) const;
    void PadBlock(std::int32_t iFirst, std::int32_t iEnd);

    std::vector<Block> mBlocks;
    std::unordered_set<const zan_CTextNugget*> mBlockNuggets;
    std::vector<std::unique_ptr<zan_CTextNugget>> mRetired;
    bool mLayoutValid = true;
    bool mLayingOut = false;
};
