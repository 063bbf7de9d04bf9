// zo_CVeltraTextImporter: reads the tagged text format marked by the program's own name tag.
#pragma once

#include "zo_CTabDelimTextImporter.h"

/// Tab-separated cases introduced by tag lines: "<TITLE>" names the collection, other header lines with
/// visible text go to the comment, "<VDATA>" marks the data; the line after it names the attributes,
/// the line after the names is passed over, and every later line is a case. "<VELTRA>" marks the format
/// for the score. An import that yields no case scores 0.
class zo_CVeltraTextImporter : public zo_CTabDelimTextImporter {
public:
    void Prepare(zo_CTextSource& ioSource) override;
    /// (2t + s) / 3: t adds 0.5 for "<VELTRA>" and 0.5 for exactly one "<VDATA>"; s the tab confidence.
    [[nodiscard]] double GetConfidence(zo_CTextSource& ioSource) override;
    [[nodiscard]] const char* GetImporterName() const override { return "VeltraTextImporter"; }

protected:
    void BeginImport() override;
    [[nodiscard]] bool IsPreambleLine(int32_t iLine) override;
    [[nodiscard]] bool IsDataLine(int32_t) override { return mDataTagSeen; }
    void KeepPreambleLine(int32_t iLine) override;
    [[nodiscard]] bool IsCommentLine(int32_t iLine) override;
    [[nodiscard]] bool IsNamesLine(int32_t) override { return true; }
    void ReadCase() override;
    [[nodiscard]] bool ReadsPlainFields() const override { return false; }

private:
    bool mDataTagSeen = false;
    bool mFirstCaseLineSkipped = false;
};
