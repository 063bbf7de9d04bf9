// The registry of attribute kinds: four-character kind tag to creator.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;
class zo_CAttribute;
class zo_CAttributeList;

/** Writes attributes as (kind tag, record) and re-creates the right kind when reading. */
class zo_CAttributeArchiver {
public:
    /** Makes a new attribute whose owner is the owner of the list being read. */
    using Creator = std::function<std::unique_ptr<zo_CAttribute>(zo_CAttributeList*)>;

    [[nodiscard]] static zo_CAttributeArchiver& Instance();

    /** The first registration of a tag wins. */
    void Register(uint32_t iTag, Creator iCreator);
    [[nodiscard]] bool IsRegistered(uint32_t iTag) const { return mCreators.count(iTag) != 0; }
    [[nodiscard]] std::vector<uint32_t> GetTags() const;
    /** The tag's creator, else the fallback 0xFFFFFFFF's, else null. */
    [[nodiscard]] std::unique_ptr<zo_CAttribute> Create(uint32_t iTag, zo_CAttributeList* iList) const;
    /** Reads a tag and a record; an unknown tag's record is skipped and oAttribute is null. */
    void ReadAttribute(zan_CReadStream& iStream, zo_CAttributeList* iList, std::unique_ptr<zo_CAttribute>& oAttribute);
    /** Nothing for an unregistered kind. */
    void WriteAttribute(zan_CWriteStream& iStream, const zo_CAttribute& iAttribute) const;
    [[nodiscard]] int32_t GetWrittenSize(const zo_CAttribute& iAttribute) const;

private:
    std::map<uint32_t, Creator> mCreators;
};
