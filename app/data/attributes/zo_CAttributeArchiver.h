// The registry of attribute kinds: four-character kind tag to creator.
#pragma once

#include "zo_CAttribute.h"

#include "framework/core/zan_LArchiver.h"

#include <cstdint>
#include <memory>

class zo_CAttributeList;

/**
 * Writes attributes as (kind tag, record) and re-creates the right kind when reading; a creator makes an
 * attribute whose owner is the owner of the list being read.
 */
class zo_CAttributeArchiver : public zan_LArchiver<zo_CAttribute, zo_CAttributeList*> {
public:
    [[nodiscard]] static zo_CAttributeArchiver& Instance();

    /** Reads a tag and a record; an unknown tag's record is skipped and oAttribute is null. */
    void ReadAttribute(zan_CReadStream& iStream, zo_CAttributeList* iList,
                       std::unique_ptr<zo_CAttribute>& oAttribute) {
        Read(iStream, iList, oAttribute);
    }
    /** Nothing for an unregistered kind. */
    void WriteAttribute(zan_CWriteStream& iStream, const zo_CAttribute& iAttribute) const {
        Write(iStream, iAttribute);
    }
};
