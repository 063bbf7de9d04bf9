// The records of delimited text whose fields may be quoted.
#pragma once

#include "zo_SRecordCounts.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class zo_CTextSource;

using zo_FRecordVisitor = std::function<void(const zo_SRecordCounts&)>;
/// Takes a record and how many records are alike it.
using zo_FRecordKindVisitor = std::function<void(const zo_SRecordCounts&, uint64_t)>;

/// The bytes of text whose quoted records a score reads: the records from the range's start up to the
/// first record that ends past them.
inline constexpr std::size_t zo_kQuotedSampleBytes = std::size_t{1} << 20;

/// Visits the records of the source's range in order: line ends and delimiters inside double quotes
/// belong to the field, a doubled quote inside quotes stays there. Counts UTF-8 sequences as one
/// character. The visit stops after the first record that ends past iMaxBytes from the range's start.
void zo_VisitQuotedRecords(const zo_CTextSource& iSource, char iDelimiter, const zo_FRecordVisitor& iVisit,
                           std::size_t iMaxBytes = SIZE_MAX);
/// Visits the records of the source for a comma or tab delimiter: read with quotes, from the sample of
/// zo_kQuotedSampleBytes, when the text holds a double quote (the importer registered it as a keyword),
/// else one per line from the line statistics.
void zo_VisitDelimitedRecords(zo_CTextSource& ioSource, char iDelimiter, const zo_FRecordVisitor& iVisit);
/// The records zo_VisitDelimitedRecords visits, for a visitor to which their order is of no account: the
/// records of lines alike in their statistics come at once, with their number.
void zo_VisitDelimitedRecordKinds(zo_CTextSource& ioSource, char iDelimiter,
                                  const zo_FRecordKindVisitor& iVisit);
