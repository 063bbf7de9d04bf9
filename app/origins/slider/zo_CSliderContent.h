// The content of a slider component: its model.
#pragma once

#include "framework/core/zan_CContent.h"

#include <cstdint>
#include <memory>

class zo_CSliderModel;

/** Owns the slider's model. Level 'SlCn': the model's record. */
class zo_CSliderContent : public zan_CContent {
    ZAN_STREAMABLE_CLASS(zo_CSliderContent, zan_CContent, zan_FourCC("SlCn"))

    /** A fresh model for the document. */
    explicit zo_CSliderContent(uint32_t iDocumentKey);
    ~zo_CSliderContent() override;

    [[nodiscard]] zo_CSliderModel& GetModel() const { return *mModel; }

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    void ReadLevel(zan_CReadStream& ioStream);

private:
    std::unique_ptr<zo_CSliderModel> mModel;
};
