// Streamable records: an object written as one level per streamable class.
#include "zan_MStreamable.h"

#include "zan_CCountingSink.h"
#include "zan_CCountingStream.h"
#include "zan_CLimitingReadSink.h"
#include "zan_CLimitingWriteSink.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_XFormatError.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using CClassNode = zan_MStreamable::CClassNode;

constexpr std::int32_t kLongSizeMark = zan_MStreamable::kLongSizeMark;

// A record's bytes, headers included, must fit its 32-bit positions.
void PrivCheckRecordLength(std::int64_t iTotal) {
    if (iTotal > 2147483647)
        zan_MStreamable::CClassNode::ThrowRecordTooLong();
}

struct SLevel {
    const CClassNode* node;
    std::uint32_t id;
    std::int32_t size;
};

using LevelList = std::array<SLevel, zan_MStreamable::kMaxLevels>;

// Sizes measured during one outermost size or write, so that a record nested in a level is measured
// once, not once per enclosing level. Only nested objects are kept; an entry goes when its object dies,
// so a later object at the same address is measured afresh.
class CSizeSession {
public:
    CSizeSession() : mOuter(sActive == nullptr) {
        if (mOuter)
            sActive = this;
    }
    CSizeSession(const CSizeSession&) = delete;
    CSizeSession& operator=(const CSizeSession&) = delete;
    ~CSizeSession() {
        if (mOuter)
            sActive = nullptr;
    }

    [[nodiscard]] bool IsNested() const { return !mOuter; }

    static CSizeSession* Active() { return sActive; }

    // The level sizes of iObject in chain order, measured on first call.
    std::int32_t LevelSize(const zan_MStreamable& iObject, const CClassNode& iNode, int iIndex) {
        if (!IsNested())
            return iNode.GetLevelSize(iObject);
        std::vector<std::int32_t>& sizes = sActive->mSizes[&iObject];
        if (static_cast<int>(sizes.size()) <= iIndex)
            sizes.resize(static_cast<std::size_t>(iIndex) + 1, -1);
        if (sizes[static_cast<std::size_t>(iIndex)] < 0)
            sizes[static_cast<std::size_t>(iIndex)] = iNode.GetLevelSize(iObject);
        return sizes[static_cast<std::size_t>(iIndex)];
    }

    void Forget(const zan_MStreamable* iObject) { mSizes.erase(iObject); }

private:
    static inline CSizeSession* sActive = nullptr;
    bool mOuter;
    std::unordered_map<const zan_MStreamable*, std::vector<std::int32_t>> mSizes;
};

// The object's levels, most basic first.
int PrivBuildLevels(const zan_MStreamable& iObject, LevelList& oLevels) {
    const std::vector<CClassNode::SLevelNode>& chain = iObject.GetClassNode().GetLevelChain();
    if (chain.size() > oLevels.size())
        throw zan_XFormatError(zan_XFormatError::kMaxDepthExceeded);
    const int count = static_cast<int>(chain.size());
    for (int i = 0; i < count; ++i) {
        const CClassNode::SLevelNode& level = chain[static_cast<std::size_t>(i)];
        oLevels[static_cast<std::size_t>(i)] = SLevel{level.mNode, level.mClassID, 0};
    }
    return count;
}

std::int64_t PrivMeasureLevels(const zan_MStreamable& iObject, CSizeSession& ioSession, LevelList& ioLevels,
                               int iCount) {
    std::int64_t total = 4;
    for (int i = 0; i < iCount; ++i) {
        SLevel& level = ioLevels[static_cast<std::size_t>(i)];
        level.size = ioSession.LevelSize(iObject, *level.node, i);
        total += zan_MStreamable::LevelHeaderBytes(level.size) + std::int64_t{level.size};
    }
    PrivCheckRecordLength(total);
    return total;
}

} // namespace

zan_MStreamable::~zan_MStreamable() {
    if (CSizeSession* session = CSizeSession::Active())
        session->Forget(this);
}

const zan_MStreamable::CClassNode& zan_MStreamable::GetClassNode() const {
    return GetRootNode();
}

const zan_MStreamable::CClassNode& zan_MStreamable::GetRootNode() {
    static const CClassNode sRoot(nullptr);
    return sRoot;
}

const std::vector<zan_MStreamable::CClassNode::SLevelNode>&
zan_MStreamable::CClassNode::PrivBuildLevelChain() const {
    std::vector<SLevelNode> chain;
    for (const CClassNode* node = this; node != nullptr; node = node->GetParent()) {
        if (const std::uint32_t id = node->GetClassID(); id != 0)
            chain.push_back(SLevelNode{node, id});
    }
    mLevelChain.assign(chain.rbegin(), chain.rend());
    mHasLevelChain = true;
    return mLevelChain;
}

std::int32_t zan_MStreamable::CClassNode::GetLevelSize(const zan_MStreamable& iObject) const {
    zan_CCountingStream counter;
    WriteLevel(counter, iObject);
    return counter.GetCount();
}

std::int32_t zan_MStreamable::GetStreamedSize() const {
    CSizeSession session;
    LevelList levels;
    const int count = PrivBuildLevels(*this, levels);
    return static_cast<std::int32_t>(PrivMeasureLevels(*this, session, levels, count));
}

void zan_MStreamable::CClassNode::ThrowRecordTooLong() {
    throw std::length_error("zan_MStreamable: record longer than 2147483647 bytes");
}

namespace {

void PrivWriteHeaders(zan_CWriteStream& ioStream, const LevelList& iLevels, int iCount) {
    std::uint32_t ids[zan_MStreamable::kMaxLevels] = {};
    std::int32_t sizes[zan_MStreamable::kMaxLevels] = {};
    for (int i = 0; i < iCount; ++i) {
        ids[i] = iLevels[static_cast<std::size_t>(i)].id;
        sizes[i] = iLevels[static_cast<std::size_t>(i)].size;
    }
    zan_MStreamable::CClassNode::WriteLevelHeaders(ioStream, iCount, ids, sizes);
}

void PrivWriteSizedLevel(zan_CWriteStream& ioStream, const SLevel& iLevel, const zan_MStreamable& iObject) {
    zan_CLimitingWriteSink levelSink(ioStream.GetSink(), iLevel.size);
    zan_CWriteStream levelStream(levelSink, ioStream.IsSwapping());
    iLevel.node->WriteLevel(levelStream, iObject);
}

// A level written again from iStart within a limiting sink; returns the position after it.
std::int32_t PrivRewriteSizedLevel(zan_CWriteStream& ioStream, const SLevel& iLevel,
                                   const zan_MStreamable& iObject, std::int32_t iStart) {
    zan_CSink& sink = ioStream.GetSink();
    sink.SetPosition(iStart);
    PrivWriteSizedLevel(ioStream, iLevel, iObject);
    return sink.GetPosition();
}

// On a sink that can rewrite, a level of declared size is written straight through and its length
// checked after; a level that turns out longer or shorter than declared, or whose writing fails, is
// written again within a limiting sink, so that the bytes and the failure are those of writing it there.
void PrivWriteSizedLevelInPlace(zan_CWriteStream& ioStream, const SLevel& iLevel,
                                const zan_MStreamable& iObject) {
    zan_CSink& sink = ioStream.GetSink();
    const std::int32_t start = sink.GetPosition();
    try {
        iLevel.node->WriteLevel(ioStream, iObject);
        if (sink.GetPosition() - start == iLevel.size)
            return;
    } catch (...) {
        // Written again below.
    }
    PrivRewriteSizedLevel(ioStream, iLevel, iObject, start);
}

} // namespace

std::int32_t zan_MStreamable::CClassNode::RewriteSizedLevel(zan_CWriteStream& ioStream,
                                                           const zan_MStreamable& iObject, int iLevel,
                                                           std::int32_t iSize, std::int32_t iStart) {
    const SLevelNode& level = iObject.GetClassNode().GetLevelChain()[static_cast<std::size_t>(iLevel)];
    return PrivRewriteSizedLevel(ioStream, SLevel{level.mNode, level.mClassID, iSize}, iObject, iStart);
}

namespace {

// One pass over a sink that can rewrite, for a record with a level that does not declare its size: levels
// whose class declares a size are written within it as always; the others are written straight through,
// their headers filled in after. A level's header is written short, or long where the level is expected
// at 65535 bytes or more and the record goes at the end of a sink that grows; a level that turns out to
// need the other form moves the bodies by 4 bytes, up or down, and a record that comes out shorter gives
// the room back.
void PrivWriteInPlace(zan_CWriteStream& ioStream, const zan_MStreamable& iObject, LevelList& ioLevels,
                      int iCount) {
    zan_CSink& sink = ioStream.GetSink();
    const std::int32_t start = sink.GetPosition();
    const bool atEnd = sink.GetLength() == start;
    bool unknown[zan_MStreamable::kMaxLevels];
    bool reservedLong[zan_MStreamable::kMaxLevels];
    for (int i = 0; i < iCount; ++i) {
        SLevel& level = ioLevels[static_cast<std::size_t>(i)];
        level.size = level.node->GetDeclaredLevelSize(iObject);
        unknown[i] = level.size < 0;
        // Only on a sink that takes bytes as far as positions reach: a wrong guess needs 4 bytes beyond the
        // record until they are given back, which a buffer with room for the record alone does not have.
        reservedLong[i] = unknown[i] && atEnd && level.node->GetExpectedLevelSize(iObject) >= kLongSizeMark &&
                          sink.GetWritableCount() >= INT32_MAX - start;
        if (unknown[i])
            level.size = reservedLong[i] ? kLongSizeMark : 0;
    }
    PrivWriteHeaders(ioStream, ioLevels, iCount);
    const std::int32_t bodyStart = sink.GetPosition();
    std::int32_t shift = 0; // how far the bodies must move up; down when negative
    for (int i = 0; i < iCount; ++i) {
        SLevel& level = ioLevels[static_cast<std::size_t>(i)];
        if (!unknown[i]) {
            PrivWriteSizedLevelInPlace(ioStream, level, iObject);
            continue;
        }
        const std::int32_t levelStart = sink.GetPosition();
        level.node->WriteLevel(ioStream, iObject);
        level.size = sink.GetPosition() - levelStart;
        shift += 4 * ((level.size >= kLongSizeMark ? 1 : 0) - (reservedLong[i] ? 1 : 0));
    }
    const std::int32_t end = sink.GetPosition();
    PrivCheckRecordLength(std::int64_t{end} - start + shift);
    if (shift == 0) {
        sink.SetPosition(start);
        PrivWriteHeaders(ioStream, ioLevels, iCount);
        sink.SetPosition(end);
        return;
    }
    const std::int32_t bodyBytes = end - bodyStart;
    if (shift > 0) {
        // Room for the longer headers at the end first.
        static constexpr std::uint8_t kZeros[4 * zan_MStreamable::kMaxLevels] = {};
        sink.SetPosition(end);
        ioStream.WriteBytes(kZeros, shift);
    }
    // The bodies move, in place when the sink's window holds them and the room they move into.
    const std::int32_t low = std::min(bodyStart, bodyStart + shift);
    sink.SetPosition(low);
    if (std::uint8_t* bytes = sink.ReserveDirect(bodyBytes + std::abs(shift))) {
        std::memmove(bytes + (bodyStart + shift - low), bytes + (bodyStart - low),
                     static_cast<std::size_t>(bodyBytes));
    } else {
        auto bodies = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(bodyBytes));
        sink.SetPosition(bodyStart);
        sink.Read(bodies.get(), bodyBytes);
        sink.SetPosition(bodyStart + shift);
        ioStream.WriteBytes(bodies.get(), bodyBytes);
    }
    sink.SetPosition(start);
    PrivWriteHeaders(ioStream, ioLevels, iCount);
    if (shift < 0)
        sink.SetLength(end + shift);
    sink.SetPosition(end + shift);
}

} // namespace

namespace {

// Every record but one of declared sizes on a sink that can rewrite; kept out of Write, which runs for
// every record.
[[gnu::noinline]] void PrivWriteRecord(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) {
    zan_CSink& sink = ioStream.GetSink();
    if (sink.CanRewrite()) {
        LevelList levels;
        const int count = PrivBuildLevels(iObject, levels);
        PrivWriteInPlace(ioStream, iObject, levels, count);
        return;
    }
    CSizeSession session;
    // Measuring an enclosing level: the size is all that counts, and the sizes are kept for the write.
    if (auto* counter = dynamic_cast<zan_CCountingSink*>(&sink)) {
        counter->Write(nullptr, iObject.GetStreamedSize());
        return;
    }
    LevelList levels;
    const int count = PrivBuildLevels(iObject, levels);
    PrivMeasureLevels(iObject, session, levels, count);
    PrivWriteHeaders(ioStream, levels, count);
    for (int i = 0; i < count; ++i)
        PrivWriteSizedLevel(ioStream, levels[static_cast<std::size_t>(i)], iObject);
}

} // namespace

void zan_MStreamable::Write(zan_CWriteStream& ioStream) const {
    if (ioStream.GetSink().CanRewrite() && GetClassNode().WriteDeclaredRecord(ioStream, *this))
        return;
    PrivWriteRecord(ioStream, *this);
}

namespace {

// Every record but one of the class's own levels in the sink's window; kept out of Read, which runs for
// every record.
[[gnu::noinline]] void PrivReadRecord(zan_CReadStream& ioStream, zan_MStreamable& ioObject,
                                      const CClassNode& iNode) {
    const std::vector<CClassNode::SLevelNode>& levels = iNode.GetLevelChain();
    if (levels.size() > static_cast<std::size_t>(zan_MStreamable::kMaxLevels))
        throw zan_XFormatError(zan_XFormatError::kMaxDepthExceeded);
    const int levelCount = static_cast<int>(levels.size());

    ioStream.CheckReadable(4);
    (void)ioStream.ReadInt16();
    const std::int16_t headerCount = ioStream.ReadInt16();
    if (headerCount > zan_MStreamable::kMaxLevels)
        throw zan_XFormatError(zan_XFormatError::kMaxDepthExceeded);
    if (headerCount < 0)
        throw zan_XFormatError();

    std::uint32_t ids[zan_MStreamable::kMaxLevels];
    std::int32_t sizes[zan_MStreamable::kMaxLevels];
    std::int64_t bodyBytes = 0;
    for (int i = 0; i < headerCount; ++i) {
        ioStream.CheckReadable(6);
        std::uint32_t id;
        std::uint16_t shortSize;
        ioStream.ReadValues(id, shortSize);
        std::int32_t size = shortSize;
        if (size == kLongSizeMark) {
            ioStream.CheckReadable(4);
            size = ioStream.ReadInt32();
            if (size < 0)
                throw zan_XFormatError();
        }
        for (int j = 0; j < i; ++j) {
            if (ids[j] == id)
                throw zan_XFormatError();
        }
        ids[i] = id;
        sizes[i] = size;
        bodyBytes += size;
    }
    // Every body must be there before any is read, so that a cut record fails as malformed data.
    ioStream.CheckReadable(bodyBytes);

    // One limiting sink confines each level in turn: levels the object lacks are skipped in it, levels the
    // record lacks are read from it as empty.
    zan_CLimitingReadSink levelSink(ioStream.GetSink(), 0);
    zan_CReadStream levelStream(levelSink, ioStream.IsSwapping());
    // The object's own levels in order, read by its class's node.
    if (iNode.ReadMatchingLevels(levelStream, levelSink, ioObject, ids, sizes, headerCount))
        return;
    const auto readLevel = [&](int iLevel, std::int32_t iSize) {
        levelSink.Restart(iSize);
        levels[static_cast<std::size_t>(iLevel)].mNode->ReadLevel(levelStream, ioObject);
    };
    int next = 0; // the most basic level not yet handled
    for (int h = 0; h < headerCount; ++h) {
        int found = next;
        while (found < levelCount && levels[static_cast<std::size_t>(found)].mClassID != ids[h])
            ++found;
        if (found == levelCount) {
            levelSink.Restart(sizes[h]);
            continue;
        }
        for (; next < found; ++next)
            readLevel(next, 0);
        readLevel(found, sizes[h]);
        next = found + 1;
    }
    for (; next < levelCount; ++next)
        readLevel(next, 0);
}

} // namespace

void zan_MStreamable::Read(zan_CReadStream& ioStream) {
    if (!ReadOwnWindowRecord(ioStream))
        PrivReadRecord(ioStream, *this, GetClassNode());
}
