// zan_CPicture: a picture held as an enhanced metafile, shared through the program's handle registry.
#include "zan_CPicture.h"

#include "zan_CGraphicsContext.h"

#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_ULimits.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Counts, in one map for the whole program, how many pictures hold each metafile handle.
// Constructing or copying a picture adds a registration, and destroying or reassigning it gives
// one back. The release that brings the count to zero deletes the metafile, so copies share one
// handle without copying its bytes. Frame, bytes and drawing are read through that handle, and the
// stored frame serves when there is none.
std::map<zan_HEnhMetaFile, std::int32_t>& PrivRegistry() {
    static std::map<zan_HEnhMetaFile, std::int32_t> registry;
    return registry;
}

} // namespace

zan_CPicture::zan_CPicture(zan_HEnhMetaFile iMetafile, bool /*iFlag*/) : mMetafile(iMetafile) {
    PrivRegister(mMetafile);
}

zan_CPicture::zan_CPicture(const zan_CPicture& iOther) : mMetafile(iOther.mMetafile), mFrame(iOther.mFrame) {
    PrivRegister(mMetafile);
}

zan_CPicture& zan_CPicture::operator=(const zan_CPicture& iOther) {
    if (this != &iOther) {
        // Registering before releasing keeps a handle common to both pictures from reaching zero:
        // a count of 2 goes to 3 and back to 2.
        PrivRegister(iOther.mMetafile);
        PrivRelease(mMetafile);
        mMetafile = iOther.mMetafile;
        mFrame = iOther.mFrame;
    }
    return *this;
}

zan_CPicture::~zan_CPicture() {
    PrivRelease(mMetafile);
}

zan_CPicture zan_CPicture::FromBytes(const std::uint8_t* iBytes, std::size_t iSize) {
    zan_HEnhMetaFile metafile = zan_win_UHandles::CreateMetafileHandle(iBytes, iSize);
    zan_CPicture picture(metafile);
    // Stores the header's bounds as the frame too, so that GetFrame still answers with them after
    // DetachHandle.
    picture.GetFrame(picture.mFrame);
    return picture;
}

zan_CPicture zan_CPicture::FromBitmap(const zan_win_CImageSurface& iBitmap) {
    const std::vector<std::uint8_t> bytes = zan_win_UMetafiles::MakeFromBitmap(iBitmap);
    return FromBytes(bytes.data(), bytes.size());
}

bool zan_CPicture::GetRenderSize(std::int32_t& oWidth, std::int32_t& oHeight) const {
    oWidth = oHeight = 0;
    zan_SRect frame;
    GetFrame(frame);
    const double width = std::ceil(frame.right - frame.left);
    const double height = std::ceil(frame.bottom - frame.top);
    // The test is written as a negated whole so that a NaN side, which fails every comparison, is
    // turned away as well.
    if (!(width >= 1.0 && height >= 1.0 && std::isfinite(width) && std::isfinite(height)))
        return false;
    const auto side = static_cast<double>(zan_win_ULimits::kMaxPictureSide);
    // With a limit of 4096, a frame of 8192 by 2048 gets scale 0.5 and renders at 4096 by 1024. A
    // frame of 10000 by 1 would round to a height of 0, which the clamp raises to 1.
    const double scale = std::min({1.0, side / width, side / height});
    oWidth = static_cast<std::int32_t>(std::clamp(std::round(width * scale), 1.0, side));
    oHeight = static_cast<std::int32_t>(std::clamp(std::round(height * scale), 1.0, side));
    return true;
}

zan_HEnhMetaFile zan_CPicture::DetachHandle() {
    zan_HEnhMetaFile metafile = mMetafile;
    if (metafile != nullptr) {
        auto& registry = PrivRegistry();
        const auto found = registry.find(metafile);
        // Gives up this picture's registration without deleting the metafile; other pictures that
        // share the handle stay counted.
        if (found != registry.end() && --found->second <= 0) {
            registry.erase(found);
        }
    }
    mMetafile = nullptr;
    return metafile;
}

void zan_CPicture::GetFrame(zan_SRect& oFrame) const {
    if (mMetafile == nullptr) {
        oFrame = mFrame;
        return;
    }
    zan_win_SIntRect bounds;
    zan_win_UHandles::GetMetafileHandleBounds(bounds, mMetafile);
    // The header's bounds include their last pixel: 0 to 99 becomes 0 to 100, a width of 100.
    oFrame = zan_SRect(bounds.left, bounds.top, bounds.right + 1.0, bounds.bottom + 1.0);
}

const std::vector<std::uint8_t>& zan_CPicture::GetBytes() const {
    // The result is a reference, so the empty case needs a vector that outlives the call.
    static const std::vector<std::uint8_t> kNone;
    return mMetafile != nullptr ? mMetafile->mBytes : kNone;
}

bool zan_CPicture::Draw(zan_CGraphicsContext& iContext, const zan_SRect& iRect) const {
    zan_win_CDeviceContext* device = iContext.GetHDC();
    if (device == nullptr || mMetafile == nullptr) {
        return false;
    }
    zan_SRect rect = iRect;
    iContext.MapRect(rect);
    return zan_win_UHandles::PlayMetafileHandle(*device, mMetafile, rect.ToIntRect());
}

std::int32_t zan_CPicture::GetRegistrationCount(zan_HEnhMetaFile iMetafile) {
    const auto found = PrivRegistry().find(iMetafile);
    return found == PrivRegistry().end() ? 0 : found->second;
}

void zan_CPicture::PrivRegister(zan_HEnhMetaFile iMetafile) {
    if (iMetafile != nullptr) {
        // A handle new to the map starts at 0, so its first registration makes 1.
        ++PrivRegistry()[iMetafile];
    }
}

void zan_CPicture::PrivRelease(zan_HEnhMetaFile iMetafile) {
    if (iMetafile == nullptr) {
        return;
    }
    auto& registry = PrivRegistry();
    const auto found = registry.find(iMetafile);
    if (found == registry.end()) {
        return;
    }
    if (--found->second <= 0) {
        // The entry goes along with the handle, so that a later handle of the same value starts
        // counting afresh.
        registry.erase(found);
        zan_win_UHandles::DeleteMetafileHandle(iMetafile);
    }
}
