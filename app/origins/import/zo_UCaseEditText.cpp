// The text steps of case editing: cases and attributes written as text, and pasted text read as cases.
#include "zo_UCaseEditText.h"

#include "zo_CCaseTextWriter.h"
#include "zo_CImportCasesCommand.h"
#include "zo_CImportResults.h"
#include "zo_UTextParserRegistry.h"

#include "app/collections/zo_SCaseEditSteps.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

#include <string_view>

namespace {

// Turns cases into text and text back into cases, all in memory. Both writers stream into a deque
// sink and take its bytes at the end. Both readers go through ParseResults, so a paste and a plain
// parse give nothing for the same input. The last function stores the four entry points in a
// shared table, through which case editing can reach them once it has run.
std::string TextOf(zan_CDequeSink& ioSink) {
    const std::vector<std::uint8_t> bytes = ioSink.TakeBytes();
    return std::string(bytes.begin(), bytes.end());
}

/// The results of the best parser over the bytes; none when they hold no case or the text is malformed.
std::unique_ptr<zo_CImportResults> ParseResults(const std::uint8_t* iBytes, std::size_t iSize) {
    if (iBytes == nullptr || iSize == 0)
        return nullptr;
    // The view borrows the caller's bytes, so they must stay in place until parsing returns.
    // Trimming only shortens the view: three characters followed by two zero bytes are parsed as
    // three.
    std::string_view text(reinterpret_cast<const char*>(iBytes), iSize);
    // A clipboard text may end in the zero byte other programs put after it.
    while (!text.empty() && text.back() == '\0')
        text.remove_suffix(1);
    auto results = std::make_unique<zo_CImportResults>();
    try {
        // Only a format error becomes an empty result here; other exceptions pass on to the
        // caller.
        zo_ImportTextWithBestParser(text, *results);
    } catch (const zan_XFormatError&) {
        return nullptr;
    }
    return results->HasCases() ? std::move(results) : nullptr;
}

} // namespace

std::vector<std::uint8_t> zo_WriteCasesText(zo_CCaseDataNode& ioNode, const zan_CRunSet& iCases) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, false);
    zo_CCaseTextWriter writer;
    writer.WriteSelectedCases(ioNode, iCases, stream);
    return sink.TakeBytes();
}

std::string zo_WriteAttributesText(zo_CCaseDataNode& ioNode, const std::vector<zo_CAttributeReference>& iAttributes) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, false);
    zo_CCaseTextWriter writer;
    // The columns follow the order of the vector and must be added before the header is written,
    // since header and cases share them.
    for (const zo_CAttributeReference& attribute : iAttributes)
        writer.AddColumn(attribute);
    writer.WriteHeader(stream);
    writer.WriteAllCases(stream, ioNode);
    return TextOf(sink);
}

std::unique_ptr<zo_CCaseDataNode> zo_ParseTextCases(const std::uint8_t* iBytes, std::size_t iSize) {
    std::unique_ptr<zo_CImportResults> results = ParseResults(iBytes, iSize);
    if (results == nullptr)
        return nullptr;
    // The holder is moved out because the results are destroyed on return; the caller then owns
    // it.
    return std::unique_ptr<zo_CCaseDataNode>(results->TakeCases().release());
}

std::unique_ptr<zan_CCommand> zo_MakeTextImportCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                                       const std::uint8_t* iBytes, std::size_t iSize) {
    // Tested first, so that no text is parsed for a collection that cannot take it.
    if (ioCollection.IsLocked())
        return nullptr;
    std::unique_ptr<zo_CImportResults> results = ParseResults(iBytes, iSize);
    if (results == nullptr)
        return nullptr;
    // The command takes over the results; the collection itself is not changed by this function.
    return std::make_unique<zo_CImportCasesCommand>(iOwner, ioCollection, std::move(results));
}

void zo_InstallCaseEditTextSteps() {
    // Held by reference, so that the assignments reach the shared table and not a copy.
    zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    steps.mWriteCasesText = &zo_WriteCasesText;
    steps.mWriteAttributesText = &zo_WriteAttributesText;
    steps.mParseTextCases = &zo_ParseTextCases;
    steps.mMakeTextImport = &zo_MakeTextImportCommand;
}
