// zo_CHtmlTextParser: the parser of HTML pages that hold tables or pre-formatted blocks.
#include "zo_CHtmlTextParser.h"

#include "zo_CImportResults.h"
#include "zo_UHtmlText.h"
#include "zo_UImporterRegistry.h"

#include "app/text_source/zo_CImportStopScope.h"
#include "app/text_source/zo_CTextSource.h"

#include <algorithm>
#include <vector>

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
    // The blocks open here, innermost last. Nothing opens inside a pre-formatted block: its tables and
    // pre-formatted blocks are its text, counted only to match their closing tags.
    std::vector<std::size_t> open;
    int64_t mutedTables = 0;
    int64_t mutedPres = 0;
    bool collected = false;
    const auto inPre = [&] {
        return !open.empty() && ioBlocks[open.back()].mKind == zo_STextBlock::kPreBlock;
    };
    const auto endHere = [&](zo_STextBlock& ioBlock) {
        ioSource.MarkEnd(ioBlock.mRange);
        const zo_CTextSource::SReadPoint point = ioSource.GetReadPoint();
        ioBlock.mEndPosition = point.mPosition;
        ioBlock.mEndLine = point.mLine;
    };
    // Ends the innermost open block of the kind and every block inside it; a closing tag that closes
    // nothing moves the end of the last block instead.
    const auto close = [&](int32_t iKind) {
        const auto at = std::find_if(open.rbegin(), open.rend(),
                                     [&](std::size_t iIndex) { return ioBlocks[iIndex].mKind == iKind; });
        if (at == open.rend()) {
            if (!ioBlocks.empty())
                endHere(ioBlocks.back());
            return;
        }
        const auto keep = static_cast<std::size_t>(open.rend() - at) - 1;
        while (open.size() > keep) {
            endHere(ioBlocks[open.back()]);
            open.pop_back();
        }
        mutedTables = 0;
        mutedPres = 0;
    };
    const auto openBlock = [&](const zo_STextRange& iRange, int32_t iKind) {
        zo_STextBlock block;
        block.mRange = iRange;
        block.mKind = iKind;
        block.mTagEnd = ioSource.GetReadPoint().mPosition;
        open.push_back(ioBlocks.size());
        ioBlocks.push_back(block);
    };
    for (;;) {
        ioSource.MarkStart(mark);
        const bool collecting = open.empty();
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
            if (inPre())
                ++mutedTables;
            else
                openBlock(mark, zo_STextBlock::kTableBlock);
        } else if (zo_HtmlTagIs(tag, "</table")) {
            if (inPre() && mutedTables > 0)
                --mutedTables;
            else
                close(zo_STextBlock::kTableBlock);
        } else if (zo_HtmlTagIs(tag, "<pre")) {
            if (inPre()) {
                ++mutedPres;
            } else {
                zo_STextRange range = mark;
                ioSource.MarkStart(range);
                openBlock(range, zo_STextBlock::kPreBlock);
            }
        } else if (zo_HtmlTagIs(tag, "</pre")) {
            if (inPre() && mutedPres > 0)
                --mutedPres;
            else
                close(zo_STextBlock::kPreBlock);
        }
    }
    // A block never closed runs to the end of the text, unless a closing tag that closed nothing ended it.
    const zo_CTextSource::SReadPoint end = ioSource.GetReadPoint();
    for (const std::size_t index : open) {
        if (ioBlocks[index].mEndPosition > 0)
            continue;
        ioBlocks[index].mEndPosition = end.mPosition;
        ioBlocks[index].mEndLine = end.mLine;
    }
}

void zo_CHtmlTextParser::ImportBlocks(zo_CTextSource& ioSource, zo_CTextBlockList& ioBlocks,
                                      zo_CImportResults& ioResults) {
    // The table importer passes over the tables inside its table, each of them a block of its own.
    std::vector<zo_SHtmlTableEnd> tableEnds;
    for (const zo_STextBlock& block : ioBlocks)
        if (block.mKind == zo_STextBlock::kTableBlock)
            tableEnds.push_back({block.mTagEnd, block.mEndPosition, block.mEndLine});
    mTableImporter.SetTableEnds(&tableEnds);
    struct SForget {
        zo_CHtmlTextImporter& mImporter;
        ~SForget() { mImporter.SetTableEnds(nullptr); }
    } forget{mTableImporter};
    while (!ioBlocks.empty()) {
        zo_CImportStopScope::Poll();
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
