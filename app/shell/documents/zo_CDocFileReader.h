// zo_CDocFileReader: the reading context of one document file.
#pragma once

#include "zan_CDocFileHeader.h"

#include "framework/core/zan_CReadStream.h"

class zan_CSink;

/// Reads a document file's codes and header over a sink (the file's), applying the rule by which early
/// documents are read: a version that reads as 256.0.0 is byte-reversed and marks the file as legacy,
/// whose level bodies are little-endian while the file's own framing stays big-endian.
class zo_CDocFileReader {
public:
    /// The stream everything after the header is read through: big-endian itself, but it tells the
    /// streams nested in it (record levels) to read little-endian for a legacy file.
    class CReadStream : public zan_CReadStream {
    public:
        CReadStream(zan_CSink& iSink, bool iSwap, bool iLegacy)
            : zan_CReadStream(iSink, iSwap), mLegacy(iLegacy) {}
        [[nodiscard]] bool IsSwapping() const override { return mLegacy ? !GetSwapFlag() : GetSwapFlag(); }

    private:
        bool mLegacy;
    };

    /// Reads the two codes.
    explicit zo_CDocFileReader(zan_CSink& iSink);

    /// Refuses a file that is not one of the program's documents (string 8208) before reading anything
    /// else, then reads the header record and refuses a too old version (string 8209); zan_XErrorReport.
    void CheckHeader();
    /// Reads the header record and applies the legacy rule; true for a legacy document.
    bool ReadHeaderRecord();

    [[nodiscard]] const zan_CDocFileHeader& GetHeader() const noexcept { return mHeader; }
    [[nodiscard]] bool IsLegacy() const noexcept { return mLegacy; }
    [[nodiscard]] zan_CSink& GetSink() const noexcept { return *mSink; }
    /// A document stream over the sink for what follows the header.
    [[nodiscard]] CReadStream MakeDocumentStream() const {
        return {*mSink, mHeaderStream.IsSwapping(), mLegacy};
    }

private:
    zan_CSink* mSink;
    zan_CReadStream mHeaderStream;
    zan_CDocFileHeader mHeader;
    bool mLegacy = false;
};
