// zo_CDocFileReader: the reading context of one document file.
#include "zo_CDocFileReader.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_XErrorReport.h"

namespace {

// Opens a document file in steps: the constructor reads the codes, and CheckHeader judges them,
// reads the record and judges the version. Both refusals throw with a text from this list, where
// item n is string 513 * 16 + n.
constexpr std::int32_t kDocumentErrorList = 513;
constexpr std::int32_t kNotADocumentItem = 0;
constexpr std::int32_t kTooOldItem = 1;

[[noreturn]] void PrivThrowReport(std::int32_t iItem) {
    zan_CString text;
    zan_CStringList(kDocumentErrorList).GetItem(iItem, text);
    throw zan_XErrorReport(text.ToStdString());
}

} // namespace

zo_CDocFileReader::zo_CDocFileReader(zan_CSink& iSink) : mSink(&iSink), mHeaderStream(iSink, true) {
    mHeader.ReadCodes(mHeaderStream);
}

void zo_CDocFileReader::CheckHeader() {
    if (!mHeader.IsOwnDocument())
        PrivThrowReport(kNotADocumentItem);
    ReadHeaderRecord();
    if (!mHeader.IsVersionSupported())
        PrivThrowReport(kTooOldItem);
}

bool zo_CDocFileReader::ReadHeaderRecord() {
    mHeader.ReadRecord(mHeaderStream);
    const zan_CVersion& version = mHeader.GetVersion();
    // 256 is 0x0100, which is 1 with its two bytes exchanged. This is corrected before CheckHeader
    // compares the version, as 256 would pass for a very new one.
    if (version.GetMajor() == 256 && version.GetMinor() == 0 && version.GetBugFix() == 0) {
        mHeader.SetVersion(version.ByteReversed());
        mLegacy = true;
    }
    return mLegacy;
}
