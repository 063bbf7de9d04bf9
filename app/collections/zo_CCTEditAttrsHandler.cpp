// zo_CCTEditAttrsHandler: the case table's Edit commands on the selected attributes.
#include "zo_CCTEditAttrsHandler.h"

#include "zo_CEditCasesHandler.h"
#include "zo_CPasteAttributesCommand.h"
#include "zo_UAttributeScrap.h"
#include "case_table/zo_CCaseTableSharedLayout.h"
#include "case_table/zo_CDeleteAttributesCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "framework/core/zan_CInterchangeClient.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/zan_UiCodes.h"

namespace {

// Turns the column selection of a case table into the item name, clipboard data and undoable
// commands of the Edit menu. The handler holds no selection of its own: each call reads the
// layout, so the answers follow the table. Copy fills the clipboard at once, while clear and paste
// build a command and hand it to the caller. HasPasteData and MakePasteCommand rank the clipboard
// formats alike and must stay in step: attributes first, then cases, which block pasting, then
// text.
static_assert(zan_UsesStringItems(640, 4, 5));

} // namespace

zo_CCTEditAttrsHandler::zo_CCTEditAttrsHandler(zan_MCommandOwner* iOwner, zo_CCaseTableSharedLayout& ioLayout,
                                               zo_CTableContent* iTable)
    : zan_CEditMenuHandler(iOwner, nullptr, 0), mLayout(ioLayout), mTable(iTable) {}

zo_CCTEditAttrsHandler::~zo_CCTEditAttrsHandler() = default;

// A layout without a source counts as read-only, and so does a node without a root source; the
// null test must come first, as the others use the node.
bool zo_CCTEditAttrsHandler::IsReadOnly() const {
    const zo_CCaseDataNode* node = mLayout.GetSource();
    return node == nullptr || !node->HasRootSource() || node->IsLocked();
}

bool zo_CCTEditAttrsHandler::CanCopy() const {
    return mLayout.CountSelectedAttributes() > 0;
}

bool zo_CCTEditAttrsHandler::HasPasteData() const {
    if (zan_GetInterchangePlatform() == nullptr)
        return false;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    if (client->HasFormat(zo_kAttributesFormat, 0))
        return true;
    // This test stands before the one for text because copied cases may have text beside them;
    // with both present the answer is false even when a column is selected.
    if (client->HasFormat(zo_CEditCasesHandler::kCasesFormat, 0))
        return false;
    return mLayout.CountSelectedAttributes() > 0 && client->HasFormat(zan_kTextFormat, 0);
}

void zo_CCTEditAttrsHandler::GetItemName(std::uint16_t iCommandId, zan_CString& oName) const {
    // Paste and Select All take the plural whatever is selected. For other commands three columns
    // give item 5, and one or none gives item 4.
    const bool plural = iCommandId == zan_kCmdPaste || iCommandId == zan_kCmdSelectAll ||
                        mLayout.CountSelectedAttributes() > 1;
    oName = zan_CString::LoadListItem(640, plural ? 5 : 4);
}

void zo_CCTEditAttrsHandler::DoCopy() {
    zan_CInterchangeSource source;
    zo_AddAttributesScrapItem(source, mLayout);
    zo_AddAttributesTextItem(source, mLayout);
    source.PutOnClipboard();
}

zan_CCommand* zo_CCTEditAttrsHandler::MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) {
    zo_CCaseDataNode* node = mLayout.GetSource();
    if (node == nullptr)
        return nullptr;
    auto command = std::make_unique<zo_CDeleteAttributesCommand>(iOwner, *node, iCommandId);
    if (mTable != nullptr)
        command->KeepTableState(*mTable);
    // Attributes are added in column order, left to right. With no column selected the command is
    // still returned, holding no attributes.
    for (std::int32_t column = 0; column < mLayout.GetColumnCount(); ++column) {
        if (!mLayout.IsColumnSelected(column))
            continue;
        zo_CAttributeReference attribute;
        mLayout.GetColumnAttribute(column, attribute);
        command->AddAttribute(attribute);
    }
    return command.release();
}

zan_CCommand* zo_CCTEditAttrsHandler::MakePasteCommand(zan_MCommandOwner* iOwner, std::uint16_t /*iCommandId*/) {
    zo_CCaseDataNode* node = mLayout.GetSource();
    if (node == nullptr || zan_GetInterchangePlatform() == nullptr)
        return nullptr;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    // Copied cases are never pasted here, also when text lies beside them.
    if (!client->HasFormat(zo_kAttributesFormat, 0) && client->HasFormat(zo_CEditCasesHandler::kCasesFormat, 0))
        return nullptr;
    // The clipboard content becomes a node of its own, held here until the command takes it over;
    // one without attributes makes no command.
    std::unique_ptr<zo_CCaseDataNode> source = zo_ReadAttributesPasteSource(*client);
    if (source == nullptr || source->GetAttributeCount() == 0)
        return nullptr;
    // With no column selected the reference stays unset, which stands for pasting at the end.
    zo_CAttributeReference before;
    (void)mLayout.GetFirstSelectedAttribute(before);
    return new zo_CPasteAttributesCommand(iOwner, std::move(source), *node, before);
}
