// zan_UCodesScan.h - finds notification codes written as literals outside the codes headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zan_UCodesScan {

/// A literal found where a named code belongs: the file, its line and the text that was found.
struct SFinding {
    std::string mFile;
    int mLine = 0;
    std::string mText;
};

/// The text with its comments blanked out (line breaks kept, so that lines still count); string and
/// character literals are kept whole.
[[nodiscard]] std::string StripComments(const std::string& iText);

/// The four-character codes and the command ids a codes header declares: every zan_FourCC("....") in its
/// text, and every number given to a constant whose name holds "kCmd".
struct SDeclared {
    std::set<std::string> mCodes;
    std::set<long> mCommands;
};
[[nodiscard]] SDeclared Declared(const std::string& iHeaderText);

/// The literals of iText (comments ignored) that stand for a notification code: zan_FourCC("....") of a
/// declared code, a hexadecimal 0x........ whose four bytes spell a declared code, the dying code written
/// as a cast of -102, and zan_FourCC("....") of any code passed where a notification code is sent or
/// heard (BroadcastCode, ListenTo, StopListeningTo, IsRegistered, IsListeningTo, a zan_CNotification);
/// and every decimal number, outside string literals, that is a declared command id.
[[nodiscard]] std::vector<SFinding> FindLiterals(const std::string& iFile, const std::string& iText,
                                                 const SDeclared& iDeclared);

/// Whether a file is a codes header: zan_<Subsystem>Codes.h or zo_<Subsystem>Codes.h.
[[nodiscard]] bool IsCodesHeader(const std::filesystem::path& iPath);

/// Scans every .h and .cpp below the folders of iRoot (tests folders left out) against the codes and
/// command ids the codes headers there declare.
[[nodiscard]] std::vector<SFinding> ScanTree(const std::filesystem::path& iRoot,
                                             const std::vector<std::string>& iFolders);

} // namespace zan_UCodesScan
