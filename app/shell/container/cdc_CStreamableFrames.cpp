// cdc_CStreamableFrames: the frames record of a document, over a frame container.
#include "cdc_CStreamableFrames.h"

#include "cdc_CComponentContainer.h"
#include "cdc_CDefContainerInterface.h"
#include "cdc_CFrameArchiver.h"
#include "cdc_CFrameContainer.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_Prefetch.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/ui/cdc_CWindowPlaceMemo.h"
#include "framework/ui/zan_CComponentFrame.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

/// The fewest bytes one stored frame takes: its class code and an empty record.
constexpr std::int64_t kSmallestStoredFrame = 8;
/// Fewer bytes than almost any stored frame takes (a component frame's own level alone is longer), for
/// guessing the record's size.
constexpr std::int64_t kUsualStoredFrame = 64;
/// How many frames ahead writing asks the processor to fetch, and the whole of each.
constexpr std::size_t kPrefetchDistance = 6;

/// Keeps the container's changes of frames in one batch while it lives; told once at its end.
class CFramesBatch {
public:
    explicit CFramesBatch(cdc_CFrameContainer& ioContainer) : mContainer(ioContainer) {
        mContainer.BeginFramesBatch();
    }
    CFramesBatch(const CFramesBatch&) = delete;
    CFramesBatch& operator=(const CFramesBatch&) = delete;
    ~CFramesBatch() {
        if (mEnded)
            return;
        // Only on the way out of a read error: a listener's failure must not replace it.
        try {
            mContainer.EndFramesBatch();
        } catch (...) {
        }
    }
    void End() {
        mEnded = true;
        mContainer.EndFramesBatch();
    }

private:
    cdc_CFrameContainer& mContainer;
    bool mEnded = false;
};

/// Whether frames are stored, asking the archiver once for each run of frames of one kind: a page's
/// frames are mostly of a few kinds, and the archiver's answer does not change while frames are written.
class CStoredKinds {
public:
    [[nodiscard]] bool IsStored(const zan_CComponentFrame& iFrame) {
        const std::uint32_t kind = iFrame.GetArchiveID();
        if (!mAsked || kind != mKind) {
            mKind = kind;
            mStored = cdc_CFrameArchiver::Get().IsRegistered(kind);
            mAsked = true;
        }
        return mStored;
    }

private:
    std::uint32_t mKind = 0;
    bool mStored = false;
    bool mAsked = false;
};

} // namespace

cdc_CStreamableFrames::~cdc_CStreamableFrames() = default;

bool cdc_CStreamableFrames::IsStored(const zan_CComponentFrame& iFrame) {
    // The archiver writes nothing for a kind it does not know: such a frame must not be counted either.
    return cdc_CFrameArchiver::Get().IsRegistered(iFrame.GetArchiveID());
}

std::int32_t cdc_CStreamableFrames::GetFrameCount() const {
    return mContainer->GetFrameCount();
}

std::int32_t cdc_CStreamableFrames::GetExpectedLevelSize() const {
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(4 + kUsualStoredFrame * GetFrameCount(), INT32_MAX));
}

void cdc_CStreamableFrames::WriteLevel(zan_CWriteStream& ioStream) const {
    // Every frame's record holds its page position, worked out from its window's scroll position and
    // container, which do not change while the frames are written.
    cdc_CDefContainerInterface::CWindowOffsetMemo offsets;
    const zan_SPoint shift = PrivReadingShift();
    if (shift.h != 0.0 || shift.v != 0.0)
        offsets.ShiftWindow(mContainer->GetHostWindow(), shift);
    zan_CSink& sink = ioStream.GetSink();
    if (sink.CanRewrite()) {
        // One pass over the frames, the count filled in after.
        const std::int32_t countAt = sink.GetPosition();
        ioStream.WriteInt32(0);
        std::int32_t count = 0;
        const cdc_CFrameArchiver& archiver = cdc_CFrameArchiver::Get();
        CStoredKinds kinds;
        const auto& frames = mContainer->GetFrames();
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Frames lie anywhere in memory: asking for the ones a few places on hides the wait for them.
            if (i + kPrefetchDistance < frames.size())
                zan_PrefetchBytes(frames[i + kPrefetchDistance].get(), sizeof(zan_CComponentFrame));
            // A frame whose component is not in the document would make the whole file unreadable.
            if (kinds.IsStored(*frames[i]) && PrivNamesComponent(*frames[i])) {
                archiver.WriteRegistered(ioStream, *frames[i]);
                ++count;
            }
        }
        const std::int32_t end = sink.GetPosition();
        sink.SetPosition(countAt);
        ioStream.WriteInt32(count);
        sink.SetPosition(end);
        return;
    }
    std::int32_t count = 0;
    CStoredKinds kinds;
    for (const auto& frame : mContainer->GetFrames())
        count += kinds.IsStored(*frame) && PrivNamesComponent(*frame) ? 1 : 0;
    ioStream.WriteInt32(count);
    for (const auto& frame : mContainer->GetFrames()) {
        if (kinds.IsStored(*frame) && PrivNamesComponent(*frame))
            cdc_CFrameArchiver::Get().WriteRegistered(ioStream, *frame);
    }
}

zan_SPoint cdc_CStreamableFrames::PrivReadingShift() const {
    cdc_CContainerInterface* face = cdc_GetContainerInterface();
    const auto pageRectOf = [face](const zan_CComponentFrame& iFrame) {
        zan_SPoint place;
        if (face != nullptr)
            face->AddFrameOffset(iFrame, place);
        else
            place = iFrame.GetLocation();
        zan_SPoint size;
        iFrame.GetSize(size);
        return zan_SRect(place.h, place.v, place.h + size.h, place.v + size.v);
    };
    const auto& frames = mContainer->GetFrames();
    // Almost every page lies wholly right of and below its corner: one look at each frame tells.
    const bool off = std::any_of(frames.begin(), frames.end(), [&](const auto& iFrame) {
        const zan_SRect rect = pageRectOf(*iFrame);
        return rect.left < 0.0 || rect.top < 0.0;
    });
    if (!off)
        return {};
    // Reading takes the union of the frames it made, as the container unites them.
    zan_SRect bounds;
    bool first = true;
    CStoredKinds kinds;
    for (const auto& frame : frames) {
        if (!kinds.IsStored(*frame) || !PrivNamesComponent(*frame))
            continue;
        const zan_SRect rect = pageRectOf(*frame);
        if (first)
            bounds = rect;
        else
            bounds.Union(rect);
        first = false;
    }
    if (first || (bounds.left >= 0.0 && bounds.top >= 0.0))
        return {};
    return {bounds.left - 5.0, bounds.top - 5.0};
}

bool cdc_CStreamableFrames::PrivNamesComponent(const zan_CComponentFrame& iFrame) const {
    const zan_CComponentReference& reference = iFrame.GetComponentReference();
    if (mComponents != nullptr && reference.GetDocumentKey() == mComponents->GetDocumentKey())
        return mComponents->GetComponent(reference.GetComponentKey()) != nullptr;
    return iFrame.GetContainerEntry() != nullptr;
}

void cdc_CStreamableFrames::ReadLevel(zan_CReadStream& ioStream) {
    if (!ioStream.GetSink().HasReadable(4))
        return;
    const std::int32_t count = ioStream.ReadInt32();
    if (count > 0) {
        ioStream.CheckReadable(count * kSmallestStoredFrame);
        // The count is checked against the bytes left: room for that many frames is bounded by the file.
        mContainer->ReserveFrames(static_cast<std::size_t>(count));
    }
    // The page's listeners hear of the frames read once, not once a frame.
    CFramesBatch batch(*mContainer);
    const std::int32_t before = mContainer->GetFrameCount();
    const std::size_t held = mContainer->GetFrames().size();
    // The page's bounds, which adding and moving frames leave as they are.
    const zan_SRect page = mContainer->GetBounds();
    const zan_SPoint corner = page.TopLeft();
    // Whether a frame read reaches left of or above the page, looked at while the frame is at hand: the
    // page's frame bounds, a union of its frames, can then only reach there when one of its frames does.
    bool reachesOff = false;
    std::size_t looked = 0;
    const cdc_CFrameArchiver& archiver = cdc_CFrameArchiver::Get();
    cdc_CFrameArchiver::SCreatorMemo creators;
    const cdc_CWindowPlaceMemo place(mContainer->GetHostWindow());
    try {
        for (std::int32_t i = 0; i < count; ++i) {
            std::unique_ptr<zan_CComponentFrame> frame;
            archiver.Read(ioStream, mContainer->GetHostWindow(), frame, creators);
            if (!frame)
                continue;
            // Components are read before their frames: a frame that names none of them is malformed, and
            // would be written under another document's key at every save.
            if (!PrivNamesComponent(*frame))
                throw zan_XFormatError();
            frame->BuildContentBeforeAdding();
            const zan_SPoint stored = frame->GetLocation();
            zan_CComponentFrame& added = *frame;
            const std::size_t framesBefore = mContainer->GetFrames().size();
            mContainer->AddFrame(std::move(frame));
            ++looked;
            // A container that keeps one frame drops the others: nothing is asked of them.
            if (mContainer->GetFrames().size() == framesBefore)
                continue;
            // The corner of the frame's page rectangle, as the container works it out. A frame already
            // where it goes is left there, as moving it there would leave it.
            const zan_SPoint wanted(stored.h + corner.h, stored.v + corner.v);
            zan_SPoint at = added.GetLocation();
            if (at.h != wanted.h || at.v != wanted.v) {
                mContainer->MoveFrameTo(added, wanted);
                at = added.GetLocation();
            }
            reachesOff = reachesOff || at.h - page.left < 0.0 || at.v - page.top < 0.0;
        }
    } catch (const zan_XFormatError&) {
        // A malformed frame record: the page keeps none of the frames read before it, which are the
        // container's last ones.
        mRefused = true;
        while (mContainer->GetFrames().size() > held) {
            if (!mContainer->RemoveFrame(*mContainer->GetFrames().back()))
                break;
        }
        throw;
    }
    if (reachesOff || mContainer->GetFrames().size() != looked) {
        const zan_SRect bounds = mContainer->GetFramesBounds();
        if (bounds.left < 0.0 || bounds.top < 0.0) {
            mContainer->ScrollBy(zan_SPoint(bounds.left - 5.0, bounds.top - 5.0));
            mContainer->SetPageOrigin(zan_SPoint());
        }
    }
    batch.End();
    // A frame that takes on a frame read after it (a graph its information text) finds it now.
    std::vector<zan_CComponentFrame*> read;
    for (std::size_t i = held; i < mContainer->GetFrames().size(); ++i)
        read.push_back(mContainer->GetFrames()[i].get());
    for (zan_CComponentFrame* frame : read)
        frame->PageFramesRead();
    if (count > 0 && mContainer->GetFrameCount() - before < count)
        throw zan_XFormatError(kShortError);
}
