// The archiver of one polymorphic family: class id to creator.
#pragma once

#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"
#include "zan_MStreamable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

/// Maps the class ids of one family (Base, a zan_LArchivable) to creators, writes an object as its id
/// and record, and makes and reads the right object again. A creator takes the family's argument Arg (a
/// context for the new object) and returns a new object or null. One archiver exists per family; the
/// family registers its classes in its subsystem's registration function, the first registration of an
/// id winning. The id 0xFFFFFFFF holds the fallback creator, which makes a placeholder for unknown ids.
template <class Base, class Arg = void*> class zan_LArchiver {
public:
    using Creator = std::unique_ptr<Base> (*)(Arg iArgument);

    static constexpr std::uint32_t kFallbackID = 0xFFFFFFFF;

    zan_LArchiver(const zan_LArchiver&) = delete;
    zan_LArchiver& operator=(const zan_LArchiver&) = delete;
    virtual ~zan_LArchiver() = default;

    /// The family's archiver, made on first use and destroyed at exit.
    [[nodiscard]] static zan_LArchiver& Get() {
        static zan_LArchiver sArchiver;
        return sArchiver;
    }

    /// Adds the creator under the id unless the id has one already.
    void Register(std::uint32_t iClassID, Creator iCreator) {
        if (iCreator != nullptr)
            mCreators.emplace(iClassID, iCreator);
    }

    [[nodiscard]] bool IsRegistered(std::uint32_t iClassID) const { return mCreators.contains(iClassID); }

    /// The ids registered, in increasing order (the fallback's included).
    [[nodiscard]] std::vector<std::uint32_t> GetRegisteredIDs() const {
        std::vector<std::uint32_t> ids;
        ids.reserve(mCreators.size());
        for (const auto& [id, creator] : mCreators)
            ids.push_back(id);
        return ids;
    }

    /// A new object from the creator of the id, else from the fallback creator, else null.
    [[nodiscard]] std::unique_ptr<Base> Create(std::uint32_t iClassID, Arg iArgument) const {
        const Creator creator = PrivFindCreator(iClassID);
        return creator != nullptr ? creator(iArgument) : nullptr;
    }

    /// The last id a reader of many objects asked Create for and the creator that served it, so that it
    /// looks up each run of objects of one kind once. Only for the span of one read: registering a class
    /// later is not seen.
    struct SCreatorMemo {
        std::uint32_t mClassID = 0;
        Creator mCreator = nullptr;
        bool mKnown = false;
    };
    /// Create, the creator taken from the memo when it answered the id last.
    [[nodiscard]] std::unique_ptr<Base> Create(std::uint32_t iClassID, Arg iArgument,
                                               SCreatorMemo& ioMemo) const {
        if (!ioMemo.mKnown || ioMemo.mClassID != iClassID) {
            ioMemo.mCreator = PrivFindCreator(iClassID);
            ioMemo.mClassID = iClassID;
            ioMemo.mKnown = true;
        }
        return ioMemo.mCreator != nullptr ? ioMemo.mCreator(iArgument) : nullptr;
    }

    /// Writes the object's archive id and record; nothing when no creator is registered under the id.
    void Write(zan_CWriteStream& ioStream, const Base& iObject) const {
        const std::uint32_t id = iObject.GetArchiveID();
        if (!IsRegistered(id))
            return;
        ioStream.WriteUInt32(id);
        static_cast<const zan_MStreamable&>(iObject).Write(ioStream);
    }

    /// The bytes Write produces: 0 when the object's id is not registered.
    [[nodiscard]] std::int32_t GetWrittenSize(const Base& iObject) const {
        if (!IsRegistered(iObject.GetArchiveID()))
            return 0;
        return 4 + static_cast<const zan_MStreamable&>(iObject).GetStreamedSize();
    }

    /// Reads an id and makes the object (Create) into oObject, then reads its record into it. When no
    /// object is made, oObject is null and the record is skipped, so the stream ends behind it either way.
    /// Malformed data raises zan_XFormatError or a limiting sink's error, as reading a record does.
    virtual void Read(zan_CReadStream& ioStream, Arg iArgument, std::unique_ptr<Base>& oObject) const {
        ioStream.CheckReadable(4);
        const std::uint32_t id = ioStream.ReadUInt32();
        oObject = Create(id, iArgument);
        if (oObject) {
            static_cast<zan_MStreamable&>(*oObject).Read(ioStream);
        } else {
            zan_MStreamable skipped;
            skipped.Read(ioStream);
        }
    }

    /// Read, returning the object.
    [[nodiscard]] std::unique_ptr<Base> ReadObject(zan_CReadStream& ioStream, Arg iArgument) const {
        std::unique_ptr<Base> object;
        Read(ioStream, iArgument, object);
        return object;
    }

protected:
    zan_LArchiver() = default;

private:
    [[nodiscard]] Creator PrivFindCreator(std::uint32_t iClassID) const {
        auto found = mCreators.find(iClassID);
        if (found == mCreators.end())
            found = mCreators.find(kFallbackID);
        return found != mCreators.end() ? found->second : nullptr;
    }

    std::map<std::uint32_t, Creator> mCreators;
};
