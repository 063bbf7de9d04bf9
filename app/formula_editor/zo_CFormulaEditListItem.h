// zo_CFormulaEditListItem: what an item of the formula editor's insert list stands for.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/ui/zan_NTreeView.h"

/// The user object of an insertable item of the insert list: its kind, the name it inserts and the help
/// text shown while it is selected.
class zo_CFormulaEditListItem : public zan_NTreeView::MUserObject {
public:
    enum class EKind { kFunction, kAttribute, kValue };

    zo_CFormulaEditListItem(EKind iKind, zan_CString iName, zan_CString iHelp)
        : mKind(iKind), mName(std::move(iName)), mHelp(std::move(iHelp)) {}

    [[nodiscard]] EKind GetKind() const noexcept { return mKind; }
    [[nodiscard]] const zan_CString& GetName() const noexcept { return mName; }
    [[nodiscard]] const zan_CString& GetHelp() const noexcept { return mHelp; }

private:
    EKind mKind;
    zan_CString mName;
    zan_CString mHelp;
};
