// cdc_CStreamableFrames: the frames record of a document, over a frame container.
#pragma once

#include "cdc_MFrameSection.h"

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/graphics/zan_SPoint.h"

#include <cstdint>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponentFrame;

/// The record `SFms`: a count and, bottom of the z-order first, every stored frame of the container as
/// its class code and record; a frame of a kind the frame archiver does not know is left out. Reading
/// adds the frames to the
/// container and, when they reach left of or above the page, scrolls them so that they start at (5, 5)
/// with the page origin at (0, 0). It does not own the container.
class cdc_CStreamableFrames : public zan_MStreamable, public cdc_MFrameSection {
    ZAN_STREAMABLE_CLASS(cdc_CStreamableFrames, zan_MStreamable, zan_FourCC("SFms"))

    static constexpr const char* kShortError = "cdc_CStreamableFrames::PrivReadFrom error!";

    explicit cdc_CStreamableFrames(cdc_CFrameContainer& ioContainer) : mContainer(&ioContainer) {}
    /// Reading checks the components a frame names in the document's own container, without going
    /// through the container interface for the frames of that document.
    cdc_CStreamableFrames(cdc_CFrameContainer& ioContainer, const cdc_CComponentContainer& iComponents)
        : mContainer(&ioContainer), mComponents(&iComponents) {}
    ~cdc_CStreamableFrames() override;

    /// Whether the frame archiver can write the frame.
    [[nodiscard]] static bool IsStored(const zan_CComponentFrame& iFrame);

    void ReadFrames(zan_CReadStream& ioStream) override { Read(ioStream); }
    void WriteFrames(zan_CWriteStream& ioStream) const override { Write(ioStream); }
    [[nodiscard]] std::int32_t GetFramesSize() const override { return GetStreamedSize(); }
    [[nodiscard]] std::int32_t GetFrameCount() const override;

    /// A guess at the level's size from the number of frames, so that a long record is given the long
    /// size form before it is written.
    [[nodiscard]] std::int32_t GetExpectedLevelSize() const;
    /// Frames that reach left of or above the page are written moved as reading moves them (the written
    /// frames' corner at (5, 5)), so that the document reopens to the bytes it was saved in; the page
    /// keeps them where they are.
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// Fewer frames than counted (frames of unknown kinds left out) raises kShortError, the frames read
    /// staying in the container. A malformed frame record, or one whose component is not in the
    /// document, raises its zan_XFormatError after taking out every frame this read added.
    void ReadLevel(zan_CReadStream& ioStream);
    /// Whether the last read stopped at a malformed frame record.
    [[nodiscard]] bool WasRefused() const noexcept { return mRefused; }

private:
    [[nodiscard]] bool PrivNamesComponent(const zan_CComponentFrame& iFrame) const;
    /// How far reading moves the written frames: the corner of their page rectangles less (5, 5) when it
    /// lies left of or above the page, else none.
    [[nodiscard]] zan_SPoint PrivReadingShift() const;

    cdc_CFrameContainer* mContainer;
    const cdc_CComponentContainer* mComponents = nullptr;
    bool mRefused = false;
};
