// zo_CCTUseAsCaptionHandler: Use As Caption for the columns selected in a case table.
#pragma once

#include "zo_CUseAsCaptionHandler.h"

class zo_CCaseTableSharedLayout;

/// The selected attributes are the table's selected visible columns, left to right; the collection is
/// the one the table shows.
class zo_CCTUseAsCaptionHandler : public zo_CUseAsCaptionHandler {
public:
    /// The layout is not owned and outlives the handler.
    zo_CCTUseAsCaptionHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout);
    ~zo_CCTUseAsCaptionHandler() override;

    [[nodiscard]] std::int32_t GetSelectedAttributeCount() const override;
    void GetSelectedAttributes(std::vector<zo_CAttributeReference>& oAttributes) const override;
    [[nodiscard]] zo_CCaseDataNode* GetCollection() const override;

private:
    zo_CCaseTableSharedLayout& mLayout;
};
