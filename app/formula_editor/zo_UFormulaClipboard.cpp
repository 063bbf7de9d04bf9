// The formula clipboard format and the transfers of the editor library's current formula.
#include "zo_UFormulaClipboard.h"

#include "app/formula_editor_library/ME_CopyBuffer.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Handle.h"
#include "app/formula_editor_library/ME_Keys.h"

#include "framework/core/zan_CHandleFormatData.h"
#include "framework/core/zan_CInterchangeSource.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/ui/mfc/zan_mfc_CInterchangeClient.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

/// The bytes the editor last put on the clipboard.
std::string& PrivLastWritten() {
    // Made on first use and kept for the whole run; the paste compares clipboard text with it to
    // recognise the editor's own copy.
    static std::string sBytes;
    return sBytes;
}

} // namespace

std::uint32_t zo_GetFormulaClipboardFormat() {
    // The static initialiser registers the name once; later calls return the stored code.
    static const std::uint32_t sFormat = zan_RegisterNamedClipFormat("TrevikFormat1");
    return sFormat;
}

bool zo_IsFormulaOnClipboard() {
    zan_mfc_CInterchangeClient client;
    return client.HasFormat(zo_GetFormulaClipboardFormat(), 0);
}

void zo_CopyFormulaSelectionToClipboard() {
    if (!ME_GetCurrentEditor())
        return;
    // The library's buffer is filled first and the text is derived from it. Without text the
    // function leaves early, and both the clipboard and the remembered bytes stay as they were.
    ME_DoCommand(ME_CMD_COPY);
    ME_Handle text = ME_GetCopyBufferText();
    if (!text)
        return;
    const std::int32_t size = ME_GetHandleSize(text);
    // The library's text is NUL-terminated: the item holds the bytes before the first zero.
    const char* bytes = ME_HandleData(text);
    // The handle's size bounds the search, so a missing terminator cannot lead past the block.
    // Four bytes holding a+b and a zero give length 3.
    const std::size_t length = size > 0 ? strnlen(bytes, static_cast<std::size_t>(size)) : 0;
    if (length > 0) {
        PrivLastWritten().assign(bytes, length);
        zan_CInterchangeSource source;
        source.AddItem(zan_MakeHandleFormatDataFromBytes(zo_GetFormulaClipboardFormat(), bytes,
                                                         static_cast<std::uint32_t>(length)));
        source.PutOnClipboard();
    }
    ME_DisposeHandle(text);
}

bool zo_PasteFormulaFromBytes(const std::uint8_t* iBytes, std::size_t iSize) {
    // The size limit also keeps the later conversion to a signed 32-bit size in range: at most
    // 1048576 + 1 bytes are requested.
    if (!ME_GetCurrentEditor() || !iBytes || iSize == 0 || iSize > zo_kMaxFormulaClipboardBytes)
        return false;
    const auto* text = reinterpret_cast<const char*>(iBytes);
    const std::size_t length = strnlen(text, iSize);
    // The whole text must match, in length and content. The test for empty keeps an empty
    // clipboard text from counting as the editor's own before anything was copied.
    const bool own = !PrivLastWritten().empty() && PrivLastWritten().compare(0, std::string::npos, text, length) == 0;
    // A copied operator puts no text on the clipboard, so older text of the editor can still match
    // there; the operator kind then counts as buffered content and is what gets pasted.
    const bool buffered = ME_State().copyBuffer || ME_State().copyOperatorKind != 0;
    if (!own || !buffered) {
        ME_Handle handle = ME_NewHandle(static_cast<std::int32_t>(length + 1));
        if (!handle)
            return false;
        std::memcpy(ME_HandleData(handle), text, length);
        ME_HandleData(handle)[length] = '\0';
        ME_SetCopyBufferFromText(handle);
        // With no expression in the buffer the paste command is not run, so the current formula is
        // left alone.
        if (!ME_State().copyBuffer)
            return false;
    }
    ME_DoCommand(ME_CMD_PASTE);
    return true;
}

bool zo_PasteFormulaFromClipboard() {
    zan_mfc_CInterchangeClient client;
    std::unique_ptr<zan_CInterchangeFormatData> item;
    client.Fetch(item, zo_GetFormulaClipboardFormat(), 0);
    // The cast gives null for a missing item as well as for data of another type, so one test
    // covers both.
    const auto* data = dynamic_cast<const zan_CHandleFormatData*>(item.get());
    if (!data)
        return false;
    const std::vector<std::uint8_t>& block = data->GetBlock();
    return zo_PasteFormulaFromBytes(block.data(), block.size());
}
