// zo_CLineBasedTextImporter: the base of the importers that read their text one line at a time.
#pragma once

#include "zo_CTextImporter.h"
#include "zo_CUniqueAttributeNames.h"

#include "app/text_source/zo_CTextLineStats.h"
#include "framework/core/zan_CString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zo_CAttributeValue;
class zo_CHomoCaseArray;
class zo_CHomoCaseAttribute;

/// Owns the line loop, the splitting of lines into fields, the making and naming of attributes, the
/// conversion of fields into values and the hand-over of the cases. A derived importer decides through
/// the virtual operations which lines are data, how many attributes to make, whether a line holds names
/// and what ends a field. Lines are read whole, however long. Importers that read quoted fields
/// (UsesQuotedFields) take "" as one quote and keep delimiters and line breaks inside quotes; a quote
/// never closed is read as plain text, and an unquoted NA is a missing value. At most
/// zo_CImportResults::kMaxAttributes attributes are made, fewer when so many attributes over all the
/// text's lines would hold far more values than the text has bytes; further fields are dropped and
/// flagged.
class zo_CLineBasedTextImporter : public zo_CTextImporter {
public:
    zo_CLineBasedTextImporter();
    ~zo_CLineBasedTextImporter() override;

    void Import(zo_CTextSource& ioSource, zo_CImportResults& ioResults, bool iStripTags) override;

protected:
    virtual void BeginImport();
    /// Hands the cases, this importer and the quality 1 - 1 / (values + 1) to the results when a case
    /// was read.
    virtual void EndImport();
    /// How many attributes to make at the first data line.
    [[nodiscard]] virtual int32_t GetColumnCount() = 0;
    virtual void MakeDefaultAttributes(int32_t iCount);
    virtual bool HandlePreambleLine(int32_t iLine);
    virtual bool HandleDataLine(int32_t iLine);
    [[nodiscard]] virtual bool IsPreambleLine(int32_t iLine);
    /// The line has a printable character.
    [[nodiscard]] virtual bool IsDataLine(int32_t iLine);
    virtual void KeepPreambleLine(int32_t iLine);
    [[nodiscard]] virtual bool IsCommentLine(int32_t iLine);
    [[nodiscard]] virtual bool IsNamesLine(int32_t iLine);
    /// Names the attributes from the current line's fields; true when the names are settled.
    virtual bool ReadNames(int32_t iLine);
    /// A valid attribute name that no attribute of this import has yet (letter case ignored).
    virtual bool MakeValidName(zan_CString& ioName);
    virtual void ReadCase();
    virtual void ReadNextLine();
    /// The next field's text; answers the character that ended it.
    virtual char ReadField(zan_CString& oText);
    virtual char NextChar();
    /// Locates the next field: its start and length in the line; answers the character that ended it.
    virtual char NextFieldSpan(std::size_t& oStart, std::size_t& oLength);
    virtual void MakeFieldText(std::size_t iStart, std::size_t iLength, zan_CString& oText);
    virtual int32_t CountFields(std::size_t iStart, std::size_t iLength);
    /// Whether the field that begins at the offset and is iLength characters long has ended.
    [[nodiscard]] virtual bool IsFieldComplete(const char* iLine, std::size_t iOffset, std::size_t iLength);
    virtual void TextToValue(const zan_CString& iText, zo_CAttributeValue& oValue);
    [[nodiscard]] virtual bool IsDelimiter(char iChar) { return IsLineEnd(iChar); }
    [[nodiscard]] virtual bool IsLineEnd(char iChar) { return iChar == '\n' || iChar == '\r'; }
    [[nodiscard]] virtual bool UsesQuotedFields() const { return false; }
    /// True when IsFieldComplete may end a field before its delimiter.
    [[nodiscard]] virtual bool EndsFieldsEarly() const { return false; }
    /// True when the importer reads lines and fields as this class does (ReadNextLine, HandlePreambleLine,
    /// HandleDataLine, ReadCase, ReadField, NextFieldSpan, MakeFieldText, TextToValue and IsLineEnd not
    /// overridden). Lines without quotes are then split and converted in one pass, and once the names
    /// are settled they are read in blocks whose fields several threads convert; the cases are the same
    /// as field by field.
    [[nodiscard]] virtual bool ReadsPlainFields() const { return false; }

    /// Makes n further attributes; the position of the first, or -1 when the limit allows none.
    int32_t AddAttributes(int32_t iCount);
    /// The current line, its line feed written as CR LF, onto the results' comment.
    void AppendLineToComment();
    [[nodiscard]] bool LineContains(const char* iText) const;
    /// Drops every bracketed span (nesting counted) and any unmatched closing character.
    void RemoveBracketed(char iOpen, char iClose);
    void GetLineText(zan_CString& oText) const;
    /// The recorded statistics of the line of the source's range (of every line of a record that quotes
    /// line breaks, for its first line).
    [[nodiscard]] const zo_CTextLineStats& Stats(int32_t iLine) const;
    void RenameAttribute(int32_t iIndex, const zan_CString& iName);
    [[nodiscard]] int32_t GetAttributeCount() const { return static_cast<int32_t>(mAttributes.size()); }

    zo_CTextSource* mSource = nullptr;
    zo_CImportResults* mResults = nullptr;
    std::unique_ptr<zo_CHomoCaseArray> mCases;
    std::vector<zo_CHomoCaseAttribute*> mAttributes;
    /// The current line, ending in one line feed.
    std::string mLine;
    /// 0-based number of the current line (the first line of a record that quotes line breaks).
    int32_t mLineNumber = -1;
    std::size_t mCursor = 0;
    bool mPreambleDone = false;
    bool mAttributesMade = false;
    bool mNamesLineDone = false;
    int64_t mValueCount = 0;
    /// The cases read; mCases holds a block of rows beyond them while the import runs.
    int32_t mCaseCount = 0;

private:
    bool PrivReadQuotedField(zan_CString& oText, char& oEnd);
    /// ReadCase for a line without quotes, when ReadsPlainFields; false, with nothing read, for any other
    /// line.
    bool PrivReadPlainCase(int32_t iIndex);
    /// Reads the following lines up to one whose quotes are not those of whole simple fields, one of 2 MB
    /// or more, or a block's worth, as the line loop would once the names are settled; false when nothing was
    /// read and the next line is one that the line loop reads.
    bool PrivReadPlainBlock();
    /// The data lines after the current one when no quote lies ahead in the range, else 0.
    [[nodiscard]] int64_t PrivPlainCasesAhead();
    [[nodiscard]] bool PrivEndsInsideQuotes(const std::string& iLine);
    /// Reads a line of 2 MB or more that holds more fields than the attributes this import may make only
    /// up to the delimiter after the last field kept, and passes over the rest; false, with nothing read,
    /// for any other line.
    bool PrivReadBoundedLine();
    void PrivJoinQuotedLines();
    void PrivMakeAttribute(const zan_CString& iName, bool iEnterName = true);
    /// The names line's names come before the default names: these stop counting as taken.
    void PrivBeginNames();
    /// Each attribute the names line left unnamed keeps its default name, made unique among the others.
    void PrivEndNames();

    zo_CUniqueAttributeNames mNames;
    /// While the names line is read: which attributes still have their default names.
    std::vector<bool> mDefaultNamed;
    bool mReadingNames = false;
    std::string mNextLine;
    /// IsDelimiter of every byte, taken at the start of each import.
    bool mDelimiters[256] = {};
    /// Extra physical lines the current record took, and the statistics of all its lines together.
    int32_t mExtraLines = 0;
    zo_CTextLineStats mRecordStats;
    /// The current line is read without quote handling.
    bool mQuotesOff = false;
    /// A quote ran to the end of the text once: no record spans lines any more in this import.
    bool mNoLineBreakQuotes = false;
    bool mLastFieldQuoted = false;
    /// ReadsPlainFields, taken at the start of each import.
    bool mPlainFields = false;
    /// The rows of the cases after the first blocks were made at once.
    bool mRowsAheadMade = false;
    /// Attributes this import may make: zo_CImportResults::kMaxAttributes, or fewer when that many
    /// attributes times the text's lines would pass the value room (kValuesPerByte a byte of text, at
    /// least kMinValueRoom).
    static constexpr int64_t kValuesPerByte = 16;
    static constexpr int64_t kMinValueRoom = int64_t{1} << 18;
    int32_t mAttributeRoom = 0;
    /// The current block's lines when they are copied, each ending in a line feed; where each data line
    /// of the block starts, from the block's first byte (in the source's text or in mBlock).
    std::string mBlock;
    std::vector<uint32_t> mBlockStarts;
    /// A stretch of the text, [from, to), that holds no carriage return or character 0; whether one of
    /// them ends it, or the block's reach.
    std::size_t mCleanFrom = SIZE_MAX;
    std::size_t mCleanTo = 0;
    bool mCleanStopFound = false;
    /// What the workers read of a block, kept from block to block so that its memory is reused.
    struct SPlainWork;
    std::unique_ptr<SPlainWork> mPlainWork;
};
