// zan_CDragData: the data of a drag as the framework's drop handling sees it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// The formats a drag offers and the bytes of each, copied from the platform's drag data when the drag
/// enters a window. The bytes come from another program and are untrusted.
class zan_CDragData {
public:
    void Add(std::string iFormat, std::string iBytes) {
        mItems.emplace_back(std::move(iFormat), std::move(iBytes));
    }
    [[nodiscard]] bool HasFormat(const std::string& iFormat) const;
    /// The bytes of the format; empty when the drag does not offer it.
    [[nodiscard]] const std::string& GetBytes(const std::string& iFormat) const;
    [[nodiscard]] std::size_t CountFormats() const noexcept { return mItems.size(); }

private:
    std::vector<std::pair<std::string, std::string>> mItems;
};

/// Drop effects: none, copy, move, link.
inline constexpr std::int32_t zan_kDropEffectNone = 0;
inline constexpr std::int32_t zan_kDropEffectCopy = 1;
inline constexpr std::int32_t zan_kDropEffectMove = 2;
inline constexpr std::int32_t zan_kDropEffectLink = 4;

/// What a window's drop target asks of the drop handling of its frames: the frame under a point, and
/// the drag protocol, with the key state (MK_ bits) and the point in client coordinates.
class cdc_MContainerDropHandler {
public:
    cdc_MContainerDropHandler() = default;
    cdc_MContainerDropHandler(const cdc_MContainerDropHandler&) = delete;
    cdc_MContainerDropHandler& operator=(const cdc_MContainerDropHandler&) = delete;
    virtual ~cdc_MContainerDropHandler() = default;
    /// Whether a frame lies under the point.
    [[nodiscard]] virtual bool HasFrameAt(double iH, double iV) const = 0;
    virtual std::int32_t DragEnter(const zan_CDragData& iData, std::uint32_t iKeyState, double iH,
                                   double iV) = 0;
    virtual std::int32_t DragOver(const zan_CDragData& iData, std::uint32_t iKeyState, double iH,
                                  double iV) = 0;
    virtual std::int32_t Drop(const zan_CDragData& iData, double iH, double iV, std::int32_t iEffect) = 0;
    virtual void DragLeave() = 0;
};
