// The content of a hypothesis test.
#pragma once

#include "zo_CStatContent.h"

/** Makes a zo_CStatTestModel; the node's name begins with list 839 item 21. Level 'STts', empty. */
class zo_CStatTestContent : public zo_CStatContent {
    ZAN_STREAMABLE_CLASS(zo_CStatTestContent, zo_CStatContent, zan_FourCC("STts"))

    explicit zo_CStatTestContent(uint32_t iContext);
    ~zo_CStatTestContent() override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
