// The formula clipboard format and the transfers of the editor library's current formula.
#pragma once

#include <cstddef>
#include <cstdint>

/// The most bytes of clipboard text the editor takes; larger data is refused before anything is made.
inline constexpr std::size_t zo_kMaxFormulaClipboardBytes = 1u << 20;

/// The code of the format "TrevikFormat1", registered on the first call.
[[nodiscard]] std::uint32_t zo_GetFormulaClipboardFormat();
[[nodiscard]] bool zo_IsFormulaOnClipboard();
/// Copies the selection of the current formula into the library's copy buffer and, when that holds a
/// part of an expression (not after copying an operator), puts its text form on the clipboard: its bytes
/// without a terminating zero, in the one format.
void zo_CopyFormulaSelectionToClipboard();
/// Pastes the clipboard's formula at the selection of the current formula; gives whether it pasted.
/// The text the editor itself last put there pastes from the library's buffer, which also keeps a copied
/// operator; other text is taken up to its first zero byte and must parse, or nothing changes.
bool zo_PasteFormulaFromClipboard();
/// The paste of the given bytes as clipboard text; the clipboard's own entry leaves here.
bool zo_PasteFormulaFromBytes(const std::uint8_t* iBytes, std::size_t iSize);
