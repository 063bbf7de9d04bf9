// zan_CDropFileList: the files of a `Zfil` item.
#include "zan_CDropFileList.h"

#include "framework/core/zan_CInterchangeFormatData.h"
#include "framework/graphics/zan_CFileSpec.h"

#include <string>
#include <string_view>

namespace {

int PrivHexValue(char iChar) {
    if (iChar >= '0' && iChar <= '9')
        return iChar - '0';
    if (iChar >= 'a' && iChar <= 'f')
        return iChar - 'a' + 10;
    if (iChar >= 'A' && iChar <= 'F')
        return iChar - 'A' + 10;
    return -1;
}

/// The local path of a file URI ("file:///p", "file://localhost/p", "file:/p"); false for anything else.
bool PrivFilePath(std::string_view iUri, std::string& oPath) {
    constexpr std::string_view kScheme = "file:";
    if (iUri.size() < kScheme.size())
        return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        const char c = iUri[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kScheme[i])
            return false;
    }
    std::string_view rest = iUri.substr(kScheme.size());
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return false;
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost")
            return false;
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/'))
        return false;
    oPath.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '?' || c == '#')
            break;
        if (c == '%') {
            const int high = i + 2 < rest.size() ? PrivHexValue(rest[i + 1]) : -1;
            const int low = high >= 0 ? PrivHexValue(rest[i + 2]) : -1;
            if (low < 0)
                return false;
            c = static_cast<char>(high * 16 + low);
            i += 2;
        }
        if (c == '\0')
            return false;
        oPath.push_back(c);
    }
    return true;
}

} // namespace

zan_CDropFileList::zan_CDropFileList(const zan_CInterchangeFormatData& iItem) {
    const auto* bytes = reinterpret_cast<const char*>(iItem.GetData());
    if (bytes == nullptr)
        return;
    const std::string_view text(bytes, iItem.GetSize());
    std::string path;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        if (PrivFilePath(line, path))
            mPaths.emplace_back(path);
    }
}

void zan_CDropFileList::GetFileSpec(std::uint32_t iIndex, zan_CFileSpec& oFile) const {
    oFile = iIndex < mPaths.size() ? zan_CFileSpec(mPaths[iIndex]) : zan_CFileSpec();
}
