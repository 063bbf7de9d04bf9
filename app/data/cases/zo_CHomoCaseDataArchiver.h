// The registry of value-storage kinds: four-character tag to creator.
#pragma once

#include "zo_CHomoCaseData.h"

#include "framework/core/zan_LArchiver.h"

#include <cstdint>
#include <memory>

/** Writes storage as (tag, record) and re-creates the right kind when reading; creators take no context. */
class zo_CHomoCaseDataArchiver : public zan_LArchiver<zo_CHomoCaseData, void*> {
public:
    [[nodiscard]] static zo_CHomoCaseDataArchiver& Instance();

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseData> Create(uint32_t iTag) const {
        return zan_LArchiver::Create(iTag, nullptr);
    }
    void WriteCaseData(zan_CWriteStream& iStream, const zo_CHomoCaseData& iData) const {
        Write(iStream, iData);
    }
    /** Reads the tag and record; an unknown tag's record is skipped and oData is null. */
    void ReadCaseData(zan_CReadStream& iStream, std::unique_ptr<zo_CHomoCaseData>& oData) const {
        Read(iStream, nullptr, oData);
    }
};
