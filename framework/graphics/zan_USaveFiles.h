// zan_USaveFiles: the temporary files a file is saved through before it takes the old one's place.
#pragma once

#include <string>

/// The temporary file of this process for saving the file named iName in iFolder (empty, or ending in
/// '/'): ".<name>.<process id>.tmp" in the same folder. A name too long for that keeps the start that
/// fits and is told apart from others by a hash of the whole name, so that the temporary name is one the
/// folder accepts.
std::string zan_GetSaveTemporaryPath(const std::string& iFolder, const std::string& iName);

/// Removes the temporary files that saves of the file named iName by processes no longer running (or by
/// this one) left in iFolder.
void zan_RemoveSaveLeftovers(const std::string& iFolder, const std::string& iName);
