// The program's one list of text parsers, and the entry of every import of text.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

class zan_CSink;
class zo_CImportResults;
class zo_CTextParser;
class zo_CTextSource;

using zo_CTextParserList = std::vector<std::unique_ptr<zo_CTextParser>>;

/// The list, in registration order (HTML, block, DASL); it owns the parsers.
[[nodiscard]] zo_CTextParserList& zo_GetTextParserList();
void zo_RegisterTextParser(std::unique_ptr<zo_CTextParser> iParser);
/// Prepares every parser and importer, ends the fields' texts at their zero bytes
/// (zo_CTextSource::CutFieldsAtZeros) and makes the source's pre-scan, then answers the first parser with the
/// strictly highest score; null when that score is below 0.5.
[[nodiscard]] zo_CTextParser* zo_ChooseBestTextParser(zo_CTextSource& ioSource);
/// Reads the sink's text with the best parser into the results. Exceptions pass to the caller.
void zo_ImportTextWithBestParser(zan_CSink& ioText, zo_CImportResults& ioResults);
void zo_ImportTextWithBestParser(std::string_view iText, zo_CImportResults& ioResults);
/// The same, reading the bytes where they are when they need no decoding: they stay readable until it
/// returns (bytes another program changes meanwhile may change the cases, but no read goes past them).
void zo_ImportTextInPlaceWithBestParser(std::string_view iText, zo_CImportResults& ioResults);
