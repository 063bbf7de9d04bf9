// The registry of value-storage kinds: four-character tag to creator.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;
class zo_CHomoCaseData;

/** Writes storage as (tag, record) and re-creates the right kind when reading. */
class zo_CHomoCaseDataArchiver {
public:
    using Creator = std::function<std::unique_ptr<zo_CHomoCaseData>()>;

    [[nodiscard]] static zo_CHomoCaseDataArchiver& Instance();

    /** The first registration of a tag wins. */
    void Register(uint32_t iTag, Creator iCreator);
    [[nodiscard]] bool IsRegistered(uint32_t iTag) const { return mCreators.count(iTag) != 0; }
    [[nodiscard]] std::vector<uint32_t> GetTags() const;
    /** The tag's creator, else the fallback 0xFFFFFFFF's, else null. */
    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Create(uint32_t iTag) const;
    void WriteCaseData(zan_CWriteStream& iStream, const zo_CHomoCaseData& iData) const;
    [[nodiscard]] int32_t GetWrittenSize(const zo_CHomoCaseData& iData) const;
    /** Reads the tag and record; an unknown tag's record is skipped and oData is null. */
    void ReadCaseData(zan_CReadStream& iStream, std::unique_ptr<zo_CHomoCaseData>& oData) const;

private:
    std::map<uint32_t, Creator> mCreators;
};
