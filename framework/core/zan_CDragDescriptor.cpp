// zan_CDragDescriptor: where a drag comes from, or where a drop lands.
#include "zan_CDragDescriptor.h"

#include <unistd.h>

namespace {

// Turns a descriptor into a fixed block of words and back, and compares two descriptors level by
// level. Pack and Unpack rely on the same word numbers, so a change to one order needs the same
// change in the other. The bytes are placed by shifts, which makes them independent of the host's
// byte order: 0x01020304 is stored as 04 03 02 01. View equality builds on frame, frame on window
// and window on process, while the object test needs only the process.
void PrivPut(zan_CDragDescriptor::Bytes& oBytes, int iWord, std::uint32_t iValue) noexcept {
    for (int i = 0; i < 4; ++i)
        oBytes[static_cast<std::size_t>(iWord * 4 + i)] = static_cast<std::uint8_t>(iValue >> (8 * i));
}

// Starts at the highest byte, so 04 03 02 01 grows through 0x01, 0x0102 and 0x010203 to
// 0x01020304. The caller must have checked that the word lies within the buffer.
std::uint32_t PrivGet(const std::uint8_t* iBytes, int iWord) noexcept {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | iBytes[iWord * 4 + i];
    return value;
}

} // namespace

zan_CDragDescriptor::zan_CDragDescriptor(std::uint32_t iWindow)
    : mProcessId(static_cast<std::uint32_t>(::getpid())), mWindow(iWindow) {}

zan_CDragDescriptor::Bytes zan_CDragDescriptor::Pack() const noexcept {
    Bytes bytes{};
    PrivPut(bytes, 0, mProcessId);
    PrivPut(bytes, 1, mObjectKey);
    PrivPut(bytes, 2, mWindow);
    PrivPut(bytes, 3, mFrame);
    PrivPut(bytes, 4, mView);
    PrivPut(bytes, 5, mModifiers);
    // Signed values travel as their 32-bit pattern: -1 goes out as 0xFFFFFFFF, and the cast in
    // Unpack brings it back.
    PrivPut(bytes, 6, static_cast<std::uint32_t>(mStartH));
    PrivPut(bytes, 7, static_cast<std::uint32_t>(mStartV));
    PrivPut(bytes, 8, static_cast<std::uint32_t>(mGrabH));
    PrivPut(bytes, 9, static_cast<std::uint32_t>(mGrabV));
    return bytes;
}

std::optional<zan_CDragDescriptor> zan_CDragDescriptor::Unpack(const std::uint8_t* iBytes,
                                                               std::uint32_t iSize) noexcept {
    // This one test covers all the reads below, as the last word, 9, ends at byte 39.
    if (iBytes == nullptr || iSize < static_cast<std::uint32_t>(kByteSize))
        return std::nullopt;
    zan_CDragDescriptor descriptor;
    // Replaces this process's own id, which the constructor filled in; left there, IsSameProcess
    // would match any sender.
    descriptor.mProcessId = PrivGet(iBytes, 0);
    descriptor.mObjectKey = PrivGet(iBytes, 1);
    descriptor.mWindow = PrivGet(iBytes, 2);
    descriptor.mFrame = PrivGet(iBytes, 3);
    descriptor.mView = PrivGet(iBytes, 4);
    descriptor.mModifiers = PrivGet(iBytes, 5);
    descriptor.mStartH = static_cast<std::int32_t>(PrivGet(iBytes, 6));
    descriptor.mStartV = static_cast<std::int32_t>(PrivGet(iBytes, 7));
    descriptor.mGrabH = static_cast<std::int32_t>(PrivGet(iBytes, 8));
    descriptor.mGrabV = static_cast<std::int32_t>(PrivGet(iBytes, 9));
    return descriptor;
}

bool zan_CDragDescriptor::IsSameProcess(const zan_CDragDescriptor& iOther) const noexcept {
    return mProcessId == iOther.mProcessId;
}

bool zan_CDragDescriptor::IsSameObject(const zan_CDragDescriptor& iOther) const noexcept {
    // Without the zero test, two descriptors that never had a key set would count as the same
    // object.
    return IsSameProcess(iOther) && mObjectKey != 0 && mObjectKey == iOther.mObjectKey;
}

bool zan_CDragDescriptor::IsSameWindow(const zan_CDragDescriptor& iOther) const noexcept {
    // Has no zero test, unlike frame and view: two descriptors of one process with window 0 match.
    return IsSameProcess(iOther) && mWindow == iOther.mWindow;
}

bool zan_CDragDescriptor::IsSameFrame(const zan_CDragDescriptor& iOther) const noexcept {
    return IsSameWindow(iOther) && mFrame != 0 && mFrame == iOther.mFrame;
}

bool zan_CDragDescriptor::IsSameView(const zan_CDragDescriptor& iOther) const noexcept {
    return IsSameFrame(iOther) && mView != 0 && mView == iOther.mView;
}
