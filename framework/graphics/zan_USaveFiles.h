// zan_USaveFiles: the temporary files a file is saved through before it takes the old one's place.
#pragma once

#include <string>

#include <sys/stat.h>
#include <sys/types.h>

/// The file a path names once its symbolic links are followed (at most 40 of them); the path itself when
/// it is no link. A relative target is taken from the link's folder. Answers 0, or ELOOP for links that
/// go on past the limit, or the error of a link that cannot be read.
int zan_FollowLinks(const std::string& iPath, std::string& oTarget);

/// The temporary file of this process for saving the file named iName in iFolder (empty, or ending in
/// '/'): ".<name>.<process id>.tmp" in the same folder. A name too long for that keeps the start that
/// fits and is told apart from others by a hash of the whole name, so that the temporary name is one the
/// folder accepts.
std::string zan_GetSaveTemporaryPath(const std::string& iFolder, const std::string& iName);

/// Removes the temporary files that saves of the file named iName by processes no longer running (or by
/// this one) left in iFolder.
void zan_RemoveSaveLeftovers(const std::string& iFolder, const std::string& iName);

/// Gives the open temporary file the owner, group and permissions of the file it replaces (iOld), as far
/// as the saver may: another user's file keeps at least its group where the saver belongs to it, and
/// without its group it loses group access. oOwnerKept and oGroupKept say what was kept. Throws
/// zan_XPlatformError when the permissions cannot be set.
void zan_KeepOwnerAndMode(int iHandle, const struct stat& iOld, bool& oOwnerKept, bool& oGroupKept);

/// The permission bits a new file gets (0666 less the umask).
mode_t zan_GetNewFileMode();

/// Syncs the folder (empty for the current one), so that a rename in it reaches the device. The file is
/// saved by then: a folder that cannot be synced does not make the save a failure.
void zan_SyncFolder(const std::string& iFolder);
