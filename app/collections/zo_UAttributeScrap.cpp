// zo_UAttributeScrap: copied attributes on the clipboard, and the paste source read back from it.
#include "zo_UAttributeScrap.h"

#include "zo_CCopySelectedAttributes.h"
#include "zo_SCaseEditSteps.h"
#include "case_table/zo_CCaseTableSharedLayout.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "framework/core/zan_CCountingStream.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeDataSink.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/core/zan_XFormatError.h"

#include <stdexcept>

#include <vector>

// Puts a case table's selected attributes on the clipboard in two forms, a binary record and plain
// text, and turns either form back into a case holder for pasting. The two add functions take the
// layout's source node and leave the clipboard source untouched when there is nothing to offer.
// zo_ReadAttributesPasteSource chooses the format and passes the item to one of the two read
// functions. The text side rests on the steps in the shared case edit record, which must be
// installed before it does anything.
void zo_AddAttributesScrapItem(zan_CInterchangeSource& ioSource, const zo_CCaseTableSharedLayout& iLayout) {
    zo_CCaseDataNode* node = iLayout.GetSource();
    if (node == nullptr)
        return;
    zo_CCopySelectedAttributes copier(*node, iLayout);
    copier.Run();
    zo_CCollectionCases cases;
    cases.AddHolder(copier.ReleaseArray(), true);
    // The record is written twice: first into a counter, because the item must be created with its
    // final size, then into the item itself. The cases must not change between the two passes, or
    // the size would no longer fit.
    zan_CCountingStream counter;
    cases.Write(counter);
    if (counter.GetCount() <= 0)
        return;
    std::unique_ptr<zan_CHandleFormatData> item =
        zan_MakeHandleFormatData(zo_kAttributesFormat, static_cast<std::uint32_t>(counter.GetCount()));
    zan_CInterchangeDataSink sink(*item);
    zan_CWriteStream stream(sink, false);
    cases.Write(stream);
    ioSource.AddItem(*item);
}

void zo_AddAttributesTextItem(zan_CInterchangeSource& ioSource, const zo_CCaseTableSharedLayout& iLayout) {
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    zo_CCaseDataNode* node = iLayout.GetSource();
    if (node == nullptr || !steps.mWriteAttributesText)
        return;
    std::vector<zo_CAttributeReference> attributes;
    // Walking the columns by rising index gives the names in table order, whatever order they were
    // selected in.
    for (std::int32_t column = 0; column < iLayout.GetColumnCount(); ++column) {
        if (!iLayout.IsColumnSelected(column))
            continue;
        zo_CAttributeReference attribute;
        iLayout.GetColumnAttribute(column, attribute);
        attributes.push_back(attribute);
    }
    const std::string text = steps.mWriteAttributesText(*node, attributes);
    if (text.empty())
        return;
    // The size is that of the characters alone; the string's terminating null is not counted.
    std::unique_ptr<zan_CHandleFormatData> item = zan_MakeHandleFormatDataFromBytes(
        zan_kTextFormat, text.data(), static_cast<std::uint32_t>(text.size()));
    ioSource.AddItem(*item);
}

std::unique_ptr<zo_CCollectionCases> zo_ReadCasesScrapItem(const zan_CInterchangeFormatData& iItem) {
    zan_CInterchangeDataSink sink(iItem.GetData(), static_cast<std::int32_t>(iItem.GetSize()));
    zan_CReadStream stream(sink, false);
    auto cases = std::make_unique<zo_CCollectionCases>();
    try {
        cases->Read(stream);
    } catch (const std::underflow_error&) {
        // A level that claims more bytes than it holds.
        throw zan_XFormatError("zo_ReadCasesScrapItem: truncated record");
    }
    return cases;
}

std::unique_ptr<zo_CCaseDataNode> zo_ReadTextScrapItem(const zan_CInterchangeFormatData& iItem) {
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    // A missing parser and an item without data both count as nothing to paste, not as an error.
    if (!steps.mParseTextCases || iItem.GetData() == nullptr)
        return nullptr;
    std::unique_ptr<zo_CCaseDataNode> cases = steps.mParseTextCases(iItem.GetData(), iItem.GetSize());
    // A holder without cases is dropped here, so the caller has only null to test for.
    return cases != nullptr && cases->GetCaseCount() > 0 ? std::move(cases) : nullptr;
}

std::unique_ptr<zo_CCaseDataNode> zo_ReadAttributesPasteSource(zan_CInterchangeClient& ioClient) {
    std::unique_ptr<zan_CInterchangeFormatData> item;
    // Once this format is offered the choice is final: if the item cannot be fetched the result is
    // null, with no second try at the text.
    if (ioClient.HasFormat(zo_kAttributesFormat, 0)) {
        ioClient.GetFormatDataOut(item, zo_kAttributesFormat, 0);
        return item != nullptr ? zo_ReadCasesScrapItem(*item) : nullptr;
    }
    if (ioClient.HasFormat(zan_kTextFormat, 0)) {
        ioClient.GetFormatDataOut(item, zan_kTextFormat, 0);
        return item != nullptr ? zo_ReadTextScrapItem(*item) : nullptr;
    }
    return nullptr;
}
