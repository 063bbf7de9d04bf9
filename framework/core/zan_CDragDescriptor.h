// zan_CDragDescriptor: where a drag comes from, or where a drop lands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

/// The drag descriptor (format `Zdrg`): ten 32-bit little-endian words, 40 bytes: process id, object
/// key, window, frame, view, modifiers, start h, start v, and a grab point h and v that a source may fill
/// (zero otherwise). Window, frame and view
/// are tokens the program registers for them (window handles and view tokens), never addresses, so a
/// descriptor from outside can name nothing. The tests are asked of the receiver's own descriptor with
/// the received one as the argument; a key of 0 on the receiver's side never matches.
class zan_CDragDescriptor {
public:
    static constexpr std::int32_t kByteSize = 40;
    using Bytes = std::array<std::uint8_t, kByteSize>;

    /// This process, the window token, every other field 0.
    explicit zan_CDragDescriptor(std::uint32_t iWindow = 0);

    /// The 40 bytes.
    [[nodiscard]] Bytes Pack() const noexcept;
    /// The descriptor of received bytes; none when fewer than 40 bytes are given (bytes beyond 40 are
    /// ignored).
    [[nodiscard]] static std::optional<zan_CDragDescriptor> Unpack(const std::uint8_t* iBytes,
                                                                   std::uint32_t iSize) noexcept;

    [[nodiscard]] bool IsSameProcess(const zan_CDragDescriptor& iOther) const noexcept;
    [[nodiscard]] bool IsSameObject(const zan_CDragDescriptor& iOther) const noexcept;
    [[nodiscard]] bool IsSameWindow(const zan_CDragDescriptor& iOther) const noexcept;
    [[nodiscard]] bool IsSameFrame(const zan_CDragDescriptor& iOther) const noexcept;
    [[nodiscard]] bool IsSameView(const zan_CDragDescriptor& iOther) const noexcept;

    std::uint32_t mProcessId = 0;
    std::uint32_t mObjectKey = 0;
    std::uint32_t mWindow = 0;
    std::uint32_t mFrame = 0;
    std::uint32_t mView = 0;
    std::uint32_t mModifiers = 0;
    std::int32_t mStartH = 0;
    std::int32_t mStartV = 0;
    std::int32_t mGrabH = 0;
    std::int32_t mGrabV = 0;
};
