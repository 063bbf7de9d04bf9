// Deletes a collection's selected measures as one undoable step.
#include "zo_CDeleteMeasuresCommand.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/zo_CThing.h"
#include "app/data/zo_MFormula.h"

// Deletes measures from a thing and can put them back where they were. AddMeasure must be called
// for each measure before the command runs, and copies what is needed to rebuild it. DoIt notes
// each measure's successor just before deleting it, and UndoIt uses that name to find the place
// again. Each undo binds the entries to the newly made attributes, so that a redo can find them.
zo_CDeleteMeasuresCommand::zo_CDeleteMeasuresCommand(zan_MCommandOwner* iOwner, zo_CThing& ioMeasures)
    : zan_CCommand(iOwner, 1, true, true), mMeasures(ioMeasures) {
    PrivChooseTexts();
}

zo_CDeleteMeasuresCommand::~zo_CDeleteMeasuresCommand() = default;

void zo_CDeleteMeasuresCommand::PrivChooseTexts() {
    if (mEntries.size() <= 1)
        SetUndoRedoTextFromList(1090, 0, 1);
    else
        SetUndoRedoTextFromList(1090, 2, 3);
}

// Works on a copy of the reference; one that does not resolve is ignored and adds no entry.
void zo_CDeleteMeasuresCommand::AddMeasure(const zo_CAttributeReference& iMeasure) {
    zo_CAttributeReference bound = iMeasure;
    if (!mMeasures.ResolveAttribute(bound))
        return;
    SDeletedMeasure entry;
    bound.SyncName();
    entry.mName = bound.Name();
    if (const zo_CAttribute* attribute = bound.GetAttribute())
        entry.mFlags = attribute->GetFlags();
    if (const zo_MFormula* formula = mMeasures.GetAttributeFormula(bound))
        entry.mFormula = formula->Clone();
    else
        mMeasures.GetValue(bound, entry.mValue);
    entry.mReference = zo_CAttributeReference(entry.mName);
    mEntries.push_back(std::move(entry));
    // The text differs only between one entry and several, so it cannot change after the second.
    if (mEntries.size() <= 2)
        PrivChooseTexts();
}

void zo_CDeleteMeasuresCommand::DoIt() {
    // Going backwards makes each successor one that undo can find. Deleting B and C from A B C D
    // removes C first, with successor D, then B, also with successor D. Undo goes forwards and
    // inserts B before D, then C before D, which gives A B C D again.
    for (auto entry = mEntries.rbegin(); entry != mEntries.rend(); ++entry) {
        if (!mMeasures.ResolveAttribute(entry->mReference))
            continue;
        entry->mReference.SyncName();
        entry->mSuccessorName.Clear();
        std::unique_ptr<zo_CAttributeIterator> iterator = mMeasures.NewAttributeIterator();
        zo_CAttributeReference each;
        bool previousWasIt = false;
        for (bool more = iterator->First(each); more; more = iterator->Next(each)) {
            if (previousWasIt) {
                entry->mSuccessorName = each.Name();
                break;
            }
            previousWasIt = each.Name() == entry->mReference.Name();
        }
        mMeasures.DeleteAttribute(entry->mReference);
    }
}

void zo_CDeleteMeasuresCommand::UndoIt() {
    for (SDeletedMeasure& entry : mEntries) {
        zo_CAttributeReference successor;
        zo_CAttributeReference made;
        // A measure that was last, or whose successor is gone, is added at the end.
        if (!entry.mSuccessorName.IsEmpty() && mMeasures.FindAttribute(entry.mSuccessorName, successor, true))
            mMeasures.InsertAttribute(successor, made, entry.mName, entry.mFlags);
        else
            mMeasures.AddAttribute(made, entry.mName, entry.mFlags);
        // A clone is handed over, so the entry keeps its own formula for the next undo.
        if (entry.mFormula)
            mMeasures.SetAttributeFormula(made, entry.mFormula->Clone());
        else
            mMeasures.SetValue(made, entry.mValue);
        entry.mReference = made;
    }
}
