// zo_UAttributeScrap: copied attributes on the clipboard, and the paste source read back from it.
#pragma once

#include <cstdint>
#include <memory>

class zan_CInterchangeClient;
class zan_CInterchangeFormatData;
class zan_CInterchangeSource;
class zo_CCaseDataNode;
class zo_CCaseTableSharedLayout;
class zo_CCollectionCases;

/// The format of copied attributes: a zo_CCollectionCases record, unswapped, whose one holder has the
/// table's selected visible attributes and all the node's cases.
inline constexpr std::uint32_t zo_kAttributesFormat = 0x44437361; // 'DCsa'

/// Adds the `DCsa` item of the layout's selected attributes; nothing when the record is empty.
void zo_AddAttributesScrapItem(zan_CInterchangeSource& ioSource, const zo_CCaseTableSharedLayout& iLayout);
/// Adds the text item of the selected visible columns in column order (names first); nothing when the
/// text is empty or no writer is installed.
void zo_AddAttributesTextItem(zan_CInterchangeSource& ioSource, const zo_CCaseTableSharedLayout& iLayout);
/// The attributes to paste: from `DCsa` when offered (text is then not looked at), else from the text;
/// none when neither yields any. A malformed `DCsa` raises zan_XFormatError.
[[nodiscard]] std::unique_ptr<zo_CCaseDataNode> zo_ReadAttributesPasteSource(zan_CInterchangeClient& ioClient);
/// The cases the item's record holds; zan_XFormatError when it is malformed.
[[nodiscard]] std::unique_ptr<zo_CCollectionCases> zo_ReadCasesScrapItem(const zan_CInterchangeFormatData& iItem);
/// The case holder the item's text parses into; none without a case.
[[nodiscard]] std::unique_ptr<zo_CCaseDataNode> zo_ReadTextScrapItem(const zan_CInterchangeFormatData& iItem);
