// zo_UFileImport: text files imported into collections and collections exported as text files.
#pragma once

#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <string>

class zan_CFileSpec;
class zan_CString;
class zan_MCommandOwner;
class zo_CCaseDataNode;
class zo_CCollection;
class zo_CCollectionContent;
class zo_CImportResults;

/// Shown once by an import that dropped the fields beyond its attribute bound: "Only the first <n>
/// attributes of each case were imported.", n the attributes the results hold, thousands set off by
/// commas.
[[nodiscard]] zan_CString zo_FieldsDroppedText(const zo_CImportResults& iResults);

/// The largest file a text import reads.
inline constexpr std::int64_t zo_kMaxImportFileBytes = std::int64_t(1) << 30;

/// The file's name (after the last '/') without its extension (from the last '.' of the name on):
/// /data/heights.txt gives heights, /a.b/list gives list, notes.tab.txt gives notes.tab.
[[nodiscard]] zan_CString zo_GetFileBaseName(const zan_CString& iPath);

/// Reads the whole regular file of at most zo_kMaxImportFileBytes bytes into oText; false for a missing
/// file, a folder, a FIFO, a device or a larger file (nothing is waited for). Read errors throw
/// zan_XPlatformError.
[[nodiscard]] bool zo_ReadImportFile(const zan_CFileSpec& iFile, std::string& oText);

/// Reads the file, parses it with the best parser and posts one import cases command into the
/// collection, replacing or appending as the flag says; named after the file when the text gives no
/// name. False, with nothing posted, when the file cannot be found ("Cannot find file <1>"), reading or
/// parsing failed ("An error occured in attempting to import from <1>.") or the text yields no case ("No
/// importable data found."); also, without an alert, when the user stops the reading with Escape.
bool zo_ImportTextFileNow(zan_HWND iWindow, zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                          const zan_CFileSpec& iFile, bool iReplaceCases);

/// Makes the file the content's origin and appends its cases, as one undo step; when nothing is
/// imported the step is cancelled, origin included, and the answer is false.
bool zo_ImportTextFileIntoCollection(zan_HWND iWindow, const zan_CFileSpec& iFile, zan_MCommandOwner* iOwner,
                                     zo_CCollectionContent& ioContent);

/// "Select Import File" with the groups "Text Files", "Html Files" and "All Files"; true with the chosen
/// path in ioFile, false (ioFile untouched) when cancelled.
bool zo_RunImportFileDialog(zan_HWND iWindow, zan_CFileSpec& ioFile);

/// Writes the header line and every case of the source's case attributes as tab text to the path, each
/// number as the shortest text that reads back as the same double, through a temporary file in the same
/// folder renamed over it; throws zan_XPlatformError on a failure (the old file is then left as it was).
void zo_WriteCasesTextFile(zo_CCaseDataNode& ioSource, const std::string& iPath);

/// The file name an export proposes for a collection: its name with ".txt", each "/" (which no file name
/// holds) made "-".
[[nodiscard]] std::string zo_ExportFileProposal(const zan_CString& iCollectionName);

/// "Choose Export File" (group "Text File", the collection's name as default), then the cases written
/// as text; a failure alerts. Not undoable. True when a file was written.
bool zo_ExportCollectionText(zan_HWND iWindow, zo_CCollection& ioCollection);
