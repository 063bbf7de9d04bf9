// zo_CFormulaEditListItem: the help of an item of the formula editor's insert list.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/ui/views/zan_NTreeView.h"

#include <cstdint>

/// The user object of every insert list item that has a help text: the string list and item of the
/// text. The list tells the item's kind: 1155 a group, 1157 a special constant, 1166 a registry
/// function, 1179 an editor function. Names without help (attributes, global values, operands, icons)
/// carry none.
class zo_CFormulaEditListItem : public zan_NTreeView::MUserObject {
public:
    zo_CFormulaEditListItem(std::uint16_t iHelpList, std::int32_t iHelpIndex)
        : mHelpList(iHelpList), mHelpIndex(iHelpIndex) {}

    /// The help text; empty when its string list item cannot be read.
    void GetHelpText(zan_CString& oText) const;
    [[nodiscard]] std::uint16_t GetHelpList() const noexcept { return mHelpList; }
    [[nodiscard]] std::int32_t GetHelpIndex() const noexcept { return mHelpIndex; }

private:
    std::uint16_t mHelpList;
    std::int32_t mHelpIndex;
};
