// Streamable records: an object written as one level per streamable class.
#pragma once

#include "zan_CWriteStream.h"

#include <cstdint>
#include <vector>

class zan_CLimitingReadSink;
class zan_CReadStream;

/// The interface of every object the program stores. A record is a 16-bit word 0, a signed 16-bit level
/// count N (at most 64 on reading), N level headers (class id as uint32, size as uint16, or 65535 and the
/// size as int32), most basic class first, then the N level bodies. Classes override only GetClassNode
/// (ZAN_STREAMABLE_CLASS does it); sizing, writing and reading work from the class nodes. A reader skips
/// levels its object does not have and reads the object's levels missing from the record as empty.
class zan_MStreamable {
public:
    class CClassNode;

    /// The most levels a record may have.
    static constexpr int kMaxLevels = 64;
    /// A level size from this on is stored as this mark followed by the size as int32.
    static constexpr std::int32_t kLongSizeMark = 65535;
    /// The bytes of a level's header: id and short size, or id, mark and long size.
    static constexpr std::int32_t LevelHeaderBytes(std::int32_t iSize) {
        return iSize < kLongSizeMark ? 6 : 10;
    }

    zan_MStreamable() = default;
    zan_MStreamable(const zan_MStreamable&) = default;
    zan_MStreamable& operator=(const zan_MStreamable&) = default;
    virtual ~zan_MStreamable();

    /// The node of the object's most derived streamable class; the root node for a plain object.
    [[nodiscard]] virtual const CClassNode& GetClassNode() const;
    /// The bytes Write produces.
    [[nodiscard]] virtual std::int32_t GetStreamedSize() const;
    /// Writes the record. A level that writes more than its size fails with the limiting write sink's
    /// overflow; one that writes less is filled with zero bytes. On a sink that can rewrite, levels whose
    /// class gives no size of its own are written in one pass and their sizes filled in after.
    virtual void Write(zan_CWriteStream& ioStream) const;
    /// Reads a record into the object. Throws zan_XFormatError for more than 64 levels, a negative level
    /// count or size, a class id listed twice, or levels longer than the bytes left, all before any level
    /// body is read; a level reader that reads past its level fails with the limiting read sink's
    /// underflow. The object may hold the levels read before a failure.
    virtual void Read(zan_CReadStream& ioStream);
    /// What the class node's ReadWindowRecord does with this object, asked of the object itself: one call
    /// where a record is read in place. ZAN_STREAMABLE_CLASS gives it; false here, with nothing read.
    virtual bool ReadOwnWindowRecord(zan_CReadStream& /*ioStream*/) { return false; }

    /// The node that stands for zan_MStreamable itself: class id 0, no parent, no level.
    [[nodiscard]] static const CClassNode& GetRootNode();
    /// The node a class derived from this one names as its parent; each streamable class hides it.
    [[nodiscard]] static const CClassNode& GetStaticClassNode() { return GetRootNode(); }
};

/// The static node of one streamable class: its class id, its parent's node, and its own level. One
/// exists per class, for the program's life.
class zan_MStreamable::CClassNode {
public:
    explicit CClassNode(const CClassNode* iParent) : mParent(iParent) {}
    CClassNode(const CClassNode&) = delete;
    CClassNode& operator=(const CClassNode&) = delete;
    virtual ~CClassNode() = default;

    /// The node of the class's streamable base; null for the root.
    [[nodiscard]] const CClassNode* GetParent() const { return mParent; }

    /// The class id, a four-character code; 0 for the root, which is not a level.
    [[nodiscard]] virtual std::uint32_t GetClassID() const { return 0; }
    /// The size of this class's own level for the object; the base writes the level into a counting
    /// stream and returns the count.
    [[nodiscard]] virtual std::int32_t GetLevelSize(const zan_MStreamable& iObject) const;
    /// The size of this class's own level when the class gives it without writing the level; -1 when
    /// only writing the level tells.
    [[nodiscard]] virtual std::int32_t GetDeclaredLevelSize(const zan_MStreamable& /*iObject*/) const {
        return -1;
    }
    /// A guess at the size of this class's own level for the object, when the class does not declare
    /// it: a level expected at 65535 bytes or more is given room for the long size form before it is
    /// written, so that it need not be moved after. Only the speed of writing depends on it; 0 here.
    [[nodiscard]] virtual std::int32_t GetExpectedLevelSize(const zan_MStreamable& /*iObject*/) const {
        return 0;
    }
    /// Writes this class's own fields only.
    virtual void WriteLevel(zan_CWriteStream& /*ioStream*/, const zan_MStreamable& /*iObject*/) const {}
    /// On a sink that can rewrite, writes the whole record of iObject, whose class this node is, when
    /// every level declares its size: the same bytes and failures as writing it level by level. False,
    /// with nothing written, when the node cannot (the base never can).
    virtual bool WriteDeclaredRecord(zan_CWriteStream& /*ioStream*/,
                                     const zan_MStreamable& /*iObject*/) const {
        return false;
    }
    /// Reads this class's own fields only.
    virtual void ReadLevel(zan_CReadStream& /*ioStream*/, zan_MStreamable& /*ioObject*/) const {}
    /// Reads a record whose headers name exactly the class's levels, most basic first, all in the short
    /// size form, when the stream's sink window holds its headers and bodies: the same as Read does with
    /// it, the headers taken in one step. False, with nothing read, for any other record; the base never
    /// reads.
    virtual bool ReadWindowRecord(zan_CReadStream& /*ioStream*/, zan_MStreamable& /*ioObject*/) const {
        return false;
    }
    /// Reads the bodies of a record whose iCount headers name exactly the class's levels, most basic
    /// first, with ids iIDs and sizes iSizes: each level in turn is confined to its size in ioLevelSink
    /// (ioLevelStream reads through it) and read, as Read does, but with direct calls to each class's own
    /// reader. False, with nothing read, when the ids are not the class's levels in order; the base never
    /// reads.
    virtual bool ReadMatchingLevels(zan_CReadStream& /*ioLevelStream*/, zan_CLimitingReadSink& /*ioLevelSink*/,
                                    zan_MStreamable& /*ioObject*/, const std::uint32_t* /*iIDs*/,
                                    const std::int32_t* /*iSizes*/, int /*iCount*/) const {
        return false;
    }

    /// A level of the class's records: its node and class id.
    struct SLevelNode {
        const CClassNode* mNode;
        std::uint32_t mClassID;
    };
    /// The levels of the class's records, most basic first (nodes of id 0 left out); worked out on first
    /// use and kept, as the chain of nodes never changes.
    [[nodiscard]] const std::vector<SLevelNode>& GetLevelChain() const {
        return mHasLevelChain ? mLevelChain : PrivBuildLevelChain();
    }

    /// Writes a record's leading zero word, its level count iCount and the headers of its levels with the
    /// given ids and sizes, after checking that the record fits 32-bit positions. Inlined, so that the
    /// record writers that know their levels at compile time put the headers together without a loop.
    [[gnu::always_inline]] static void WriteLevelHeaders(zan_CWriteStream& ioStream, int iCount,
                                                         const std::uint32_t* iIDs,
                                                         const std::int32_t* iSizes) {
        std::int64_t total = 4;
        int longCount = 0;
        for (int i = 0; i < iCount; ++i) {
            longCount += iSizes[i] < kLongSizeMark ? 0 : 1;
            total += LevelHeaderBytes(iSizes[i]) + std::int64_t{iSizes[i]};
        }
        if (total > 2147483647)
            ThrowRecordTooLong();
        // Put together here and written in one go: the stream's fields need not be read again after
        // every value put, as they must be when the values go straight into the sink's window.
        std::uint8_t bytes[4 + 10 * kMaxLevels];
        std::uint8_t* out = bytes;
        ioStream.PutValue(out, std::int16_t{0});
        ioStream.PutValue(out, static_cast<std::int16_t>(iCount));
        for (int i = 0; i < iCount; ++i) {
            ioStream.PutValue(out, iIDs[i]);
            if (iSizes[i] < kLongSizeMark) {
                ioStream.PutValue(out, static_cast<std::uint16_t>(iSizes[i]));
            } else {
                ioStream.PutValue(out, static_cast<std::uint16_t>(kLongSizeMark));
                ioStream.PutValue(out, iSizes[i]);
            }
        }
        // Short headers only, the usual case, make a length known where the level count is.
        if (longCount == 0)
            ioStream.WriteBytes(bytes, 4 + 6 * iCount);
        else
            ioStream.WriteBytes(bytes, static_cast<std::int32_t>(out - bytes));
    }
    /// Throws std::length_error for a record longer than 32-bit positions reach.
    [[noreturn]] static void ThrowRecordTooLong();
    /// Writes level iLevel of the object's chain again from iStart within a limiting sink of its declared
    /// size, after it was written straight through at iStart and came out another length or failed: the
    /// bytes and the failure are those of writing it there. Returns the position after it.
    static std::int32_t RewriteSizedLevel(zan_CWriteStream& ioStream, const zan_MStreamable& iObject,
                                          int iLevel, std::int32_t iSize, std::int32_t iStart);

private:
    const std::vector<SLevelNode>& PrivBuildLevelChain() const;

    const CClassNode* mParent;
    mutable std::vector<SLevelNode> mLevelChain;
    mutable bool mHasLevelChain = false;
};
