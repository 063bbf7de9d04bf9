// zo_CVeltraTextImporter: reads the tagged text format marked by the program's own name tag.
#include "zo_CVeltraTextImporter.h"

#include "zo_CImportResults.h"

#include "app/text_source/zo_CTextSource.h"

#include <algorithm>

// Scores and reads tagged text on top of the tab-delimited importer. Lines are preamble until the
// data tag is seen; after that the base class reads the cases. Two flags, reset for each import,
// record that tag and the one line dropped after the names. GetConfidence relies on the tags
// registered in Prepare.
void zo_CVeltraTextImporter::Prepare(zo_CTextSource& ioSource) {
    ioSource.AddKeyword("<VELTRA>");
    ioSource.AddKeyword("<VDATA>");
}

double zo_CVeltraTextImporter::GetConfidence(zo_CTextSource& ioSource) {
    const double s = zo_CTabDelimTextImporter::GetConfidence(ioSource);
    double t = 0.0;
    if (ioSource.GetKeywordCount("<VELTRA>") > 0)
        t += 0.5;
    if (ioSource.GetKeywordCount("<VDATA>") == 1)
        t += 0.5;
    // Tags weigh twice as much as the tab score: with both tags and s = 0.4 this gives (2.0 + 0.4)
    // / 3 = 0.8.
    return (2.0 * t + s) * 0.3333333333333333;
}

void zo_CVeltraTextImporter::BeginImport() {
    zo_CTabDelimTextImporter::BeginImport();
    mDataTagSeen = false;
    mFirstCaseLineSkipped = false;
}

bool zo_CVeltraTextImporter::IsPreambleLine(int32_t) {
    if (mPreambleDone || mDataTagSeen)
        return false;
    // The tag's own line still counts as preamble; the flag takes effect from the next line.
    if (LineContains("<VDATA>"))
        mDataTagSeen = true;
    return true;
}

void zo_CVeltraTextImporter::KeepPreambleLine(int32_t iLine) {
    if (LineContains("<TITLE>")) {
        RemoveBracketed('<', '>');
        zan_CString title;
        GetLineText(title);
        mResults->SetName(title);
        return;
    }
    if (IsCommentLine(iLine))
        AppendLineToComment();
}

bool zo_CVeltraTextImporter::IsCommentLine(int32_t) {
    if (LineContains("<TITLE>") || LineContains("<VDATA>"))
        return false;
    // Removed before the test below, so that a line of tags alone counts as blank.
    RemoveBracketed('<', '>');
    if (std::any_of(mLine.begin(), mLine.end(), [](char c) { return c > 32 && c < 127; }))
        return true;
    const zan_CString* comment = mResults->GetComment();
    if (comment == nullptr || comment->IsEmpty())
        return false;
    // A blank line counts only after comment text that has no line break at its end yet.
    const char last = comment->View().back();
    return last != '\r' && last != '\n';
}

void zo_CVeltraTextImporter::ReadCase() {
    if (!mFirstCaseLineSkipped) {
        mFirstCaseLineSkipped = true;
        return;
    }
    zo_CTabDelimTextImporter::ReadCase();
}
