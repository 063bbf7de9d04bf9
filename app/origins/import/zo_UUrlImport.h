// zo_UUrlImport: internet locations imported into collections.
#pragma once

#include "framework/core/zan_CString.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>

class zan_CFileSpec;
class zan_CUrl;
class zan_MCommandOwner;
class zo_CCollection;
class zo_CCollectionContent;

/// The last location given to zo_ImportUrlIntoCollection, without credentials; "http://" at start-up.
extern zan_CString zo_gLastInternetLocation;

/// Whether the download library could be set up (tried once, on first use).
[[nodiscard]] bool zo_IsInternetLibraryLoaded();
/// zo_IsInternetLibraryLoaded, else the alert of list 1345 item 13 and false.
bool zo_CheckInternetAvailable();
/// "Enter Internet Location" over the URL's text (or the last location when that is empty and the flag
/// is set), at most 255 characters; asks again after the invalid-URL text until the text is a valid URL
/// (true, the URL set) or the user cancels (false).
bool zo_PromptForUrl(zan_HWND iWindow, zan_CUrl& ioUrl, bool iUseLastLocation);
/// The alert with the internet error text of the code.
void zo_ShowInternetError(std::uint32_t iCode);

/// Downloads the location and imports its cases into the collection as one import cases command; true
/// when the download ended normally, also when it was empty or held no case (then nothing is imported
/// and nothing is said). Read errors pass to the caller.
bool zo_ImportUrlNow(zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                     zo_CCollection& ioCollection, bool iReplaceCases);
/// Makes the location the content's origin and imports it, as one undo step; false, with the step
/// cancelled, when the URL is not valid ("The specified URL is not well-formed."), the download failed or
/// was cancelled, or nothing was imported; an error during the download shows "Cannot import from <1>".
bool zo_ImportUrlIntoCollection(zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                                zo_CCollectionContent& ioContent, bool iReplaceCases);
/// The location of the ".url" file imported as zo_ImportUrlIntoCollection does; the shortcut's failure
/// texts are shown as alerts.
bool zo_ImportUrlShortcutIntoCollection(zan_HWND iWindow, const zan_CFileSpec& iFile, zan_MCommandOwner* iOwner,
                                        zo_CCollectionContent& ioContent, bool iReplaceCases);
