// The content of a parameter estimate.
#pragma once

#include "zo_CStatContent.h"

/** Makes a zo_CStatEstimateModel; the node's name begins with list 839 item 22. Level 'STec', empty. */
class zo_CStatEstimateContent : public zo_CStatContent {
    ZAN_STREAMABLE_CLASS(zo_CStatEstimateContent, zo_CStatContent, zan_FourCC("STec"))

    explicit zo_CStatEstimateContent(uint32_t iContext);
    ~zo_CStatEstimateContent() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
