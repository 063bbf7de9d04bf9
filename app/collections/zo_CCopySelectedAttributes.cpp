// zo_CCopySelectedAttributes: copies the attributes of a case table's selected visible columns.
#include "zo_CCopySelectedAttributes.h"

#include "case_table/zo_CCaseTableSharedLayout.h"

// Narrows the copying into an array to selected table columns by asking the shared layout about
// each source attribute during Run, so the layout must outlive the run.
zo_CCopySelectedAttributes::zo_CCopySelectedAttributes(zo_CCaseDataNode& ioSource,
                                                       const zo_CCaseTableSharedLayout& iLayout)
    : zo_CCopyAttributesToArray(ioSource), mLayout(iLayout) {}

zo_CCopySelectedAttributes::~zo_CCopySelectedAttributes() = default;

bool zo_CCopySelectedAttributes::ShouldCopy(const zo_CAttributeReference& iSource) {
    const std::int32_t column = mLayout.GetColumnOfAttribute(iSource);
    // The column is checked first, so IsColumnSelected never gets a negative or undefined index.
    return column != zo_CCaseTableSharedLayout::kUndefined && column >= 0 && mLayout.IsColumnSelected(column);
}
