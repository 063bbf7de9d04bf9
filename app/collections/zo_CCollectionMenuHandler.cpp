// zo_CCollectionMenuHandler: the carrier of a collection frame's menu item handlers.
#include "zo_CCollectionMenuHandler.h"

#include "zo_CCollectionFrame.h"

// Builds a frame's item handlers from makers shared by all frames, skipping empty makers and null
// results, and takes them over in place order.
zo_CCollectionMenuHandler::zo_CCollectionMenuHandler(zo_CCollectionFrame& ioFrame)
    : zan_CMenuHandler(&ioFrame, 0) {
    for (const Maker& maker : PrivMakers())
        if (maker)
            if (std::unique_ptr<zan_MEventHandler> handler = maker(ioFrame))
                AttachHandler(handler.release());
}

zo_CCollectionMenuHandler::~zo_CCollectionMenuHandler() = default;

std::array<zo_CCollectionMenuHandler::Maker, zo_CCollectionMenuHandler::kPlaceCount>&
zo_CCollectionMenuHandler::PrivMakers() {
    static std::array<Maker, kPlaceCount> sMakers;
    return sMakers;
}

// Affects only menu handlers constructed afterwards; kPlaceCount must grow with EPlace, as the
// index is unchecked.
void zo_CCollectionMenuHandler::SetMaker(EPlace iPlace, Maker iMaker) {
    PrivMakers()[static_cast<std::size_t>(iPlace)] = std::move(iMaker);
}
