// zo_CCollectionOriginArchiver: stores collection origins by archive id.
#pragma once

#include "zo_CCollectionOrigin.h"

#include "framework/core/zan_LArchiver.h"

#include <memory>

/// The program's one archiver of origins: archive id to creator, the creator under 0xFFFFFFFF serving
/// every id it does not know (the default origin once the collections are registered).
class zo_CCollectionOriginArchiver : public zan_LArchiver<zo_CCollectionOrigin> {
public:
    [[nodiscard]] static zo_CCollectionOriginArchiver& Get();

    /// The u32 archive id, then the origin's record. An origin whose id is not registered cannot be
    /// stored: throws std::logic_error and writes nothing, so no record is left without its origin.
    void WriteOrigin(zan_CWriteStream& ioStream, const zo_CCollectionOrigin& iOrigin) const;
    /// 4 + the record's size; 0 when the id is not registered.
    [[nodiscard]] std::int32_t OriginSize(const zo_CCollectionOrigin& iOrigin) const;
    /// Reads the id and the record into a new origin of the registered (or fallback) class; without
    /// either, skips the record and answers null. Malformed records raise zan_XFormatError.
    [[nodiscard]] std::unique_ptr<zo_CCollectionOrigin> ReadOrigin(zan_CReadStream& ioStream) const;

private:
    zo_CCollectionOriginArchiver() = default;
};
