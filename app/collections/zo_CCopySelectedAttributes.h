// zo_CCopySelectedAttributes: copies the attributes of a case table's selected visible columns.
#pragma once

#include "zo_CCopyAttributesToArray.h"

class zo_CCaseTableSharedLayout;

/// An attribute is copied when it has a visible column and that column is selected; hidden attributes
/// and those the table does not show are not.
class zo_CCopySelectedAttributes : public zo_CCopyAttributesToArray {
public:
    /// The layout is not owned.
    zo_CCopySelectedAttributes(zo_CCaseDataNode& ioSource, const zo_CCaseTableSharedLayout& iLayout);
    ~zo_CCopySelectedAttributes() override;

    [[nodiscard]] bool ShouldCopy(const zo_CAttributeReference& iSource) override;

private:
    const zo_CCaseTableSharedLayout& mLayout;
};
