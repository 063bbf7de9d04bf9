// UrlShortcutFuzz: the bytes as the contents of an internet shortcut (".url") file, read for its location
// by the INI reader that file drops and Import From URL use. A location read comes with no message and, when
// it is a valid URL, is not empty and holds no line break; a refusal always comes with its message.
#include "fuzz/FuzzSupport.h"

#include "app/shell/zo_UImportFiles.h"
#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_CUrl.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

/// The file the inputs are written to, one per process, removed at exit.
struct SShortcutFile {
    std::string mPath =
        (std::filesystem::temp_directory_path() / ("veltra-fuzz-" + std::to_string(::getpid()) + ".url"))
            .string();
    ~SShortcutFile() {
        std::error_code ignored;
        std::filesystem::remove(mPath, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    fuzzsupport::Initialize();
    static const SShortcutFile sFile;
    const std::string& sPath = sFile.mPath;
    {
        std::ofstream out(sPath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(iData), static_cast<std::streamsize>(iSize));
    }
    zan_CUrl url;
    zan_CString message;
    const bool read = zo_ReadUrlFromShortcutFile(zan_CFileSpec(zan_CString(sPath)), url, &message);
    if (read) {
        // The reader does not judge the form: a location that is not a URL reads as an invalid one,
        // which its callers refuse. A valid one keeps to a line.
        const std::string text = url.GetText().ToStdString();
        if (!message.IsEmpty() ||
            (url.IsValid() && (text.empty() || text.find_first_of("\r\n") != std::string::npos)))
            std::abort();
    } else if (message.IsEmpty()) {
        std::abort();
    }
    return 0;
}
