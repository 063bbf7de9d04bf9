// Streamable records: an object written as one level per streamable class.
#pragma once

#include <cstdint>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;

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
    /// Writes this class's own fields only.
    virtual void WriteLevel(zan_CWriteStream& /*ioStream*/, const zan_MStreamable& /*iObject*/) const {}
    /// Reads this class's own fields only.
    virtual void ReadLevel(zan_CReadStream& /*ioStream*/, zan_MStreamable& /*ioObject*/) const {}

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

private:
    const std::vector<SLevelNode>& PrivBuildLevelChain() const;

    const CClassNode* mParent;
    mutable std::vector<SLevelNode> mLevelChain;
    mutable bool mHasLevelChain = false;
};
