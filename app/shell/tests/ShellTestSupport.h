// Test kinds and helpers for the document-model tests.
#pragma once

#include "app/shell/container/cdc_CComponentArchiver.h"
#include "app/shell/container/cdc_CComponentContainer.h"
#include "app/shell/container/cdc_MFrameSection.h"
#include "app/shell/container/cdc_CDefContainerInterface.h"
#include "app/shell/container/cdc_CFrameArchiver.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/zo_RegisterShell.h"
#include "framework/ui/cdc_CContainerInterface.h"
#include "framework/ui/controls/zan_CControlHelper.h"
#include "framework/ui/controls/zan_CScrollBar.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/zan_CComponentFrame.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CRegion.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shelltest {

/// How many of the scroller view's bars are registered as native windows of the frame (the page clips
/// those where frames above it lie); -1 without a scroller view.
inline int RegisteredBars(const zan_CScrollerView* iScroller, const zan_CComponentFrame* iFrame) {
    if (iScroller == nullptr)
        return -1;
    int count = 0;
    for (const zan_CScrollBar* bar : {iScroller->GetHorizontalBar(), iScroller->GetVerticalBar()}) {
        // Either bar may be absent; it then adds nothing, so the result with a scroller view lies
        // between 0 and 2.
        if (bar == nullptr)
            continue;
        const auto& windows = cdc_GetContainerInterface()->GetNativeWindows();
        const auto found = windows.find(bar->GetHelper()->GetWindow());
        // A window registered for another frame does not count, so the bar must be both present in
        // the map and filed under iFrame.
        count += found != windows.end() && found->second == iFrame ? 1 : 0;
    }
    return count;
}

/// A content with one 32-bit value (level `tstN`).
class CTestContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(CTestContent, zan_CContent, zan_FourCC("tstN"))
    std::int32_t mValue = 0;
    // Must equal what WriteLevel writes: one 32-bit value, 4 bytes. A change to one needs the same
    // change to the other.
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteInt32(mValue); }
    void ReadLevel(zan_CReadStream& ioStream) { mValue = ioStream.ReadInt32(); }
};

/// A frame kind `tstF` with one 16-bit level of its own.
class CTestFrame : public zan_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(CTestFrame, zan_CComponentFrame, zan_FourCC("tstF"))
    explicit CTestFrame(zan_HWND iWindow) : zan_CComponentFrame(iWindow) {}
    CTestFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zan_CComponentFrame(iComponent, iWindow, iBounds) {}
    static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow) {
        return std::make_unique<CTestFrame>(iWindow);
    }
    std::uint16_t mTag = 0x7A7A;
    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 2; }
    void WriteLevel(zan_CWriteStream& ioStream) const { ioStream.WriteUInt16(mTag); }
    void ReadLevel(zan_CReadStream& ioStream) {
        // A level with fewer than 2 bytes left keeps the tag's initial 0x7A7A instead of failing.
        if (ioStream.GetSink().HasReadable(2))
            mTag = ioStream.ReadUInt16();
    }
};

/// A component kind `tstC` with a name level and a content.
class CTestComponent : public zan_CComponent {
    ZAN_ARCHIVABLE_CLASS(CTestComponent, zan_CComponent, zan_FourCC("tstC"))
    explicit CTestComponent(zan_MComponentOwner* iOwner) : zan_CComponent(iOwner) { InstallHelper(); }
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CTestComponent>(iSpec.GetOwner());
    }
    // The cast holds because CreateContent makes a CTestContent. The content must already exist,
    // since the pointer is not checked.
    [[nodiscard]] CTestContent& Content() const { return static_cast<CTestContent&>(*GetContent()); }
    void PostRestore(const zan_CStorageSpec& iSpec) override {
        ++mPostRestores;
        zan_CComponent::PostRestore(iSpec);
    }
    // The unique_ptr keeps the frame until RebuildContent has returned, so an exception there
    // still frees it. After release() the caller owns the bare pointer and must take it over.
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        auto frame = std::make_unique<CTestFrame>(*this, iWindow, iBounds);
        frame->RebuildContent();
        return frame.release();
    }
    zan_CString mName;
    int mPostRestores = 0;
    void WriteLevel(zan_CWriteStream& ioStream) const { mName.WriteTo(ioStream); }
    void ReadLevel(zan_CReadStream& ioStream) { mName.ReadFrom(ioStream); }

protected:
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CTestContent>(); }
};

/// A document owner with no undo history.
class CTestContainer : public cdc_CComponentContainer {
public:
    // Two documents in one test need different keys, since CTestInterface finds a document by
    // comparing them.
    explicit CTestContainer(std::uint32_t iKey = 7) : cdc_CComponentContainer(iKey) {}
    zan_CUndoHistory* GetUndoHistory() override { return nullptr; }
};

/// A frames record `SFms` whose frames are component keys (u32 code `tstF`, then a one-level record).
class CTestFrames : public cdc_MFrameSection {
public:
    std::vector<std::uint32_t> mKeys;
    void ReadFrames(zan_CReadStream& ioStream) override {
        CRecord record(*this);
        // ReadLevel appends, so the old keys must go first; otherwise a second read would add to
        // them.
        mKeys.clear();
        record.Read(ioStream);
    }
    void WriteFrames(zan_CWriteStream& ioStream) const override {
        // CRecord holds a non-const reference because it also reads; writing only looks at the
        // keys, so the cast changes nothing in this object.
        CRecord record(const_cast<CTestFrames&>(*this));
        record.Write(ioStream);
    }
    [[nodiscard]] std::int32_t GetFrameCount() const override {
        return static_cast<std::int32_t>(mKeys.size());
    }
    [[nodiscard]] std::int32_t GetFramesSize() const override {
        // A temporary record wraps the same keys, so the size comes from the same class that
        // writes them.
        return CRecord(const_cast<CTestFrames&>(*this)).GetStreamedSize();
    }

private:
    class CRecord : public zan_MStreamable {
        ZAN_STREAMABLE_CLASS(CRecord, zan_MStreamable, zan_FourCC("SFms"))
        explicit CRecord(CTestFrames& iOwner) : mOwner(iOwner) {}
        void WriteLevel(zan_CWriteStream& ioStream) const {
            // The count takes 4 bytes and each key another 4, so three keys make a level of 16
            // bytes.
            ioStream.WriteInt32(static_cast<std::int32_t>(mOwner.mKeys.size()));
            for (std::uint32_t key : mOwner.mKeys)
                ioStream.WriteUInt32(key);
        }
        void ReadLevel(zan_CReadStream& ioStream) {
            // A level too short for its count leaves the list empty.
            if (!ioStream.GetSink().HasReadable(4))
                return;
            const std::int32_t count = ioStream.ReadInt32();
            // The whole key block is checked before the loop reads it. Widening to 64 bits comes
            // before the multiplication, since a count of 0x7FFFFFFF times 4 does not fit in 32
            // bits. A negative count asks for 0 bytes and the loop then does not run.
            ioStream.CheckReadable(std::int64_t{count < 0 ? 0 : count} * 4);
            for (std::int32_t i = 0; i < count; ++i)
                mOwner.mKeys.push_back(ioStream.ReadUInt32());
        }
        CTestFrames& mOwner;
    };
};

/// A page container with a fixed client size that counts its invalidations.
class CTestPage : public cdc_COverlapFrameContainer {
public:
    CTestPage(zan_HWND iWindow, const zan_SRect& iBounds, zan_SPoint iClientSize = zan_SPoint(1000, 800))
        : cdc_COverlapFrameContainer(iWindow, iBounds), mClientSize(iClientSize) {}
    // The size comes from the constructor, so the page needs no real window behind its handle.
    [[nodiscard]] zan_SPoint GetHostClientSize() const override { return mClientSize; }
    zan_SPoint mClientSize;
    int mInvalidations = 0;
    zan_CRegion mInvalidRegion;
    zan_SRect mInvalidRect; // around every rectangle invalidated

protected:
    // Nothing is painted. Rectangles grow one enclosing rectangle while regions are joined in
    // mInvalidRegion, and both kinds add to the same count.
    void InvalidateHostRect(const zan_SRect& iRect) override {
        ++mInvalidations;
        mInvalidRect.Union(iRect);
    }
    void InvalidateHostRegion(const zan_CRegion& iRegion) override {
        ++mInvalidations;
        mInvalidRegion.Union(iRegion);
    }
};

/// The container interface over one document and its page window, with a settable scroll position.
class CTestInterface : public cdc_CDefContainerInterface {
public:
    // These pointers are not owned: the document and the page must outlive the time this interface
    // is installed.
    cdc_CComponentContainer* mDocument = nullptr;
    cdc_CFrameContainer* mPage = nullptr;
    zan_HWND mWindow = nullptr;
    zan_SPoint mScroll;
    // Just the one document is known; another key, or no document set, gives null.
    cdc_CComponentContainer* GetComponentContainer(std::uint32_t iKey) override {
        return mDocument != nullptr && iKey == mDocument->GetDocumentKey() ? mDocument : nullptr;
    }
    cdc_CFrameContainer* GetFrameContainer(zan_HWND iWindow) override {
        return iWindow == mWindow ? mPage : nullptr;
    }
    void GetScrollPosition(zan_HWND iWindow, zan_SPoint& oPoint) override {
        oPoint = iWindow == mWindow ? mScroll : zan_SPoint();
    }
    // A window other than mWindow, or a missing document, gives 0.
    std::uint32_t GetDocumentKeyOfWindow(zan_HWND iWindow) override {
        return iWindow == mWindow && mDocument != nullptr ? mDocument->GetDocumentKey() : 0;
    }
    zan_HWND GetDocumentWindow(std::uint32_t iKey) override {
        return mDocument != nullptr && iKey == mDocument->GetDocumentKey() ? mWindow : nullptr;
    }
};

/// A fake window handle: only compared, never used as an address.
inline zan_HWND TestWindow(std::uintptr_t iValue = 0x5000) {
    return reinterpret_cast<zan_HWND>(iValue);
}

inline void RegisterTestKinds() {
    // The archivers get a class ID and the function that makes the kind, so this must run before a
    // document with test kinds is read.
    zo_RegisterShell();
    cdc_CComponentArchiver::Get().Register(CTestComponent::kClassID, &CTestComponent::Create);
    cdc_CFrameArchiver::Get().Register(CTestFrame::kClassID, &CTestFrame::Create);
}

// Reads from the start wherever writing left the position, and leaves the position at 0 so that
// the sink can be read again.
inline std::vector<std::uint8_t> TakeBytes(zan_CDequeSink& ioSink) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(ioSink.GetLength()));
    ioSink.SetPosition(0);
    // An empty vector's data() may be null, so an empty sink is not read at all.
    if (!bytes.empty())
        ioSink.Read(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    ioSink.SetPosition(0);
    return bytes;
}

} // namespace shelltest
