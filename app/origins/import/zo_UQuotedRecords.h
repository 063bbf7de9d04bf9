// The records of delimited text whose fields may be quoted.
#pragma once

#include "zo_SRecordCounts.h"

#include <vector>

class zo_CTextSource;

/// The records of the source's range: line ends and delimiters inside double quotes belong to the field,
/// a doubled quote inside quotes stays there. Counts UTF-8 sequences as one character.
[[nodiscard]] std::vector<zo_SRecordCounts> zo_QuotedRecords(const zo_CTextSource& iSource, char iDelimiter);
/// The records of the source for a comma or tab delimiter: read with quotes when the text holds a double
/// quote (the importer registered it as a keyword), else one per line from the line statistics.
[[nodiscard]] std::vector<zo_SRecordCounts> zo_DelimitedRecords(zo_CTextSource& ioSource, char iDelimiter);
