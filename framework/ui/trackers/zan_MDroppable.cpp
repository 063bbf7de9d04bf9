// zan_MDroppable: the mix-in of objects that accept drops.
#include "zan_MDroppable.h"

#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CStorageSpec.h"

// Carries a drag over a target from DragEnter through DragWithin to either DragLeave or Drop. Drop
// calls BeginDrop, then DropItem for each index, then EndDrop and ResetDragState. DropItem picks
// the format, and DropFormatData wraps the item's data in a stream for ActivateDropHandler. The
// last feedback point is shared by these steps: it tells whether feedback is showing and where it
// must be hidden.
zan_MDroppable::~zan_MDroppable() = default;

std::uint32_t zan_MDroppable::DragEnter(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    // Asked once per drag; DragWithin relies on the stored answer until the next DragEnter.
    mFeedbackWanted = WantsFeedback(ioClient);
    if (mFeedbackWanted) {
        ShowFeedback(ioClient, iPoint);
        mLastFeedbackPoint = iPoint;
    }
    return GetDropEffect(ioClient, iPoint);
}

std::uint32_t zan_MDroppable::DragWithin(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    // The base FeedbackChanged answers false, so feedback stays where DragEnter showed it unless a
    // subclass overrides that. The effect below is asked for again on each move regardless.
    if (mFeedbackWanted && FeedbackChanged(iPoint)) {
        HideFeedback(ioClient, mLastFeedbackPoint);
        ShowFeedback(ioClient, iPoint);
        mLastFeedbackPoint = iPoint;
    }
    return GetDropEffect(ioClient, iPoint);
}

std::uint32_t zan_MDroppable::Drop(zan_CDragClient& ioClient, const zan_SPoint& iPoint) {
    mDropPoint = iPoint;
    if (PrivShowsFeedback()) {
        // Hidden where it was shown, so the two drawings pair up.
        HideFeedback(ioClient, mLastFeedbackPoint);
        mLastFeedbackPoint = zan_SPoint();
    }
    std::uint32_t effect = 0;
    // What an item does may destroy this object (a command that takes its view away): from then on
    // nothing of it is touched.
    const std::weak_ptr<bool> life = mLife;
    try {
        BeginDrop(ioClient);
        const std::int32_t count = ioClient.GetItemCount();
        for (std::int32_t index = 0; index < count; ++index) {
            DropItem(ioClient, index);
            // The token is a local weak pointer, so this test reads nothing of the object. The
            // client belongs to the caller and can still be asked for its effect.
            if (life.expired())
                return ioClient.GetDropEffect();
        }
        effect = ioClient.GetDropEffect();
        EndDrop(ioClient, effect);
    } catch (...) {
        if (life.expired())
            throw;
        // Runs before IgnoresDropError is asked, so whatever BeginDrop opened is closed whether
        // the exception is swallowed or passed on.
        EndDrop(ioClient, 0);
        if (!IgnoresDropError(ioClient)) {
            // Rethrowing skips the reset at the end of the method, so the state is cleared here
            // first.
            ResetDragState(ioClient);
            throw;
        }
        effect = 0;
    }
    ResetDragState(ioClient);
    return effect;
}

void zan_MDroppable::DragLeave(zan_CDragClient& ioClient) {
    if (PrivShowsFeedback()) {
        HideFeedback(ioClient, mLastFeedbackPoint);
        mLastFeedbackPoint = zan_SPoint();
    }
    ResetDragState(ioClient);
}

void zan_MDroppable::ResetDragState(zan_CDragClient& /*ioClient*/) {
    mLastFeedbackPoint = zan_SPoint();
    mDropPoint = zan_SPoint();
}

bool zan_MDroppable::CanAcceptDrag(zan_CDragClient& ioClient) {
    // Without this test a drag with no items would pass, because the loop below would find nothing
    // to refuse.
    if (ioClient.IsEmpty())
        return false;
    const std::int32_t count = ioClient.GetItemCount();
    std::uint32_t code = 0;
    for (std::int32_t index = 0; index < count; ++index) {
        if (!CanAcceptAny(ioClient, index, code))
            return false;
    }
    return true;
}

// The object's order of formats decides, not the item's: with accepted codes A then B, an item
// that offers both yields A. When nothing matches, oCode is left as it was.
bool zan_MDroppable::CanAcceptAny(zan_CDragClient& ioClient, std::int32_t iIndex, std::uint32_t& oCode) {
    std::vector<std::uint32_t> formats;
    GetAcceptedFormats(formats);
    for (const std::uint32_t code : formats) {
        if (ioClient.HasFormat(code, iIndex)) {
            oCode = code;
            return true;
        }
    }
    return false;
}

std::uint32_t zan_MDroppable::GetDropEffect(zan_CDragClient& /*ioClient*/, const zan_SPoint& /*iPoint*/) {
    return zan_kDropEffectCopy;
}

void zan_MDroppable::DropItem(zan_CDragClient& ioClient, std::int32_t iIndex) {
    std::uint32_t code = 0;
    // An item without an accepted format is skipped and the drop goes on with the next one. The
    // same holds when the chosen format yields no data; no second format is tried.
    if (!CanAcceptAny(ioClient, iIndex, code))
        return;
    if (zan_CInterchangeFormatData* item = ioClient.GetFormatData(code, iIndex))
        DropFormatData(ioClient, *item);
}

void zan_MDroppable::DropFormatData(zan_CDragClient& /*ioClient*/, zan_CInterchangeFormatData& ioItem) {
    // Sink and stream live only for this call, so a handler must finish reading before it returns.
    // The spec passes on the format code, by which a handler can tell the formats apart.
    zan_CInterchangeDataSink sink(ioItem);
    zan_CReadStream stream(sink, false);
    const zan_CStorageSpec spec(zan_CStorageSpec::kInterchange, ioItem.GetFormatCode());
    ActivateDropHandler(stream, spec);
}
