// zo_CHideShowAttributesCmd: hides or shows columns of a case table.
#include "zo_CHideShowAttributesCmd.h"

#include "zo_CCaseTableSharedLayout.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

#include <algorithm>

// Hides or shows a set of case table columns as one undoable step, with mHide choosing which
// direction DoIt takes and UndoIt running the other. Both runs work on the same pairs: hiding
// stores the entry index that showing needs, and showing stores the visible column that hiding
// needs.
zo_CHideShowAttributesCmd::zo_CHideShowAttributesCmd(zan_MCommandOwner* iOwner,
                                                     zo_CCaseTableSharedLayout& ioLayout, bool iHide)
    : zan_CCommand(iOwner, 1, true, true), mLayout(ioLayout), mHide(iHide) {
    PrivChooseTexts();
}

zo_CHideShowAttributesCmd::~zo_CHideShowAttributesCmd() = default;

void zo_CHideShowAttributesCmd::AddColumn(std::int32_t iIndex) {
    const auto key = [this](const std::pair<std::int32_t, std::int32_t>& iPair) {
        return mHide ? iPair.first : iPair.second;
    };
    // The list is sorted by the coordinate the caller supplies, so this finds both a duplicate and
    // the insertion place.
    const auto at = std::lower_bound(mColumns.begin(), mColumns.end(), iIndex,
                                     [&](const auto& iPair, std::int32_t iValue) { return key(iPair) < iValue; });
    if (at != mColumns.end() && key(*at) == iIndex)
        return;
    mColumns.insert(at, mHide ? std::pair(iIndex, kUndefined) : std::pair(kUndefined, iIndex));
    PrivChooseTexts();
}

void zo_CHideShowAttributesCmd::PrivChooseTexts() {
    const bool plural = mColumns.size() > 1;
    if (mHide)
        SetUndoRedoTextFromList(642, plural ? 26 : 24, plural ? 27 : 25);
    else
        SetUndoRedoTextFromList(642, plural ? 30 : 28, plural ? 31 : 29);
}

void zo_CHideShowAttributesCmd::PrivHideColumns() {
    zan_CNotifierBracketGuard bracket(mLayout);
    // With columns 1 and 3, column 3 goes first; hiding 1 first would turn 3 into 2.
    for (auto pair = mColumns.rbegin(); pair != mColumns.rend(); ++pair) {
        if (pair->first != kUndefined)
            pair->second = mLayout.HideColumn(pair->first);
    }
}

void zo_CHideShowAttributesCmd::PrivShowColumns() {
    zan_CNotifierBracketGuard bracket(mLayout);
    // Runs opposite to the hiding order, so each returned column index already counts the columns
    // shown before it, as the next hide run expects.
    for (auto& pair : mColumns) {
        if (pair.second != kUndefined)
            pair.first = mLayout.ShowEntry(pair.second);
    }
}

void zo_CHideShowAttributesCmd::DoIt() {
    PrivChooseTexts();
    if (mHide)
        PrivHideColumns();
    else
        PrivShowColumns();
}

void zo_CHideShowAttributesCmd::UndoIt() {
    if (mHide)
        PrivShowColumns();
    else
        PrivHideColumns();
}
