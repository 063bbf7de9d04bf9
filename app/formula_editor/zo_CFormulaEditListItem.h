// zo_CFormulaEditListItem: what an item of the formula editor's insert list stands for.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/ui/zan_NTreeView.h"

#include <cstdint>

/// The user object of an insertable item of the insert list: its kind, the name it inserts and its help:
/// a text, or for a function the string list item read when it is shown.
class zo_CFormulaEditListItem : public zan_NTreeView::MUserObject {
public:
    enum class EKind { kGroup, kFunction, kAttribute, kValue };

    zo_CFormulaEditListItem(EKind iKind, zan_CString iName, zan_CString iHelp)
        : mKind(iKind), mName(std::move(iName)), mHelp(std::move(iHelp)) {}
    zo_CFormulaEditListItem(EKind iKind, zan_CString iName, std::int32_t iHelpList, std::int32_t iHelpIndex)
        : mKind(iKind), mName(std::move(iName)), mHelpList(iHelpList), mHelpIndex(iHelpIndex) {}

    [[nodiscard]] EKind GetKind() const noexcept { return mKind; }
    [[nodiscard]] const zan_CString& GetName() const noexcept { return mName; }
    /// The help text; empty when its string list item cannot be read.
    [[nodiscard]] zan_CString GetHelp() const;

private:
    EKind mKind;
    zan_CString mName;
    zan_CString mHelp;
    std::int32_t mHelpList = -1;
    std::int32_t mHelpIndex = -1;
};
