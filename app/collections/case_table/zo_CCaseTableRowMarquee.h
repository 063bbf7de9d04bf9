// zo_CCaseTableRowMarquee: the rubber band swept over a case table's row numbers.
#pragma once

#include "app/collections/zo_CCaseSelectionMarquee.h"

class zo_CCaseTableModel;

/// Selects the cases of the rows the rectangle covers, never the new-case row below the last case.
class zo_CCaseTableRowMarquee : public zo_CCaseSelectionMarquee {
public:
    zo_CCaseTableRowMarquee(zan_CView& iView, zo_CCaseTableModel& ioModel, bool iExtend, bool iToggle);
    ~zo_CCaseTableRowMarquee() override;

    /// The rectangle is in the row header's coordinates.
    void FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) override;

private:
    zo_CCaseTableModel& mModel;
};
