// The undo step of dragging dots along one axis.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollectionOrder.h"

#include "framework/core/zan_CCommand.h"

#include <vector>

class zo_CCaseDataNode;

/**
 * Made after a drag has moved the values live. Keeps every dragged case's value from before the drag
 * (read by the view with ReadValues when the drag starts) and after it (read at construction), so undo
 * and redo put back exactly those values instead of adding a negated shift. A locked node or a computed
 * attribute changes nothing.
 */
class zo_CDragDotCommand : public zan_CCommand {
public:
    zo_CDragDotCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& iNode, const zo_CCollectionOrder& iCases,
                       const zo_CAttributeReference& iAttribute, double iDelta, std::vector<double> iBefore);
    ~zo_CDragDotCommand() override;

    /** The attribute's value at every location, in order; not-a-number where there is none. */
    [[nodiscard]] static std::vector<double> ReadValues(const zo_CCollectionOrder& iCases,
                                                        const zo_CAttributeReference& iAttribute);

    void DoIt() override {}
    void UndoIt() override;
    void RedoIt() override;

    [[nodiscard]] double GetDelta() const { return mDelta; }

private:
    void PrivWrite(const std::vector<double>& iValues);

    zo_CCaseDataNode* mNode;
    zo_CAttributeReference mAttribute;
    double mDelta;
    zo_CCollectionOrder mCases;
    std::vector<double> mBefore;
    std::vector<double> mAfter;
};
