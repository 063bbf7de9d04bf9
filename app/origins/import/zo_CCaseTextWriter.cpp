// zo_CCaseTextWriter: writes cases as tab-separated text for the clipboard and for export.
#include "zo_CCaseTextWriter.h"

#include "app/data/zo_CAttribute.h"
#include "app/data/zo_CAttributeList.h"
#include "app/data/zo_CAttributeValue.h"
#include "app/data/zo_CCaseDataNode.h"
#include "app/data/zo_ValueText.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

/// The bit of the display sub-attributes' flag word.
constexpr int32_t kDisplayMemberFlag = 2;

void WriteText(zan_CWriteStream& ioStream, std::string_view iText) {
    if (iText.find_first_of("\t\r\n\"") == std::string_view::npos) {
        ioStream.WriteBytes(iText.data(), static_cast<int32_t>(iText.size()));
        return;
    }
    std::string quoted("\"");
    for (char c : iText) {
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    ioStream.WriteBytes(quoted.data(), static_cast<int32_t>(quoted.size()));
}

} // namespace

void zo_CCaseTextWriter::CollectColumns(zo_CCaseDataNode& ioSource) {
    mColumns.clear();
    std::unique_ptr<zo_CAttributeIterator> iterator = ioSource.NewAttributeIterator();
    zo_CAttributeReference reference;
    for (bool more = iterator->First(reference); more; more = iterator->Next(reference)) {
        const zo_CAttribute* attribute = reference.GetAttribute();
        if (attribute != nullptr && attribute->AsCaseAttribute() != nullptr &&
            (attribute->GetFlags() & kDisplayMemberFlag) == 0)
            mColumns.push_back(reference);
    }
}

void zo_CCaseTextWriter::WriteHeader(zan_CWriteStream& ioStream) const {
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (i > 0)
            ioStream.WriteChar('\t');
        mColumns[i].Name().WriteChars(ioStream);
    }
    ioStream.WriteBytes(zo_kLineEnd, 2);
}

std::vector<const zan_CSimplePropertyList*> zo_CCaseTextWriter::PrivFormats(zo_CCaseDataNode& ioSource) const {
    static const zan_CSimplePropertyList kGeneral;
    std::vector<const zan_CSimplePropertyList*> formats;
    formats.reserve(mColumns.size());
    for (const zo_CAttributeReference& column : mColumns) {
        const zan_CSimplePropertyList* format = ioSource.GetNumberFormat(column);
        formats.push_back(format != nullptr ? format : &kGeneral);
    }
    return formats;
}

void zo_CCaseTextWriter::WriteCase(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, int32_t iCase) const {
    PrivWriteCase(ioStream, ioSource, iCase, PrivFormats(ioSource));
}

void zo_CCaseTextWriter::PrivWriteCase(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, int32_t iCase,
                                       const std::vector<const zan_CSimplePropertyList*>& iFormats) const {
    zo_CAttributeValue value;
    zan_CString text;
    const bool valid = iCase >= 0 && iCase < ioSource.GetCaseCount();
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (i > 0)
            ioStream.WriteChar('\t');
        const zo_CAttributeReference& column = mColumns[i];
        if (valid && ioSource.IsValidCaseValue(iCase, column))
            ioSource.GetCaseValue(iCase, column, value);
        else
            value.Clear();
        if (value.IsEmpty())
            continue;
        zo_ValueToText(*iFormats[i], value, text);
        WriteText(ioStream, text.View());
    }
    ioStream.WriteBytes(zo_kLineEnd, 2);
}

void zo_CCaseTextWriter::WriteAllCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource) const {
    if (mColumns.empty())
        return;
    const std::vector<const zan_CSimplePropertyList*> formats = PrivFormats(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    for (int32_t i = 0; i < count; ++i)
        PrivWriteCase(ioStream, ioSource, i, formats);
}

void zo_CCaseTextWriter::WriteCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource,
                                    const zan_CRunSet& iCases) const {
    if (mColumns.empty() || iCases.IsEmpty())
        return;
    const std::vector<const zan_CSimplePropertyList*> formats = PrivFormats(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    zan_CRunSetRunIterator runs(iCases);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        const int64_t first = std::max<int64_t>(run.mFirst, 0);
        const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, count);
        for (int64_t i = first; i < end; ++i)
            PrivWriteCase(ioStream, ioSource, static_cast<int32_t>(i), formats);
    }
}

void zo_CCaseTextWriter::WriteSelectedCases(zo_CCaseDataNode& ioSource, const zan_CRunSet& iCases,
                                            zan_CWriteStream& ioStream) {
    CollectColumns(ioSource);
    WriteCases(ioStream, ioSource, iCases);
}

void zo_CCaseTextWriter::WriteTable(zo_CCaseDataNode& ioSource, zan_CWriteStream& ioStream) const {
    WriteHeader(ioStream);
    WriteAllCases(ioStream, ioSource);
}
