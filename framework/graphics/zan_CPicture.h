// zan_CPicture: a picture held as an enhanced metafile, shared through the program's handle registry.
#pragma once

#include "zan_SRect.h"

#include "platform/zan_win_UHandles.h"

#include <cstdint>
#include <vector>

class zan_CGraphicsContext;
class zan_win_CImageSurface;

/// A picture: an enhanced-metafile handle registered in the program's shared-handle registry (the last
/// registration released deletes the metafile) and a frame. The metafile keeps its bytes as they came,
/// so that a stored picture saves back unchanged; a picture made here from a bitmap is a minimal
/// metafile that holds the bitmap.
class zan_CPicture {
public:
    /// Registers the handle (null: no picture). The flag is accepted for the callers; it has no effect.
    explicit zan_CPicture(zan_HEnhMetaFile iMetafile = nullptr, bool iFlag = false);
    /// Shares the other's metafile and copies its frame.
    zan_CPicture(const zan_CPicture& iOther);
    zan_CPicture& operator=(const zan_CPicture& iOther);
    ~zan_CPicture();

    /// A picture over a checked copy of metafile bytes; malformed bytes throw zan_XFormatError.
    [[nodiscard]] static zan_CPicture FromBytes(const std::uint8_t* iBytes, std::size_t iSize);
    /// A picture of the bitmap: a metafile of one bitmap record, framed by the bitmap's size.
    [[nodiscard]] static zan_CPicture FromBitmap(const zan_win_CImageSurface& iBitmap);

    [[nodiscard]] bool HasMetafile() const noexcept { return mMetafile != nullptr; }
    [[nodiscard]] zan_HEnhMetaFile GetHandle() const noexcept { return mMetafile; }
    /// Takes the handle out: the picture no longer releases it, the caller deletes it.
    [[nodiscard]] zan_HEnhMetaFile DetachHandle();
    /// The bounds in the metafile's header in pixels (right and bottom exclusive), or the stored frame
    /// without a metafile.
    void GetFrame(zan_SRect& oFrame) const;
    void SetFrame(const zan_SRect& iFrame) noexcept { mFrame = iFrame; }
    /// The size a bitmap of the picture is rendered at: its frame, scaled down (aspect kept) so that no
    /// side passes 4,096 pixels, each side at least 1; false for a picture without a size.
    [[nodiscard]] bool GetRenderSize(std::int32_t& oWidth, std::int32_t& oHeight) const;
    /// The metafile's bytes; empty without one.
    [[nodiscard]] const std::vector<std::uint8_t>& GetBytes() const;
    /// Plays the picture into the rectangle (context coordinates); false when nothing could be played.
    bool Draw(zan_CGraphicsContext& iContext, const zan_SRect& iRect) const;

    /// The number of registrations of the handle; 0 for one the registry does not know.
    [[nodiscard]] static std::int32_t GetRegistrationCount(zan_HEnhMetaFile iMetafile);

private:
    static void PrivRegister(zan_HEnhMetaFile iMetafile);
    static void PrivRelease(zan_HEnhMetaFile iMetafile);

    zan_HEnhMetaFile mMetafile;
    zan_SRect mFrame;
};
