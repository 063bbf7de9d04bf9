// zo_CDocumentContent: the document-level record of a document file.
#pragma once

#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <vector>

/// The record `DcCn` that follows the file header: the picture table of its document, the pictures
/// pasted as case icons, which the icon values of the collections read after it name by id. A content
/// made for no document (key 0) keeps the body it read as it stands and writes it back unchanged; a new
/// one writes the count 0.
class zo_CDocumentContent : public zan_MStreamable {
    ZAN_STREAMABLE_CLASS(zo_CDocumentContent, zan_MStreamable, zan_FourCC("DcCn"))

    explicit zo_CDocumentContent(std::uint32_t iDocumentKey = 0) noexcept : mDocumentKey(iDocumentKey) {}
    ~zo_CDocumentContent() override;

    /// The picture count of the body.
    [[nodiscard]] std::uint32_t GetPictureCount() const;

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::uint32_t mDocumentKey;
    std::uint32_t mPictureCount = 0;
    std::vector<std::uint8_t> mPictureData;
};
