// zo_CCorralSelectionMarquee: the marquee of the box of case icons.
#pragma once

#include "zo_CCaseSelectionMarquee.h"

class zo_CCaseAppearanceList;
class zo_CCollection;

/// A case lies in the rectangle when its live appearance's bounds meet it.
class zo_CCorralSelectionMarquee : public zo_CCaseSelectionMarquee {
public:
    zo_CCorralSelectionMarquee(zan_CView& iCorral, zo_CCollection& iCollection, bool iShiftDown,
                               bool iControlDown, zo_CCaseAppearanceList& iAppearances);

    void FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) override;

private:
    zo_CCaseAppearanceList& mAppearances;
};
