// zo_CEditCasesHandler: Cut, Copy, Paste, Delete and Select All on the selected cases of a node.
#include "zo_CEditCasesHandler.h"

#include "zo_CInsertCasesCommand.h"
#include "zo_SCaseEditSteps.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/data/cases/zo_UFreshMemory.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CRunSet.h"
#include "framework/core/zan_CRunSetRunIterator.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MInterchangePlatform.h"
#include "framework/core/zan_StringTable.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/zan_UiCodes.h"

#include <vector>

namespace {

// Carries out the edit menu on the selected cases of a node, which may be a collection or a view
// onto one. Copy writes two forms of the selection, a case record in the root collection's
// numbering and a text in the node's own. Paste prefers the record and falls back on text.
// Deletion, text export and text import go through the steps from zo_GetCaseEditSteps, so each
// path first tests that its step is set. Edits are handed out or posted as commands rather than
// made here.
static_assert(zan_UsesStringItems(512, 3, 4));

/// The node's selection as indices of its root collection.
zan_CRunSet RootSelection(zo_CCaseDataNode& ioNode, zo_CCollection& ioRoot) {
    const zan_CRunSet* selection = ioNode.GetSelection();
    if (selection == nullptr)
        return {};
    // The root's own selection is already in root numbering and needs no mapping.
    if (&ioNode == &ioRoot)
        return *selection;
    zan_CRunSet root;
    zan_CRunSetRunIterator runs(*selection);
    // Each index is mapped by itself, because neighbours in the node need not be neighbours in the
    // root. A run starting at 4 with count 3 maps 4, 5 and 6 separately, perhaps to rows 9, 2 and
    // 30.
    for (zan_CRunSet::SRun run = runs.First(); runs.IsValid(); run = runs.Next())
        for (std::int32_t i = run.mFirst; i < run.mFirst + run.mCount; ++i)
            root.Add(ioNode.ToRootIndex(i));
    return root;
}

} // namespace

zo_CEditCasesHandler::zo_CEditCasesHandler(zan_MCommandOwner* iOwner, zo_CCaseDataNode* iNode)
    : zan_CEditMenuHandler(iOwner, nullptr, 0), mNode(iNode) {}

zo_CEditCasesHandler::~zo_CEditCasesHandler() = default;

zo_CCollection* zo_CEditCasesHandler::PrivRootCollection() const {
    // The cast also gives null when the chain ends in something other than a collection, so
    // callers have one null test for every such case.
    return mNode != nullptr ? dynamic_cast<zo_CCollection*>(mNode->GetRootSource(nullptr)) : nullptr;
}

bool zo_CEditCasesHandler::IsReadOnly() const {
    return mNode == nullptr || !mNode->HasRootSource() || mNode->IsLocked();
}

bool zo_CEditCasesHandler::CanCut() const {
    // Without a delete step MakeClearCommand returns null, so Cut is not offered even when the
    // base class would allow it.
    return zan_CEditMenuHandler::CanCut() && zo_GetCaseEditSteps().mMakeDeleteCommand != nullptr;
}

bool zo_CEditCasesHandler::CanCopy() const {
    // IsReadOnly is not consulted, which keeps Copy available on a locked collection.
    return mNode != nullptr && mNode->GetSelectedCount() > 0;
}

bool zo_CEditCasesHandler::CanClear() const {
    return zan_CEditMenuHandler::CanClear() && zo_GetCaseEditSteps().mMakeDeleteCommand != nullptr;
}

bool zo_CEditCasesHandler::CanSelectAll() const {
    return mNode != nullptr && mNode->GetCaseCount() > 0;
}

bool zo_CEditCasesHandler::HasPasteData() const {
    // Without an interchange platform the answer is no, before a clipboard client is made.
    if (zan_GetInterchangePlatform() == nullptr)
        return false;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    if (client->HasFormat(kCasesFormat, 0))
        return true;
    // Text counts only if this handler accepts it and an import step exists to turn it into cases.
    return client->HasFormat(zan_kTextFormat, 0) && AcceptsTextPaste() &&
           zo_GetCaseEditSteps().mMakeTextImport != nullptr;
}

void zo_CEditCasesHandler::GetItemName(std::uint16_t iCommandId, zan_CString& oName) const {
    // Paste and Select All take the plural whatever is selected. For the other commands one
    // selected case gives item 3, while none or several give item 4.
    const bool single = iCommandId != zan_kCmdPaste && iCommandId != zan_kCmdSelectAll && mNode != nullptr &&
                        mNode->GetSelectedCount() == 1;
    oName = zan_CString::LoadListItem(512, single ? 3 : 4);
}

void zo_CEditCasesHandler::AddCasesItem(zan_CInterchangeSource& ioSource) const {
    zo_CCollection* root = PrivRootCollection();
    if (root == nullptr || mNode->GetSelectedCount() <= 0)
        return;
    // The selection is translated to root rows first, since the copies are taken from the root's
    // cases and not through the node.
    const std::unique_ptr<const zo_CCollectionCases> copies =
        zo_CCollectionCases::NewCopyForWriting(root->GetCases(), RootSelection(*mNode, *root));
    const std::int32_t size = copies->GetStreamedSize();
    if (size <= 0)
        return;
    // The record's room, tens of megabytes at a million cases, is backed at once rather than faulted in
    // page by page as it is written.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    zo_AdviseHugePages(bytes.data(), bytes.capacity());
    zo_PopulateFresh(bytes.data(), bytes.capacity());
    // The resize zero-fills the buffer and so touches its pages, which is why it follows the two
    // preparing calls. It stays within the reserved capacity, so the buffer does not move and the
    // prepared memory is the memory written.
    bytes.resize(static_cast<std::size_t>(size));
    // The sink gets exactly the streamed size, so GetStreamedSize must agree with what Write puts
    // out.
    zan_CMemorySink sink(bytes.data(), size, size);
    zan_CWriteStream stream(sink, false);
    copies->Write(stream);
    std::unique_ptr<zan_CHandleFormatData> item =
        zan_MakeHandleFormatDataFromHandle(kCasesFormat, std::move(bytes));
    ioSource.AddItem(*item);
}

void zo_CEditCasesHandler::AddTextItem(zan_CInterchangeSource& ioSource) const {
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    const zan_CRunSet* selection = mNode != nullptr ? mNode->GetSelection() : nullptr;
    if (!steps.mWriteCasesText || selection == nullptr || selection->IsEmpty())
        return;
    // The text step receives the node together with the node's own selection, so these indices
    // must not be mapped to the root as in AddCasesItem.
    std::vector<std::uint8_t> text = steps.mWriteCasesText(*mNode, *selection);
    if (text.empty())
        return;
    std::unique_ptr<zan_CHandleFormatData> item =
        zan_MakeHandleFormatDataFromHandle(zan_kTextFormat, std::move(text));
    ioSource.AddItem(*item);
}

void zo_CEditCasesHandler::DoCopy() {
    zan_CInterchangeSource source;
    // Either call may add nothing, and the source goes to the clipboard all the same.
    AddCasesItem(source);
    AddTextItem(source);
    source.PutOnClipboard();
}

void zo_CEditCasesHandler::DoPaste() {
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    // DoCopy offers both formats, so the cases are tested first; otherwise copied cases would come
    // back by way of their text. The base class handles them, with MakePasteCommand supplying the
    // command.
    if (client->HasFormat(kCasesFormat, 0))
        zan_CEditMenuHandler::DoPaste();
    else if (client->HasFormat(zan_kTextFormat, 0) && AcceptsTextPaste())
        PasteText(*client);
}

void zo_CEditCasesHandler::PasteText(zan_CInterchangeClient& ioClient) {
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    zo_CCollection* root = PrivRootCollection();
    if (!steps.mMakeTextImport || root == nullptr)
        return;
    std::unique_ptr<zan_CInterchangeFormatData> item;
    ioClient.GetFormatDataOut(item, zan_kTextFormat, 0);
    if (item == nullptr || item->GetData() == nullptr)
        return;
    std::unique_ptr<zan_CCommand> command =
        steps.mMakeTextImport(GetOwner(), *root, item->GetData(), item->GetSize());
    // The release gives up ownership before posting, so the command is not destroyed when this
    // function returns.
    if (command != nullptr)
        (void)command.release()->Post(true);
}

void zo_CEditCasesHandler::DoSelectAll() {
    if (mNode != nullptr)
        mNode->SetCasesSelected(0, true, mNode->GetCaseCount());
}

zan_CCommand* zo_CEditCasesHandler::MakeClearCommand(zan_MCommandOwner* iOwner, std::uint16_t iCommandId) {
    const zo_SCaseEditSteps& steps = zo_GetCaseEditSteps();
    const zan_CRunSet* selection = mNode != nullptr ? mNode->GetSelection() : nullptr;
    if (!steps.mMakeDeleteCommand || selection == nullptr || selection->IsEmpty())
        return nullptr;
    // Cut and Delete share this method and differ only in the kind passed on; any command other
    // than Cut counts as a delete.
    const std::int32_t kind =
        iCommandId == zan_kCmdCut ? zo_SCaseEditSteps::kCutKind : zo_SCaseEditSteps::kDeleteKind;
    return steps.mMakeDeleteCommand(iOwner, *mNode, *selection, kind).release();
}

zan_CCommand* zo_CEditCasesHandler::MakePasteCommand(zan_MCommandOwner* iOwner, std::uint16_t /*iCommandId*/) {
    zo_CCollection* root = PrivRootCollection();
    if (root == nullptr)
        return nullptr;
    std::unique_ptr<zan_CInterchangeClient> client = zan_NewClipboardClient();
    auto command = std::make_unique<zo_CInsertCasesCommand>(iOwner, *root, *client);
    // Whether the clipboard yields cases is known only once the command is built. One without
    // cases is destroyed here and null is returned.
    return command->HasCases() ? command.release() : nullptr;
}
