// zan_USaveFiles: the temporary files a file is saved through before it takes the old one's place.
#include "zan_USaveFiles.h"

#include "framework/core/zan_XPlatformError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <system_error>
#include <unistd.h>

namespace {

/// Room in a temporary name beside the file's own name: the dots, the process id and ".tmp".
constexpr std::size_t kFrameBytes = 1 + 1 + 10 + 4;

/// The longest file name the folder takes.
std::size_t PrivMaxName(const std::string& iFolder) {
    const long most = ::pathconf(iFolder.empty() ? "." : iFolder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on failure and also where there is no limit; both fall back to NAME_MAX.
    return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

/// The name as it stands in its temporary files.
std::string PrivTemporaryBase(const std::string& iFolder, const std::string& iName) {
    const std::size_t most = PrivMaxName(iFolder);
    // With a limit of 255, names of up to 239 bytes stand unchanged.
    if (iName.size() + kFrameBytes <= most)
        return iName;
    // A 32-bit FNV-1a hash of the whole name tells apart long names that start alike. It must
    // depend on the name alone, because zan_RemoveSaveLeftovers builds the same base again to find
    // old files.
    std::uint32_t hash = 2166136261u;
    for (const char c : iName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char tag[10];
    std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(hash));
    // The 9 is the tag's length: a limit of 255 keeps 230 bytes. The test stops the unsigned
    // subtraction from wrapping.
    std::size_t kept = most > kFrameBytes + 9 ? most - kFrameBytes - 9 : 0;
    // Not within a character's bytes.
    while (kept > 0 && (static_cast<unsigned char>(iName[kept]) & 0xC0) == 0x80)
        --kept;
    return iName.substr(0, kept) + tag;
}

} // namespace

int zan_FollowLinks(const std::string& iPath, std::string& oTarget) {
    std::string path = iPath;
    for (int links = 0; links <= 40; ++links) {
        struct stat status {};
        // A path that lstat cannot read also ends the walk with success, so the target need not
        // exist.
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            oTarget = path;
            return 0;
        }
        if (links == 40)
            break;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        // readlink cuts a long target without an error, so a full buffer counts as too long.
        if (length == 0 || static_cast<std::size_t>(length) >= target.size())
            return ENAMETOOLONG;
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        // A relative target counts from the link's own folder: /a/b/link to ../c gives /a/b/../c.
        path =
            target.front() == '/' || slash == std::string::npos ? target : path.substr(0, slash + 1) + target;
    }
    return ELOOP;
}

std::string zan_GetSaveTemporaryPath(const std::string& iFolder, const std::string& iName) {
    // The folder must be empty or end in a slash: "/x/", "plot" and process 4321 give
    // /x/.plot.4321.tmp.
    return iFolder + "." + PrivTemporaryBase(iFolder, iName) + "." + std::to_string(::getpid()) + ".tmp";
}

void zan_RemoveSaveLeftovers(const std::string& iFolder, const std::string& iName) {
    const std::string prefix = "." + PrivTemporaryBase(iFolder, iName) + ".";
    std::error_code error;
    const std::filesystem::path folder =
        iFolder.empty() ? std::filesystem::path(".") : std::filesystem::path(iFolder);
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.size() <= prefix.size() + 4 || !file.starts_with(prefix) || !file.ends_with(".tmp"))
            continue;
        const std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - 4);
        // Requiring digits spares other files' temporaries: .plot.1.23.tmp belongs to "plot.1",
        // not "plot". Nine digits fit a 32-bit process id.
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto process = static_cast<pid_t>(std::stol(digits));
        // Signal 0 only asks whether the process exists; any error but ESRCH keeps the file. This
        // process's own name is removed too, so call this before creating its temporary file.
        if (process == ::getpid() || (::kill(process, 0) != 0 && errno == ESRCH))
            ::unlink(entry.path().c_str());
    }
}

void zan_KeepOwnerAndMode(int iHandle, const struct stat& iOld, bool& oOwnerKept, bool& oGroupKept) {
    if (iOld.st_uid != ::geteuid() || iOld.st_gid != ::getegid()) {
        // Giving a file to another owner usually needs privilege, so the second try changes only
        // the group.
        if (::fchown(iHandle, iOld.st_uid, iOld.st_gid) != 0)
            (void)::fchown(iHandle, static_cast<uid_t>(-1), iOld.st_gid);
    }
    struct stat made {};
    if (::fstat(iHandle, &made) != 0)
        throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
    oOwnerKept = made.st_uid == iOld.st_uid;
    oGroupKept = made.st_gid == iOld.st_gid;
    // Group access is for the file's group, not for the saver's.
    mode_t mode = iOld.st_mode & 07777;
    // Without the old group, 0664 becomes 0604.
    if (!oGroupKept)
        mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
    // The mode comes after the owner, since fchown may clear the set-id bits.
    if (::fchmod(iHandle, mode) != 0)
        throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
}

mode_t zan_GetNewFileMode() {
    // The umask is read by setting it, to a mask that only narrows what another thread might create
    // meanwhile.
    const mode_t mask = ::umask(077);
    (void)::umask(mask);
    // A umask of 022 gives 0644.
    return 0666 & ~mask;
}

void zan_SyncFolder(const std::string& iFolder) {
    // Syncing the folder makes its changed entries, such as a rename, last through a crash;
    // failure is not reported.
    const int handle = ::open(iFolder.empty() ? "." : iFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        (void)::fsync(handle);
        ::close(handle);
    }
}
