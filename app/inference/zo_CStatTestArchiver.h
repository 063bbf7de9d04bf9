// The archiver of test and estimate kinds: class code to factory, the context being the document key.
#pragma once

#include "zo_CStatTest.h"

#include "framework/core/zan_LArchiver.h"

/** A kind record: the u32 class code, then the kind's record; nothing for an unregistered code. */
class zo_CStatTestArchiver : public zan_LArchiver<zo_CStatTest, uint32_t> {
public:
    ~zo_CStatTestArchiver() override;

    [[nodiscard]] static zo_CStatTestArchiver& Get();

    /** The kind of the record's code into oKind, or null with the record skipped. A record shorter than
     *  it says raises zan_XFormatError. */
    void ReadKind(zan_CReadStream& ioStream, uint32_t iContext, std::unique_ptr<zo_CStatTest>& oKind) const;
    void WriteKind(zan_CWriteStream& ioStream, const zo_CStatTest& iKind) const { Write(ioStream, iKind); }

private:
    zo_CStatTestArchiver() = default;
};
