// The step with a distribution graph's deletion that links it to its test again when the deletion is undone.
#pragma once

#include "framework/core/zan_CCommand.h"

class zo_CStatContent;

/**
 * Does nothing; its undo, which comes after the graph is back in the document, links the content's
 * dependent graph again, so that its plot sees the operands of the kind the test has then (a kind change
 * undone while the graph was away leaves the test another kind object). No texts of its own.
 */
class zo_CRelinkStatGraphCmd : public zan_CCommand {
public:
    zo_CRelinkStatGraphCmd(zan_MCommandOwner* iOwner, zo_CStatContent* iContent);
    ~zo_CRelinkStatGraphCmd() override;

    void DoIt() override {}
    void UndoIt() override;

private:
    zo_CStatContent* mContent;
};
