// zo_CCollectionOriginArchiver: stores collection origins by archive id.
#include "zo_CCollectionOriginArchiver.h"

#include <stdexcept>

// Keeps one archiver for the whole program, made on the first call of Get, through which origins
// are measured, written and read back by the inherited archiver methods.
zo_CCollectionOriginArchiver& zo_CCollectionOriginArchiver::Get() {
    static zo_CCollectionOriginArchiver sArchiver;
    return sArchiver;
}

void zo_CCollectionOriginArchiver::WriteOrigin(zan_CWriteStream& ioStream,
                                               const zo_CCollectionOrigin& iOrigin) const {
    // Tested before Write, so that a refused origin leaves the stream as it was.
    if (!IsRegistered(iOrigin.GetArchiveID()))
        throw std::logic_error("zo_CCollectionOriginArchiver: origin class not registered");
    Write(ioStream, iOrigin);
}

std::int32_t zo_CCollectionOriginArchiver::OriginSize(const zo_CCollectionOrigin& iOrigin) const {
    return GetWrittenSize(iOrigin);
}

std::unique_ptr<zo_CCollectionOrigin>
zo_CCollectionOriginArchiver::ReadOrigin(zan_CReadStream& ioStream) const {
    return ReadObject(ioStream, nullptr);
}
