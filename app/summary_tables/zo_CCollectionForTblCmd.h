// The drop of a collection on a summary table: the collection becomes the table's source.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"

class zan_CReadStream;

/**
 * Made from dropped 'DCrf' data (outside input: the 18-byte reference record and a word, checked by the
 * data-source format). Not recorded itself: it posts the table-state command ("&Undo Source Change")
 * before the source changes, then lets the analysis add its default formulas.
 */
class zo_CCollectionForTblCmd : public zan_CCommand {
public:
    zo_CCollectionForTblCmd(zan_MCommandOwner* iOwner, zan_CReadStream& ioStream);
    ~zo_CCollectionForTblCmd() override;

    void DoIt() override;

    [[nodiscard]] const zan_CComponentReference& GetSourceRef() const { return mSourceRef; }

private:
    zan_MCommandOwner* mTableOwner;
    zan_CComponentReference mSourceRef;
};
