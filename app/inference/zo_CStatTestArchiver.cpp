// The archiver of test and estimate kinds.
#include "zo_CStatTestArchiver.h"

#include "framework/core/zan_XFormatError.h"

#include <stdexcept>

// Reads and writes kind records through one shared archiver, turning a record that ends early into
// a format error.
zo_CStatTestArchiver::~zo_CStatTestArchiver() = default;

void zo_CStatTestArchiver::ReadKind(zan_CReadStream& ioStream, uint32_t iContext,
                                    std::unique_ptr<zo_CStatTest>& oKind) const
{
    try {
        Read(ioStream, iContext, oKind);
    } catch (const std::underflow_error&) {
        // Drops whatever the failed read left in the caller's pointer, so no half-read kind
        // outlives the error.
        oKind.reset();
        throw zan_XFormatError("zo_CStatTestArchiver: short kind record");
    }
}

zo_CStatTestArchiver& zo_CStatTestArchiver::Get()
{
    static zo_CStatTestArchiver sArchiver;
    return sArchiver;
}
