// zo_CAttrFormulaChangeCmd: the undoable change of one attribute's formula.
#include "zo_CAttrFormulaChangeCmd.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_MFormula.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

#include <algorithm>

// Swaps an attribute's formula between two kept copies, and keeps the case values that a first
// formula would replace. The constructor records the old state, so it must run before the formula
// is changed; DoIt, UndoIt and RedoIt then hand clones to the node, which leaves the command's own
// copies for further rounds. Each of them binds the attribute reference anew and does nothing when
// that fails.
zo_CAttrFormulaChangeCmd::zo_CAttrFormulaChangeCmd(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                                   const zo_CAttributeReference& iAttribute,
                                                   const zo_CFormula& iFormula, std::uint32_t iCommandId)
    : zo_CChangeFormulaCommand(iOwner, 1, true, true), mNode(ioNode), mAttributeRef(iAttribute) {
    // An attribute without a formula is recorded as an empty formula, so UndoIt has an object to
    // clone in either case.
    if (mNode.HasAttributeFormula(mAttributeRef) && mNode.GetAttributeFormula(mAttributeRef) != nullptr)
        mOldFormula = mNode.GetAttributeFormula(mAttributeRef)->Clone();
    else
        mOldFormula = zo_MFormula::New();
    mNewFormula = std::make_unique<zo_CFormula>(iFormula);
    // An attribute that had a formula needs no saved values, since putting the formula back is
    // enough. Binding comes first because the values are read through the reference.
    if (mOldFormula->IsEmpty() && PrivResolve()) {
        const std::int32_t count = mNode.GetCaseCount();
        mSavedValues.resize(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i)
            mNode.GetCaseValue(i, mAttributeRef, mSavedValues[static_cast<std::size_t>(i)]);
    }
    const std::uint32_t id =
        iCommandId >= kEditFormula && iCommandId <= kClearFormula ? iCommandId : kEditFormula;
    // Texts lie in pairs, undo then redo: for 39034 the offset is 2, giving items 18 and 19.
    const auto item = static_cast<std::int32_t>(14 + 2 * (id - kEditFormula));
    SetUndoRedoTextFromList(1408, item, item + 1);
}

zo_CAttrFormulaChangeCmd::~zo_CAttrFormulaChangeCmd() = default;

bool zo_CAttrFormulaChangeCmd::PrivResolve() {
    return mNode.ResolveAttribute(mAttributeRef);
}

void zo_CAttrFormulaChangeCmd::DoIt() {
    if (mApplied || !PrivResolve())
        return;
    mNode.SetAttributeFormula(mAttributeRef, mNewFormula->Clone());
}

void zo_CAttrFormulaChangeCmd::UndoIt() {
    if (!PrivResolve())
        return;
    // The formula taken away and the values put back are one batch: collections derived from the cases
    // run again once, with the values back.
    const zan_CNotifierBracketGuard undo(mNode.GetRootSource(nullptr));
    mNode.SetAttributeFormula(mAttributeRef, mOldFormula->Clone());
    // Values return only where no formula stood before; an empty list also covers a collection
    // that had no cases.
    if (!mOldFormula->IsEmpty() || mSavedValues.empty())
        return;
    // The number of cases may differ from when the values were saved: with 5 saved and 3 cases
    // now, 3 are written.
    const auto count = static_cast<std::int32_t>(
        std::min<std::size_t>(mSavedValues.size(), static_cast<std::size_t>(mNode.GetCaseCount())));
    // One announcement for the values put back, not one a case.
    auto* collection = dynamic_cast<zo_CCollection*>(&mNode);
    if (collection != nullptr)
        collection->SuspendNotifications();
    {
        // The inner block closes this bracket while the collection's notifications are still
        // suspended; they resume after it, followed by the single announcement.
        const zan_CNotifierBracketGuard bracket(mNode);
        for (std::int32_t i = 0; i < count; ++i)
            mNode.SetCaseValue(i, mAttributeRef, mSavedValues[static_cast<std::size_t>(i)]);
    }
    if (collection != nullptr) {
        collection->ResumeNotifications();
        collection->NotifyCaseData(zo_kCaseValuesChanged, 0, count);
    }
}

void zo_CAttrFormulaChangeCmd::RedoIt() {
    if (!PrivResolve())
        return;
    mNode.SetAttributeFormula(mAttributeRef, mNewFormula->Clone());
}
