// The model of a hypothesis test: its kinds come from list 842, and it draws the statistic's distribution.
#pragma once

#include "zo_CStatModel.h"

/** Starts with "Empty Test". Level 'STtm', empty. */
class zo_CStatTestModel : public zo_CStatModel {
    ZAN_STREAMABLE_CLASS(zo_CStatTestModel, zo_CStatModel, zan_FourCC("STtm"))

    explicit zo_CStatTestModel(uint32_t iContext);
    ~zo_CStatTestModel() override;

    [[nodiscard]] int32_t GetKindList() const override { return zo_CStatTest::kTestKindList; }
    /** Another registered test's name installs it, rebuilds the distribution graph and hands the slots
     *  over; the current kind's name, or a name no kind has, changes nothing. */
    bool SetKindByName(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeEmptyKind() const override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
