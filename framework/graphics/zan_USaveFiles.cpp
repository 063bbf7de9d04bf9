// zan_USaveFiles: the temporary files a file is saved through before it takes the old one's place.
#include "zan_USaveFiles.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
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
    return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

/// The name as it stands in its temporary files.
std::string PrivTemporaryBase(const std::string& iFolder, const std::string& iName) {
    const std::size_t most = PrivMaxName(iFolder);
    if (iName.size() + kFrameBytes <= most)
        return iName;
    std::uint32_t hash = 2166136261u;
    for (const char c : iName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char tag[10];
    std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(hash));
    std::size_t kept = most > kFrameBytes + 9 ? most - kFrameBytes - 9 : 0;
    // Not within a character's bytes.
    while (kept > 0 && (static_cast<unsigned char>(iName[kept]) & 0xC0) == 0x80)
        --kept;
    return iName.substr(0, kept) + tag;
}

} // namespace

std::string zan_GetSaveTemporaryPath(const std::string& iFolder, const std::string& iName) {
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
        if (digits.empty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto process = static_cast<pid_t>(std::stol(digits));
        if (process == ::getpid() || (::kill(process, 0) != 0 && errno == ESRCH))
            ::unlink(entry.path().c_str());
    }
}
