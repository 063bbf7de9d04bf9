// zo_CCaseTextWriter: writes cases as tab-separated text for the clipboard and for export.
#include "zo_CCaseTextWriter.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/zo_ValueText.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNumericFormat.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CWriteStream.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

/// The bit of the display sub-attributes' flag word.
constexpr int32_t kDisplayMemberFlag = 2;

bool NeedsQuotes(std::string_view iText) {
    for (char c : iText)
        if (c == '\t' || c == '\r' || c == '\n' || c == '"')
            return true;
    return false;
}

void AppendText(std::string& ioLine, std::string_view iText) {
    if (!NeedsQuotes(iText)) {
        ioLine.append(iText);
        return;
    }
    ioLine.push_back('"');
    for (char c : iText) {
        if (c == '"')
            ioLine.push_back('"');
        ioLine.push_back(c);
    }
    ioLine.push_back('"');
}

/// The shortest text that reads back as x, appended.
void AppendShortest(std::string& ioLine, double x) {
    char number[32];
    ioLine.append(number, std::to_chars(number, number + sizeof number, x).ptr);
}

/// The furthest a column's iterator steps forward to reach the next case written.
constexpr int32_t kMaxStep = 64;

/// Text is handed to the stream in pieces of about this size.
constexpr std::size_t kFlushSize = 1 << 20;

void Flush(zan_CWriteStream& ioStream, std::string& ioText) {
    if (!ioText.empty())
        ioStream.WriteBytes(ioText.data(), static_cast<int32_t>(ioText.size()));
    ioText.clear();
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

/// How one column is read and written for a whole write: its format, its settings when it is the general
/// format, and its doubles when the column keeps every case as a plain double in case order.
struct zo_CCaseTextWriter::SColumnPlan {
    const zan_CSimplePropertyList* mFormat = nullptr;
    bool mGeneral = false;
    std::uint32_t mBase = 0;
    std::int32_t mDigits = 0;
    bool mParentheses = false;
    std::unique_ptr<zo_CCaseIterator> mIterator; // in case order; keeps the packed view alive
    int32_t mAt = 0;                             // the case the iterator stands on
    const double* mPacked = nullptr;
    std::uint64_t mEmptyBits = 0;
};

std::vector<zo_CCaseTextWriter::SColumnPlan> zo_CCaseTextWriter::PrivPlan(zo_CCaseDataNode& ioSource) const {
    static const zan_CSimplePropertyList kGeneral;
    std::vector<SColumnPlan> plans(mColumns.size());
    const int32_t count = ioSource.GetCaseCount();
    const bool direct = !ioSource.RemapsCaseIndices() && ioSource.AreAllAttributesOwn();
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        SColumnPlan& plan = plans[i];
        const zo_CAttributeReference& column = mColumns[i];
        const zan_CSimplePropertyList* format = ioSource.GetNumberFormat(column);
        plan.mFormat = format != nullptr ? format : &kGeneral;
        const zan_CNumericFormat* numeric =
            zan_CNumericFormat::Find(zan_CNumericFormat::GetFormatID(*plan.mFormat));
        plan.mGeneral = numeric == nullptr || typeid(*numeric) == typeid(zan_CGeneralFormat);
        if (plan.mGeneral)
            zan_CGeneralFormat::ReadSettings(*plan.mFormat, plan.mBase, plan.mDigits, plan.mParentheses);
        const zo_CAttribute* attribute = column.GetAttribute();
        if (!direct || attribute == nullptr || attribute->HasFormula() || !ioSource.IsOwnAttribute(column) ||
            ioSource.GetValueCount(column) != count)
            continue;
        plan.mIterator = ioSource.NewValueIterator(column);
        if (plan.mIterator == nullptr)
            continue;
        plan.mIterator->First();
        int64_t packedCount = 0;
        plan.mPacked = plan.mIterator->GetPackedDoubles(packedCount, plan.mEmptyBits);
        if (packedCount != count)
            plan.mPacked = nullptr;
    }
    return plans;
}

void zo_CCaseTextWriter::WriteCase(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource, int32_t iCase) const {
    std::string text;
    std::vector<SColumnPlan> plans = PrivPlan(ioSource);
    PrivWriteCase(text, ioSource, iCase, plans);
    Flush(ioStream, text);
}

void zo_CCaseTextWriter::PrivWriteCase(std::string& ioText, zo_CCaseDataNode& ioSource, int32_t iCase,
                                       std::vector<SColumnPlan>& ioPlans) const {
    zo_CAttributeValue value;
    zan_CString text;
    char number[zan_CGeneralFormat::kMaxTextSize];
    const bool valid = iCase >= 0 && iCase < ioSource.GetCaseCount();
    for (std::size_t i = 0; i < mColumns.size(); ++i) {
        if (i > 0)
            ioText.push_back('\t');
        SColumnPlan& plan = ioPlans[i];
        if (plan.mPacked != nullptr && valid) {
            const double x = plan.mPacked[iCase];
            if (std::bit_cast<std::uint64_t>(x) == plan.mEmptyBits)
                continue;
            if (mFullPrecision && std::isfinite(x)) {
                AppendShortest(ioText, x);
                continue;
            }
            if (plan.mGeneral && !std::isnan(x)) {
                ioText.append(number, zan_CGeneralFormat::FormatValueChars(plan.mBase, plan.mDigits,
                                                                           plan.mParentheses, x, number));
                continue;
            }
            value.SetDouble(x);
        } else if (plan.mIterator != nullptr && valid && iCase >= plan.mAt && iCase - plan.mAt <= kMaxStep) {
            // Cases written in order step the column's iterator instead of looking each value up.
            for (; plan.mAt < iCase; ++plan.mAt)
                plan.mIterator->Next();
            if (plan.mIterator->IsDone())
                value.Clear();
            else
                plan.mIterator->GetValue(value);
            if (value.IsEmpty())
                continue;
        } else {
            const zo_CAttributeReference& column = mColumns[i];
            if (valid && ioSource.IsValidCaseValue(iCase, column))
                ioSource.GetCaseValue(iCase, column, value);
            else
                value.Clear();
            if (value.IsEmpty())
                continue;
        }
        if (mFullPrecision && value.IsNumber() && std::isfinite(value.GetDouble())) {
            AppendShortest(ioText, value.GetDouble());
            continue;
        }
        zo_ValueToText(*plan.mFormat, value, text);
        AppendText(ioText, text.View());
    }
    ioText.append(zo_kLineEnd, 2);
}

void zo_CCaseTextWriter::WriteAllCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource) const {
    if (mColumns.empty())
        return;
    std::vector<SColumnPlan> plans = PrivPlan(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    std::string text;
    text.reserve(kFlushSize + 4096);
    for (int32_t i = 0; i < count; ++i) {
        PrivWriteCase(text, ioSource, i, plans);
        if (text.size() >= kFlushSize)
            Flush(ioStream, text);
    }
    Flush(ioStream, text);
}

void zo_CCaseTextWriter::WriteCases(zan_CWriteStream& ioStream, zo_CCaseDataNode& ioSource,
                                    const zan_CRunSet& iCases) const {
    if (mColumns.empty() || iCases.IsEmpty())
        return;
    std::vector<SColumnPlan> plans = PrivPlan(ioSource);
    const int32_t count = ioSource.GetCaseCount();
    std::string text;
    zan_CRunSetRunIterator runs(iCases);
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next()) {
        const int64_t first = std::max<int64_t>(run.mFirst, 0);
        const int64_t end = std::min<int64_t>(int64_t{run.mFirst} + run.mCount, count);
        for (int64_t i = first; i < end; ++i) {
            PrivWriteCase(text, ioSource, static_cast<int32_t>(i), plans);
            if (text.size() >= kFlushSize)
                Flush(ioStream, text);
        }
    }
    Flush(ioStream, text);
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
