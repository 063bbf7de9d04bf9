// zan_win_UResources: the program's menus, cursors, icons and sounds compiled into the program.
#include "zan_win_UResources.h"

#include <QFile>
#include <QString>

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

// Serves the program's compiled-in files and turns menu files into trees of entries. A menu
// request goes first to a cache kept in zan_win_FindMenuResource; on a miss the file's bytes come
// from zan_win_ReadResourceFile, PrivParseMenu builds the tree, and the result is stored even when
// it is null. Reading a file registers the Qt resources first, so callers need no set-up step of
// their own.
static void PrivInitQtResources() {
    // The macro declares an external function, so it must be used outside any namespace. Moved
    // into the anonymous namespace below, it would name a function that does not exist.
    Q_INIT_RESOURCE(veltra_platform);
}

void zan_win_InitResources() {
    // The initialiser of a function-local static runs once, on the first call, even when several
    // threads arrive together.
    static const bool initialised = [] {
        PrivInitQtResources();
        return true;
    }();
    (void)initialised;
}

namespace {

// The fields are views into iLine, so they live only as long as its text. A line with n tabs gives
// n + 1 fields, empty ones included; fields[0] therefore exists even for an empty line.
std::vector<std::string_view> PrivSplitTabs(std::string_view iLine) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = iLine.find('\t', start);
        fields.push_back(
            iLine.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A backslash at the end, or before anything but t or a backslash, gives no text at all, which
// makes PrivParseMenu refuse the whole menu.
std::optional<std::string> PrivUnescape(std::string_view iText) {
    std::string text;
    for (std::size_t i = 0; i < iText.size(); ++i) {
        if (iText[i] != '\\') {
            text += iText[i];
            continue;
        }
        if (++i == iText.size()) {
            return std::nullopt;
        }
        if (iText[i] == 't') {
            text += '\t';
        } else if (iText[i] == '\\') {
            text += '\\';
        } else {
            return std::nullopt;
        }
    }
    return text;
}

std::optional<std::uint32_t> PrivParseId(std::string_view iText) {
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(iText.data(), iText.data() + iText.size(), id);
    // from_chars stops at the first character that is not a digit, so the end test refuses "12x".
    // A number beyond 32 bits arrives here as an error.
    if (error != std::errc() || end != iText.data() + iText.size() || iText.empty()) {
        return std::nullopt;
    }
    return id;
}

std::optional<std::vector<zan_win_SMenuEntry>> PrivParseMenu(std::string_view iText) {
    std::vector<zan_win_SMenuEntry> top;
    // The pop-ups not yet closed, innermost last. The pointers stay valid because new entries go
    // only into the innermost pop-up: a vector that holds an open pop-up does not grow until that
    // pop-up is closed.
    std::vector<zan_win_SMenuEntry*> open;
    auto current = [&]() -> std::vector<zan_win_SMenuEntry>& {
        return open.empty() ? top : open.back()->mEntries;
    };
    std::size_t start = 0;
    while (start < iText.size()) {
        std::size_t end = iText.find('\n', start);
        if (end == std::string_view::npos) {
            end = iText.size();
        }
        std::string_view line = iText.substr(start, end - start);
        // When the last line has no line break this lands one past the size, which ends the loop.
        start = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = PrivSplitTabs(line);
        zan_win_SMenuEntry entry;
        if (fields[0] == "separator" && fields.size() == 1) {
            entry.mKind = zan_win_SMenuEntry::kSeparator;
        } else if (fields[0] == "end" && fields.size() == 1) {
            if (open.empty()) {
                return std::nullopt;
            }
            open.pop_back();
            continue;
        } else if ((fields[0] == "item" || fields[0] == "popup") && fields.size() == 3) {
            const std::optional<std::uint32_t> id = PrivParseId(fields[1]);
            std::optional<std::string> text = PrivUnescape(fields[2]);
            if (!id || !text) {
                return std::nullopt;
            }
            entry.mKind = fields[0] == "item" ? zan_win_SMenuEntry::kItem : zan_win_SMenuEntry::kPopup;
            entry.mId = *id;
            entry.mText = std::move(*text);
        } else {
            return std::nullopt;
        }
        // Store the entry before taking its address: the local one is moved from and dies with
        // this pass, while its children must go into the stored one.
        current().push_back(std::move(entry));
        if (current().back().mKind == zan_win_SMenuEntry::kPopup) {
            open.push_back(&current().back());
        }
    }
    if (!open.empty()) {
        return std::nullopt;
    }
    return top;
}

} // namespace

const std::vector<zan_win_SMenuEntry>* zan_win_FindMenuResource(std::uint16_t iId) {
    // Null is cached as well, so a missing or malformed menu is not read again. Nothing is erased,
    // so a returned pointer stays good for later calls.
    static std::map<std::uint16_t, std::unique_ptr<std::vector<zan_win_SMenuEntry>>> cache;
    const auto found = cache.find(iId);
    if (found != cache.end()) {
        return found->second.get();
    }
    std::unique_ptr<std::vector<zan_win_SMenuEntry>> menu;
    const std::vector<char> bytes =
        zan_win_ReadResourceFile(("/menus/" + std::to_string(iId) + ".menu").c_str());
    if (!bytes.empty()) {
        std::optional<std::vector<zan_win_SMenuEntry>> parsed = PrivParseMenu({bytes.data(), bytes.size()});
        if (parsed) {
            menu = std::make_unique<std::vector<zan_win_SMenuEntry>>(std::move(*parsed));
        }
    }
    return cache.emplace(iId, std::move(menu)).first->second.get();
}

std::vector<char> zan_win_ReadResourceFile(const char* iPath) {
    zan_win_InitResources();
    QFile file(QString(":") + QString::fromUtf8(iPath));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}
