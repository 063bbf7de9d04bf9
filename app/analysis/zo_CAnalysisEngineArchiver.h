// The registry of analysis engines: four-character tag to creator.
#pragma once

#include "zo_CAnalysisEngine.h"

#include "framework/core/zan_LArchiver.h"

#include <cstdint>
#include <memory>

/**
 * Writes an engine as its tag and its record and makes the right class again on reading; a creator takes
 * the document key. An unknown tag reads as a plain base engine (the fallback key 0xFFFFFFFF), which
 * takes its 'anen' level and skips the rest of the record.
 */
class zo_CAnalysisEngineArchiver : public zan_LArchiver<zo_CAnalysisEngine, uint32_t> {
public:
    [[nodiscard]] static zo_CAnalysisEngineArchiver& Instance();

    /** A new engine of the tag's creator, else of the fallback's; null when neither is registered. */
    [[nodiscard]] std::unique_ptr<zo_CAnalysisEngine> CreateEngine(uint32_t iTag,
                                                                   uint32_t iDocumentKey) const {
        return Create(iTag, iDocumentKey);
    }
    /** The tag and the record; nothing for an engine whose tag is not registered. */
    void WriteEngine(zan_CWriteStream& ioStream, const zo_CAnalysisEngine& iEngine) const {
        Write(ioStream, iEngine);
    }
    /**
     * Reads a tag and a record. The engine is in oEngine before its record is read, so it stays with the
     * caller when the record is malformed (zan_XFormatError).
     */
    virtual void ReadEngine(zan_CReadStream& ioStream, uint32_t iDocumentKey,
                            std::unique_ptr<zo_CAnalysisEngine>& oEngine) const {
        Read(ioStream, iDocumentKey, oEngine);
    }
};
