// Writes axes with their tags and makes the right class again on reading.
#pragma once

#include "zo_CAxis.h"

#include "framework/core/zan_LArchiver.h"

/** The archiver of the axis models; an unregistered tag reads as a null axis (fallback). */
class zo_CAxisArchiver : public zan_LArchiver<zo_CAxis> {
public:
    [[nodiscard]] static zo_CAxisArchiver& Get();

    [[nodiscard]] std::unique_ptr<zo_CAxis> CreateAxis(std::uint32_t iTag) const {
        return Create(iTag, nullptr);
    }
    void WriteAxis(zan_CWriteStream& ioStream, const zo_CAxis& iAxis) const { Write(ioStream, iAxis); }
    /** Reads a tag and a record; the axis made is handed over before its record is read. */
    virtual void ReadAxis(zan_CReadStream& ioStream, std::unique_ptr<zo_CAxis>& oAxis) const {
        Read(ioStream, nullptr, oAxis);
    }
};
