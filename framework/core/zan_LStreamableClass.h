// The class node of one streamable class, and the declaration that makes a class streamable.
#pragma once

#include "zan_CLimitingReadSink.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_MStreamable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/// The node of streamable class X, whose streamable base is Base (zan_MStreamable, an archivable family
/// base, or another streamable class). X gives `static constexpr std::uint32_t kClassID` and its own
/// level routines, `void WriteLevel(zan_CWriteStream&) const` and `void ReadLevel(zan_CReadStream&)`,
/// and may give `std::int32_t GetLevelSize() const` to size its level without writing it, or else
/// `std::int32_t GetExpectedLevelSize() const`, a guess at it (CClassNode::GetExpectedLevelSize). A
/// reader that must accept records from before the class existed reads only when bytes are available.
template <class X, class Base> class zan_LStreamableClass final : public zan_MStreamable::CClassNode {
public:
    /// The one node of X, made on first use.
    [[nodiscard]] static const zan_LStreamableClass& Get() {
        static const zan_LStreamableClass sNode;
        return sNode;
    }

    [[nodiscard]] std::uint32_t GetClassID() const override { return X::kClassID; }

    [[nodiscard]] std::int32_t GetLevelSize(const zan_MStreamable& iObject) const override {
        if constexpr (DeclaresOwnSize())
            return static_cast<const X&>(iObject).X::GetLevelSize();
        else
            return CClassNode::GetLevelSize(iObject);
    }

    [[nodiscard]] std::int32_t GetDeclaredLevelSize(const zan_MStreamable& iObject) const override {
        if constexpr (DeclaresOwnSize())
            return static_cast<const X&>(iObject).X::GetLevelSize();
        else
            return -1;
    }

    [[nodiscard]] std::int32_t GetExpectedLevelSize(const zan_MStreamable& iObject) const override {
        if constexpr (requires { &X::GetExpectedLevelSize; }) {
            using Own = decltype(&X::GetExpectedLevelSize);
            if constexpr (std::is_same_v<Own, std::int32_t (X::*)() const> ||
                          std::is_same_v<Own, std::int32_t (X::*)() const noexcept>)
                return static_cast<const X&>(iObject).X::GetExpectedLevelSize();
        }
        return 0;
    }

    void WriteLevel(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) const override {
        static_assert(std::is_same_v<decltype(&X::WriteLevel), void (X::*)(zan_CWriteStream&) const>,
                      "a streamable class declares its own WriteLevel");
        static_cast<const X&>(iObject).X::WriteLevel(ioStream);
    }

    void ReadLevel(zan_CReadStream& ioStream, zan_MStreamable& ioObject) const override {
        static_assert(std::is_same_v<decltype(&X::ReadLevel), void (X::*)(zan_CReadStream&)>,
                      "a streamable class declares its own ReadLevel");
        static_cast<X&>(ioObject).X::ReadLevel(ioStream);
    }

    /// The chain is known here at compile time: a record whose levels are exactly the class's is read
    /// with direct calls to each class's own reader, not a virtual call a level.
    bool ReadMatchingLevels(zan_CReadStream& ioLevelStream, zan_CLimitingReadSink& ioLevelSink,
                            zan_MStreamable& ioObject, const std::uint32_t* iIDs, const std::int32_t* iSizes,
                            int iCount) const override {
        static constexpr auto kIDs = LevelIDs();
        if (iCount != LevelCount())
            return false;
        for (int i = 0; i < iCount; ++i) {
            if (iIDs[i] != kIDs[static_cast<std::size_t>(i)])
                return false;
        }
        ReadLevelBodies(ioLevelStream, ioLevelSink, static_cast<X&>(ioObject), iSizes);
        return true;
    }

    /// The chain is known here at compile time: the headers are compared with the class's in place.
    bool ReadWindowRecord(zan_CReadStream& ioStream, zan_MStreamable& ioObject) const override {
        return ReadWindowRecordOf(ioStream, static_cast<X&>(ioObject));
    }

    /// ReadWindowRecord for an object of the class, without a call through the node.
    [[gnu::always_inline]] static bool ReadWindowRecordOf(zan_CReadStream& ioStream, X& ioObject) {
        if constexpr (LevelCount() > zan_MStreamable::kMaxLevels || !HasDistinctIDs()) {
            return false;
        } else {
            constexpr int kCount = LevelCount();
            constexpr std::int32_t kHeaderBytes = 4 + 6 * kCount;
            static constexpr auto kIDs = LevelIDs();
            zan_CSink& sink = ioStream.GetSink();
            const std::uint8_t* bytes = sink.PeekDirect(kHeaderBytes);
            if (bytes == nullptr)
                return false;
            (void)ioStream.TakeValue<std::int16_t>(bytes);
            if (ioStream.TakeValue<std::int16_t>(bytes) != kCount)
                return false;
            std::int32_t sizes[kCount];
            std::int32_t bodyBytes = 0;
            for (int i = 0; i < kCount; ++i) {
                const auto id = ioStream.TakeValue<std::uint32_t>(bytes);
                const std::int32_t size = ioStream.TakeValue<std::uint16_t>(bytes);
                if (id != kIDs[static_cast<std::size_t>(i)] || size == zan_MStreamable::kLongSizeMark)
                    return false;
                sizes[i] = size;
                bodyBytes += size;
            }
            // Every body lies in the window too, as reading checks before any body is read.
            if (sink.PeekDirect(kHeaderBytes + bodyBytes) == nullptr)
                return false;
            (void)sink.TakeDirect(kHeaderBytes);
            // Confined to the first level when made, as a sink of no limit restarted at it is; every level
            // lies in the window.
            zan_CLimitingReadSink levelSink(sink, sizes[0], zan_CLimitingReadSink::kInWindow);
            zan_CReadStream levelStream(levelSink, ioStream.IsSwapping());
            ReadLevelBodies<true, true>(levelStream, levelSink, ioObject, sizes);
            levelSink.FinishInWindow();
            return true;
        }
    }

    /// The chain is known here at compile time, so a record whose levels all declare their sizes is
    /// sized and written with direct calls to each class's own routines, not two virtual calls a level.
    bool WriteDeclaredRecord(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) const override {
        if constexpr (DeclaresAllSizes() && LevelCount() <= zan_MStreamable::kMaxLevels) {
            const X& object = static_cast<const X&>(iObject);
            std::int32_t sizes[LevelCount()];
            PutLevelSizes(object, sizes);
            static constexpr auto kIDs = LevelIDs();
            WriteLevelHeaders(ioStream, LevelCount(), kIDs.data(), sizes);
            std::int32_t position = ioStream.GetSink().GetPosition();
            WriteLevelBodies(ioStream, object, sizes, position);
            return true;
        } else {
            return false;
        }
    }

private:
    template <class, class> friend class zan_LStreamableClass;

    // The node of the streamable base: another zan_LStreamableClass, or the root (a plain CClassNode).
    using ParentNode = std::remove_cvref_t<decltype(Base::GetStaticClassNode())>;
    static constexpr bool HasParentLevels() { return !std::is_same_v<ParentNode, CClassNode>; }

    // Whether X gives the size of its own level, as GetLevelSize() const.
    static constexpr bool DeclaresOwnSize() {
        if constexpr (requires { &X::GetLevelSize; }) {
            using Own = decltype(&X::GetLevelSize);
            return std::is_same_v<Own, std::int32_t (X::*)() const> ||
                   std::is_same_v<Own, std::int32_t (X::*)() const noexcept>;
        } else {
            return false;
        }
    }
    static constexpr bool DeclaresAllSizes() {
        if constexpr (HasParentLevels())
            return DeclaresOwnSize() && ParentNode::DeclaresAllSizes();
        else
            return DeclaresOwnSize();
    }
    // The levels of X's records, most basic first, as GetLevelChain lists them.
    static constexpr int LevelCount() {
        if constexpr (HasParentLevels())
            return ParentNode::LevelCount() + 1;
        else
            return 1;
    }
    static constexpr std::array<std::uint32_t, LevelCount()> LevelIDs() {
        std::array<std::uint32_t, LevelCount()> ids{};
        if constexpr (HasParentLevels()) {
            const auto parent = ParentNode::LevelIDs();
            for (std::size_t i = 0; i < parent.size(); ++i)
                ids[i] = parent[i];
        }
        ids[LevelCount() - 1] = X::kClassID;
        return ids;
    }
    // Whether no two of the levels share a class id (a record naming one twice is refused).
    static constexpr bool HasDistinctIDs() {
        const auto ids = LevelIDs();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (ids[i] == ids[j])
                    return false;
            }
        }
        return true;
    }
    static void PutLevelSizes(const X& iObject, std::int32_t* oSizes) {
        if constexpr (HasParentLevels())
            ParentNode::PutLevelSizes(iObject, oSizes);
        oSizes[LevelCount() - 1] = iObject.X::GetLevelSize();
    }
    // Each level straight through from ioPosition, most basic first; one that comes out another length
    // than declared, or fails, is written again as a limiting sink writes it.
    static void WriteLevelBodies(zan_CWriteStream& ioStream, const X& iObject, const std::int32_t* iSizes,
                                 std::int32_t& ioPosition) {
        if constexpr (HasParentLevels())
            ParentNode::WriteLevelBodies(ioStream, iObject, iSizes, ioPosition);
        constexpr int kLevel = LevelCount() - 1;
        try {
            iObject.X::WriteLevel(ioStream);
            const std::int32_t end = ioStream.GetSink().GetPosition();
            if (end - ioPosition == iSizes[kLevel]) {
                ioPosition = end;
                return;
            }
        } catch (...) {
            // Written again below.
        }
        ioPosition = RewriteSizedLevel(ioStream, iObject, kLevel, iSizes[kLevel], ioPosition);
    }

    // Each level in turn, most basic first, confined to its size; with kFirstConfined the sink is
    // confined to the first level already, with kInWindow every level lies in the inner sink's window.
    template <bool kFirstConfined = false, bool kInWindow = false>
    static void ReadLevelBodies(zan_CReadStream& ioStream, zan_CLimitingReadSink& ioSink, X& ioObject,
                                const std::int32_t* iSizes) {
        if constexpr (HasParentLevels())
            ParentNode::template ReadLevelBodies<kFirstConfined, kInWindow>(ioStream, ioSink, ioObject,
                                                                            iSizes);
        if constexpr (!kFirstConfined || HasParentLevels()) {
            if constexpr (kInWindow)
                ioSink.RestartInWindow(iSizes[LevelCount() - 1]);
            else
                ioSink.Restart(iSizes[LevelCount() - 1]);
        }
        ioObject.X::ReadLevel(ioStream);
    }

    zan_LStreamableClass() : CClassNode(&Base::GetStaticClassNode()) {
        static_assert(X::kClassID != 0, "class id 0 is the root's");
        static_assert(std::is_base_of_v<Base, X>);
    }
};

/// Declares class X (derived from Base) streamable with the four-character class id iClassID: its class
/// id, its node, and the GetClassNode override. Put it in the class body; it leaves access public.
#define ZAN_STREAMABLE_CLASS(X, Base, iClassID)                                                              \
public:                                                                                                      \
    static constexpr std::uint32_t kClassID = (iClassID);                                                    \
    [[nodiscard]] static const zan_LStreamableClass<X, Base>& GetStaticClassNode() {                         \
        return zan_LStreamableClass<X, Base>::Get();                                                         \
    }                                                                                                        \
    [[nodiscard]] const zan_MStreamable::CClassNode& GetClassNode() const override {                         \
        return GetStaticClassNode();                                                                         \
    }                                                                                                        \
    bool ReadOwnWindowRecord(zan_CReadStream& ioStream) override {                                           \
        return zan_LStreamableClass<X, Base>::ReadWindowRecordOf(ioStream, *this);                           \
    }
