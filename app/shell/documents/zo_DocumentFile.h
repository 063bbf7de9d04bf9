// zo_DocumentFile: reading and writing a whole document file.
#pragma once

#include <cstdint>

class cdc_CComponentContainer;
class cdc_MFrameSection;
class zan_CBaseFile;
class zan_CSink;
class zo_CDocumentContent;

/// The class code of control-text components, whose frames are never stored.
inline constexpr std::uint32_t zo_kControlTextComponentCode = 0x63747874; // 'ctxt'
/// The platform error code for a document whose frames fall short of its components (end of file).
inline constexpr std::uint32_t zo_kFramesShortError = 38;
/// The format error's text for a document whose records were read, some of them only in part.
inline constexpr const char* zo_kPartReadError = "zo_ReadDocumentFile: a record was read only in part";

/// Reads a document from the sink at its position: codes and header (zan_XErrorReport with string 8208
/// for a file that is not a document, 8209 for one too old), the document content, the component
/// section and the frames record, then four trailing words, which may be missing. Fewer frames than the
/// components whose frames are stored (every kind but control text) raises zan_XPlatformError 38.
/// Malformed data raises zan_XFormatError; whatever was read before a failure stays in the containers.
/// A record that dropped a part it could not read (noted to zan_CPartialReadScope) raises
/// zan_XFormatError with zo_kPartReadError once the whole file is read.
void zo_ReadDocumentFile(zan_CSink& ioSink, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames);
/// As above from a file, from its position to its end through a mapping of its bytes (read whole into a
/// buffer when it cannot be mapped), leaving the file at its end; the kept component positions are offsets
/// from that position. A file cut shorter while it is read raises zan_XPlatformError zan_kNoMoreDataError,
/// as a short read does.
void zo_ReadDocumentFile(zan_CBaseFile& ioFile, zo_CDocumentContent& ioContent,
                         cdc_CComponentContainer& ioComponents, cdc_MFrameSection& ioFrames);

/// Writes the document big-endian: codes `Vltr` `VDoc`, the header with the program's version, the
/// content, the component section, the frames record and four zero words.
void zo_WriteDocumentFile(zan_CSink& ioSink, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames);
/// The bytes zo_WriteDocumentFile writes.
[[nodiscard]] std::int64_t zo_GetDocumentFileSize(const zo_CDocumentContent& iContent,
                                                  const cdc_CComponentContainer& iComponents,
                                                  const cdc_MFrameSection& iFrames);
/// As above into a file, which receives the whole document in one write.
void zo_WriteDocumentFile(zan_CBaseFile& ioFile, const zo_CDocumentContent& iContent,
                          const cdc_CComponentContainer& iComponents, const cdc_MFrameSection& iFrames);
