// The base of plot creators and the program-wide registry of them.
#include "zo_CInquiryCreator.h"

#include <algorithm>

zo_SCreatorRegistry::~zo_SCreatorRegistry() {
    // The vector holds plain pointers, so its own destructor would free none of the creators.
    zo_CInquiryCreator::DestroyCreators(*this);
}

zo_SCreatorRegistry& zo_CInquiryCreator::GetCreators() {
    // A function-local static exists as soon as any caller gets here, even during the static
    // initialization of another source file.
    static zo_SCreatorRegistry sRegistry;
    return sRegistry;
}

void zo_CInquiryCreator::RegisterCreator(zo_SCreatorRegistry& ioRegistry,
                                         std::unique_ptr<zo_CInquiryCreator> iCreator) {
    if (!iCreator)
        return;
    ioRegistry.mCreators.push_back(iCreator.release());
    // The new creator sits at the end whatever its priority, so the next sorted query has to sort
    // again.
    ioRegistry.mSorted = false;
}

void zo_CInquiryCreator::SortByPriority(zo_SCreatorRegistry& ioRegistry) {
    if (ioRegistry.mSorted)
        return;
    // Creators registered with priorities 2, 1, 1 end up as 1, 1, 2, the two equal ones in their
    // registration order.
    std::stable_sort(ioRegistry.mCreators.begin(), ioRegistry.mCreators.end(), &ComparePriority);
    ioRegistry.mSorted = true;
}

zo_SCreatorRegistry& zo_CInquiryCreator::GetSortedCreators(zo_SCreatorRegistry& ioRegistry) {
    SortByPriority(ioRegistry);
    return ioRegistry;
}

zo_CInquiryCreator* zo_CInquiryCreator::FindByKind(const zo_SCreatorRegistry& iRegistry,
                                                   std::uint32_t iKind) {
    for (zo_CInquiryCreator* creator : iRegistry.mCreators)
        if (creator && creator->GetKind() == iKind)
            return creator;
    return nullptr;
}

void zo_CInquiryCreator::DestroyCreators(zo_SCreatorRegistry& ioRegistry) {
    for (zo_CInquiryCreator* creator : ioRegistry.mCreators)
        delete creator;
    // Emptying the list keeps a second call, such as the registry destructor's, from deleting the
    // creators again.
    ioRegistry.mCreators.clear();
    ioRegistry.mSorted = false;
}
