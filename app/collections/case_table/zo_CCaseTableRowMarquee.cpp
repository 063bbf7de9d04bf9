// zo_CCaseTableRowMarquee: the rubber band swept over a case table's row numbers.
#include "zo_CCaseTableRowMarquee.h"

#include "zo_CCaseTableModel.h"
#include "zo_CCaseTableSharedLayout.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/ui/table/zan_CTable.h"
#include "framework/ui/table/zan_CTableGeometry.h"

#include <algorithm>

// Turns the rectangle swept over the row numbers into the run of cases it covers, leaving the rest
// of the sweep to the base marquee. The model's node is dereferenced during construction, so a
// marquee may be made only while the model shows a node.
zo_CCaseTableRowMarquee::zo_CCaseTableRowMarquee(zan_CView& iView, zo_CCaseTableModel& ioModel, bool iExtend,
                                                 bool iToggle)
    : zo_CCaseSelectionMarquee(iView, *ioModel.GetCaseDataNode(), iExtend, iToggle, false), mModel(ioModel) {}

zo_CCaseTableRowMarquee::~zo_CCaseTableRowMarquee() = default;

void zo_CCaseTableRowMarquee::FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) {
    oCases.Clear();
    const zan_CTableGeometry& geometry = *mModel.GetRowHeaderTable()->GetGeometry();
    const zo_CCaseTableSharedLayout& layout = *mModel.GetSharedLayout();
    // A sweep can leave the header at either end, so both edges are clamped to the table's height
    // before rows are looked up.
    const double top = std::max(iRect.top, 0.0);
    const double bottom = std::min(iRect.bottom, geometry.GetTotalHeight());
    const std::int32_t first = layout.GetCaseIndexOfRow(geometry.GetRowAt(top));
    std::int32_t last = layout.GetCaseIndexOfRow(geometry.GetRowAt(bottom));
    const std::int32_t count = layout.GetRowCount();
    // With 5 rows in the layout, a last index of 5 becomes 4. If the sweep also starts at 5, last
    // falls below first and the result stays empty, as it does when the layout has no rows.
    if (last >= count)
        last = count - 1;
    if (first >= 0 && last >= first)
        oCases.AddRange(first, last);
}
