// The model of a parameter estimate: its kinds come from list 849.
#pragma once

#include "zo_CStatModel.h"

/** Starts with "Empty Estimate". Level 'STem', empty. */
class zo_CStatEstimateModel : public zo_CStatModel {
    ZAN_STREAMABLE_CLASS(zo_CStatEstimateModel, zo_CStatModel, zan_FourCC("STem"))

    explicit zo_CStatEstimateModel(uint32_t iContext);
    ~zo_CStatEstimateModel() override;

    [[nodiscard]] int32_t GetKindList() const override { return zo_CStatTest::kEstimateKindList; }
    /** Another registered estimate's name installs it ('STtc' twice) and hands the slots over; the current
     *  kind's name, or a name no kind has, changes nothing. */
    bool SetKindByName(const zan_CString& iName) override;
    [[nodiscard]] std::unique_ptr<zo_CStatTest> MakeEmptyKind() const override;

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}
};
