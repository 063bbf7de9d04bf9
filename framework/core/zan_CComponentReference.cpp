// zan_CComponentReference: the link to a component by document key and component key.
#include "zan_CComponentReference.h"

#include "zan_CReadStream.h"
#include "zan_CStoredDocumentKeyScope.h"
#include "zan_CWriteStream.h"

zan_CComponentReference::~zan_CComponentReference() = default;

void zan_CComponentReference::WriteLevel(zan_CWriteStream& ioStream) const {
    ioStream.WriteUInt32(zan_CStoredDocumentKeyScope::GetStoredKey(mDocumentKey));
    ioStream.WriteUInt32(mComponentKey);
}

void zan_CComponentReference::ReadLevel(zan_CReadStream& ioStream) {
    mDocumentKey = 0;
    mComponentKey = 0;
    mDocumentKey = ioStream.ReadUInt32();
    mComponentKey = ioStream.ReadUInt32();
}
