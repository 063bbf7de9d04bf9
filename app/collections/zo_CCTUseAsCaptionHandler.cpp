// zo_CCTUseAsCaptionHandler: Use As Caption for the columns selected in a case table.
#include "zo_CCTUseAsCaptionHandler.h"

#include "case_table/zo_CCaseTableSharedLayout.h"

// Supplies the base caption handler with the selected columns of a case table and the collection
// behind them. Nothing is stored but the layout reference, so a selection changed after
// construction counts at the next call.
zo_CCTUseAsCaptionHandler::zo_CCTUseAsCaptionHandler(zan_MCommandOwner* iOwner,
                                                     zo_CCaseTableSharedLayout& ioLayout)
    : zo_CUseAsCaptionHandler(iOwner, kCommandId), mLayout(ioLayout) {}

zo_CCTUseAsCaptionHandler::~zo_CCTUseAsCaptionHandler() = default;

std::int32_t zo_CCTUseAsCaptionHandler::GetSelectedAttributeCount() const {
    return mLayout.CountSelectedAttributes();
}

void zo_CCTUseAsCaptionHandler::GetSelectedAttributes(std::vector<zo_CAttributeReference>& oAttributes) const {
    for (std::int32_t column = 0; column < mLayout.GetColumnCount(); ++column) {
        if (!mLayout.IsColumnSelected(column))
            continue;
        zo_CAttributeReference attribute;
        mLayout.GetColumnAttribute(column, attribute);
        // Attributes are appended in column order and the vector is not cleared first; that order
        // becomes the order of the caption's parts.
        oAttributes.push_back(attribute);
    }
}

zo_CCaseDataNode* zo_CCTUseAsCaptionHandler::GetCollection() const {
    return mLayout.GetSource();
}
