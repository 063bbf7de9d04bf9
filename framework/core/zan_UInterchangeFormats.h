// zan_UInterchangeFormats: the framework's interchange format codes and their platform format names.
#pragma once

#include "zan_UFourCC.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Plain text, UTF-8, without a terminating zero byte.
inline constexpr std::uint32_t zan_kTextFormat = zan_FourCC("Ztxt");
/// A bitmap (PNG on the platform's clipboard).
inline constexpr std::uint32_t zan_kBitmapFormat = zan_FourCC("Zbit");
/// A picture: the metafile bytes of zan_CPicture.
inline constexpr std::uint32_t zan_kPictureFormat = zan_FourCC("Zpic");
/// Dropped files: a URI list (one file: URI per line).
inline constexpr std::uint32_t zan_kFileFormat = zan_FourCC("Zfil");
/// The 40-byte drag descriptor (zan_CDragDescriptor).
inline constexpr std::uint32_t zan_kDragDescriptorFormat = zan_FourCC("Zdrg");
/// The drag image item; the platform draws drag images itself, so no item of it is ever offered.
inline constexpr std::uint32_t zan_kDragImageFormat = zan_FourCC("Zdmg");

inline constexpr std::string_view zan_kTextMimeType = "text/plain;charset=utf-8";
inline constexpr std::string_view zan_kPlainTextMimeType = "text/plain";
inline constexpr std::string_view zan_kPngMimeType = "image/png";
inline constexpr std::string_view zan_kPictureMimeType = "image/emf";
inline constexpr std::string_view zan_kUriListMimeType = "text/uri-list";
inline constexpr std::string_view zan_kOwnMimePrefix = "application/x-veltra-";

/// The platform format (a MIME type) of a format code, by one fixed rule: `Ztxt` text/plain in UTF-8,
/// `Zbit` image/png, `Zpic` image/emf, `Zfil` text/uri-list, and every other code
/// "application/x-veltra-" followed by its four characters (most significant first). A code whose
/// characters are not all letters, digits or "-._+" is written as "#" and eight hexadecimal digits.
[[nodiscard]] std::string zan_FourCCToClipFormat(std::uint32_t iCode);
/// The format code for a platform format of the given name, the same for every call with that name: a
/// code of its own (its first byte 0xFF, which no four-character code has), which both conversions map
/// to the name and back.
[[nodiscard]] std::uint32_t zan_RegisterNamedClipFormat(std::string_view iName);
/// The format code of a platform format: the inverse of zan_FourCCToClipFormat, also taking plain
/// "text/plain" as `Ztxt`; 0 for a format that names no code.
[[nodiscard]] std::uint32_t zan_ClipFormatToFourCC(std::string_view iFormat);
