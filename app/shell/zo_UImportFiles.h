// zo_UImportFiles: the file names the importer takes and the locations of internet shortcut files.
#pragma once

class zan_CFileSpec;
class zan_CString;
class zan_CUrl;

/// The name ends, ignoring case, in ".txt", ".htm", ".html", ".dat", ".csv" or ".tsv".
[[nodiscard]] bool zo_IsImportFileName(const zan_CFileSpec& iFile);
/// The name ends, ignoring case, in ".url".
[[nodiscard]] bool zo_IsUrlFileName(const zan_CFileSpec& iFile);
/// Reads the internet location of a ".url" file (key "URL" of section "InternetShortcut") into the URL;
/// false when the name is not a ".url" name, the file has no location, or the location is 2,047 characters
/// or longer. The message (when given) is emptied, then receives "No URL found in " or "The URL contained
/// in ... is too long" with the file's name. Whether the URL is well formed is not tested here. Only the
/// first 1 MiB of the file is read.
[[nodiscard]] bool zo_ReadUrlFromShortcutFile(const zan_CFileSpec& iFile, zan_CUrl& oUrl,
                                              zan_CString* oMessage);
