// zo_CCorralSelectionMarquee: the marquee of the box of case icons.
#include "zo_CCorralSelectionMarquee.h"

#include "zo_CCaseAppearanceList.h"

#include "app/data/collections/zo_CCollection.h"

// Connects the general case marquee to the icon box: the base gets the view, the collection and
// the modifier keys, while the search for cases goes to the appearance list, which must outlive
// the marquee.
zo_CCorralSelectionMarquee::zo_CCorralSelectionMarquee(zan_CView& iCorral, zo_CCollection& iCollection,
                                                       bool iShiftDown, bool iControlDown,
                                                       zo_CCaseAppearanceList& iAppearances)
    : zo_CCaseSelectionMarquee(iCorral, iCollection, iShiftDown, iControlDown, true),
      mAppearances(iAppearances) {}

void zo_CCorralSelectionMarquee::FindCasesInRect(const zan_SRect& iRect, zan_CRunSet& oCases) {
    mAppearances.CollectCasesInRect(iRect, oCases);
}
