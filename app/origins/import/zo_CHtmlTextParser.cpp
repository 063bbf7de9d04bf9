// zo_CHtmlTextParser: the parser of HTML pages that hold tables or pre-formatted blocks.
#include "zo_CHtmlTextParser.h"

#include "zo_CImportResults.h"
#include "zo_UHtmlText.h"
#include "zo_UImporterRegistry.h"

#include "app/collections/zo_CTextSource.h"

namespace {

constexpr const char* kKeywords[] = {"<table", "</table", "<tr", "</tr", "<td", "<th", "<pre", "</pre"};

} // namespace

void zo_CHtmlTextParser::Prepare(zo_CTextSource& ioSource) {
    for (const char* keyword : kKeywords)
        ioSource.AddKeyword(keyword);
}

double zo_CHtmlTextParser::GetConfidence(zo_CTextSource& ioSource) {
    const auto has = [&](const char* iKeyword) { return ioSource.GetKeywordCount(iKeyword) > 0; };
    const bool table = has("<table") && has("</table") && has("<tr") && has("</tr");
    const bool pre = has("<pre") && has("</pre");
    return table || pre ? 0.75 : 0.0;
}

void zo_CHtmlTextParser::Parse(zo_CTextSource& ioSource, zo_CImportResults& ioResults) {
    zan_CString pageText;
    zo_CTextBlockList blocks;
    SplitIntoBlocks(ioSource, blocks, pageText);
    // An empty page text would leave an empty comment that later blocks join with a bare line end.
    if (!pageText.IsEmpty())
        ioResults.AppendComment(pageText);
    ImportBlocks(ioSource, blocks, ioResults);
}

void zo_CHtmlTextParser::SplitIntoBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks,
                                         zan_CString& ioPageText) {
    zo_STextRange mark;
    zan_CString tag;
    zan_CString chunk;
    int64_t blockNesting = 0;
    int64_t preNesting = 0;
    bool collected = false;
    for (;;) {
        ioSource.MarkStart(mark);
        const bool collecting = blockNesting <= 0 && preNesting <= 0;
        const bool read = zo_ReadHtmlTag(ioSource, tag, collecting ? &chunk : nullptr);
        if (collecting) {
            ioPageText.Append(chunk);
            if (!chunk.IsEmpty())
                collected = true;
            if (collected && read && zo_IsHtmlLineBreakTag(tag))
                ioPageText.Append("\r\n");
            chunk.Clear();
        }
        if (!read)
            break;
        if (zo_HtmlTagIs(tag, "<title")) {
            if (!zo_FindHtmlTag(ioSource, "</title", nullptr))
                break;
        } else if (zo_HtmlTagIs(tag, "<table")) {
            ioBlocks.push_back({mark, zo_STextBlock::kTableBlock});
            ++blockNesting;
        } else if (zo_HtmlTagIs(tag, "</table")) {
            if (!ioBlocks.empty())
                ioSource.MarkEnd(ioBlocks.back().mRange);
            --blockNesting;
        } else if (zo_HtmlTagIs(tag, "<pre")) {
            zo_STextRange range = mark;
            ioSource.MarkStart(range);
            ioBlocks.push_back({range, zo_STextBlock::kPreBlock});
            ++blockNesting;
            ++preNesting;
        } else if (zo_HtmlTagIs(tag, "</pre")) {
            if (!ioBlocks.empty())
                ioSource.MarkEnd(ioBlocks.back().mRange);
            --blockNesting;
            --preNesting;
        }
    }
}

void zo_CHtmlTextParser::ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks,
                                      zo_CImportResults& ioResults) {
    while (!ioBlocks.empty()) {
        const zo_STextBlock block = ioBlocks.front();
        ioBlocks.pop_front();
        ioSource.SetRange(block.mRange);
        zo_CTextImporter* importer =
            block.mKind == zo_STextBlock::kTableBlock ? &mTableImporter : zo_ChooseBestImporter(ioSource);
        if (importer == nullptr)
            continue;
        zo_CImportResults scratch;
        ioSource.Rewind();
        importer->Import(ioSource, scratch, true);
        scratch.SetImporter(importer);
        if (ioResults.Similarity(scratch) == 1.0)
            ioResults.Merge(scratch);
        else if (scratch.GetQuality() > ioResults.GetQuality())
            ioResults.ReplaceWith(scratch);
    }
}
