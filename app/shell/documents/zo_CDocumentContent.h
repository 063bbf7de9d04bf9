// zo_CDocumentContent: the document-level record of a document file.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

/// The record `DcCn` that follows the file header: a count and the document's picture entries. Until
/// the picture table takes the entries, the body read is kept as it stands and written back unchanged,
/// so a document with pictures loses none; a new document writes the count 0.
class zo_CDocumentContent : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CDocumentContent, zan_MStreamable, zan_FourCC("DcCn"))

    zo_CDocumentContent() = default;
    ~zo_CDocumentContent() override;

    /// The picture count of the body.
    [[nodiscard]] std::uint32_t GetPictureCount() const noexcept { return mPictureCount; }

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept {
        return 4 + static_cast<std::int32_t>(mPictureData.size());
    }
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::uint32_t mPictureCount = 0;
    std::vector<std::uint8_t> mPictureData;
};
