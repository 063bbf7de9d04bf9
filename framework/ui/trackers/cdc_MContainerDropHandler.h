// cdc_MContainerDropHandler: what a window's drop target asks of the drop handling of its frames.
#pragma once

#include <cstdint>

class zan_CDragClient;

/// The drop handling of the frames of a window: the frame under a point, and the drag protocol over the
/// drag's client, with the key state (MK_ bits) and the point in client coordinates.
class cdc_MContainerDropHandler {
public:
    cdc_MContainerDropHandler() = default;
    cdc_MContainerDropHandler(const cdc_MContainerDropHandler&) = delete;
    cdc_MContainerDropHandler& operator=(const cdc_MContainerDropHandler&) = delete;
    virtual ~cdc_MContainerDropHandler() = default;
    /// Whether a frame lies under the point.
    [[nodiscard]] virtual bool HasFrameAt(double iH, double iV) const = 0;
    virtual std::uint32_t DragEnter(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH,
                                    double iV) = 0;
    virtual std::uint32_t DragOver(zan_CDragClient& ioClient, std::uint32_t iKeyState, double iH,
                                   double iV) = 0;
    /// Answers whether the frame took the data.
    virtual bool Drop(zan_CDragClient& ioClient, double iH, double iV, std::uint32_t iEffect) = 0;
    virtual void DragLeave(zan_CDragClient& ioClient) = 0;
};
