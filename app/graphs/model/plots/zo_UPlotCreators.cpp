// Queries of the plot-kind registry.
#include "zo_UPlotCreators.h"

#include "zo_CPlot.h"

#include "zo_UPlotKinds.h"

namespace {
// The order of this list decides which creator is the default.
const std::vector<zo_CInquiryCreator*>& Sorted() {
    return zo_CInquiryCreator::GetSortedCreators(zo_CInquiryCreator::GetCreators()).mCreators;
}
} // namespace

zo_CInquiryCreator* zo_FindDefaultCreator(const zo_CAttributePlacement& iPlacement) {
    // With the list as first argument this calls the template in zo_UPlotKinds.h, not itself.
    return zo_FindDefaultCreator(Sorted(), iPlacement);
}

void zo_ListAcceptingCreators(const zo_CAttributePlacement& iPlacement,
                              std::vector<zo_CInquiryCreator*>& ioAccepting) {
    zo_CollectAcceptingCreators(Sorted(), iPlacement, ioAccepting);
}

zo_CInquiryCreator* zo_FindCreatorOfKind(std::uint32_t iKind) {
    return zo_FindCreatorByKind(Sorted(), iKind);
}

zo_CInquiryCreator* zo_FindCreatorByName(const zan_CString& iName) {
    zan_CString name;
    for (zo_CInquiryCreator* creator : Sorted()) {
        // GetName writes into the one string that all rounds share.
        creator->GetName(name);
        if (name == iName)
            return creator;
    }
    return nullptr;
}

bool zo_CreatorStillAccepts(const zo_CPlot* iPlot, const zo_CAttributePlacement& iPlacement) {
    if (!iPlot)
        return false;
    // A plot whose kind has no creator counts as not accepted. The plain registry is enough here,
    // as the lookup goes by kind and not by rank.
    const zo_CInquiryCreator* creator =
        zo_CInquiryCreator::FindByKind(zo_CInquiryCreator::GetCreators(), iPlot->GetKind());
    return creator && creator->Accepts(iPlacement);
}

bool zo_IsPlotOfKind(const zo_CPlot* iPlot, std::uint32_t iKind) {
    return iPlot && iPlot->GetKind() == iKind;
}
