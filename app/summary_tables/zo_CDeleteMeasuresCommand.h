// Deletes a collection's selected measures as one undoable step.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CString.h"

#include <memory>
#include <vector>

class zo_CThing;
class zo_MFormula;

/**
 * Keeps a copy of every measure it deletes (name, flags, and its formula or value) and the name of the
 * measure that followed it, so that undo puts each back at its old place with a formula or value of its
 * own, any number of times. Deletes from the last measure added to the first and restores the other way,
 * so neighbours deleted together come back in order. "&Undo Delete Measure(s)" by the count.
 */
class zo_CDeleteMeasuresCommand : public zan_CCommand {
public:
    zo_CDeleteMeasuresCommand(zan_MCommandOwner* iOwner, zo_CThing& ioMeasures);
    ~zo_CDeleteMeasuresCommand() override;

    /** A record of the measure the reference is bound to. */
    void AddMeasure(const zo_CAttributeReference& iMeasure);
    [[nodiscard]] std::size_t GetCount() const { return mEntries.size(); }

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override { DoIt(); }

private:
    struct SDeletedMeasure {
        zo_CAttributeReference mReference;
        zan_CString mName;
        int32_t mFlags = 0;
        std::unique_ptr<zo_MFormula> mFormula;
        zo_CAttributeValue mValue;
        zan_CString mSuccessorName;
    };

    void PrivChooseTexts();

    zo_CThing& mMeasures;
    std::vector<SDeletedMeasure> mEntries;
};
