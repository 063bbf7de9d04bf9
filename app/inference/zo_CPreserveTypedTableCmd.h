// Keeps a chi-square test's typed table so that the entries a smaller table drops come back with an undo.
#pragma once

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CCommand.h"

class zo_CMTModel;
class zo_CStatContent;

/**
 * Streams the typed table of the content's kind when built; undo and redo exchange it with the table in
 * place then, which the kind then lays out again and computes from. Posted in the step that shrinks the
 * table before that step's own command, so that it is undone after the size came back and redone before
 * the table shrinks again. The table is found through the content each time: a kind read back by another
 * undo has another one. No texts of its own.
 */
class zo_CPreserveTypedTableCmd : public zan_CCommand {
public:
    zo_CPreserveTypedTableCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent);
    ~zo_CPreserveTypedTableCmd() override;

    /** Nothing: the table was kept when the command was built. */
    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override;

private:
    /** The typed table of the content's kind; null when the kind has none. */
    [[nodiscard]] zo_CMTModel* PrivTable() const;
    void PrivExchange();

    zo_CStatContent* mContent;
    zan_CByteBuffer mTable;
};
