// zo_UFileImport: text files imported into collections and collections exported as text files.
#include "zo_UFileImport.h"

#include "zo_CBufferedFileSink.h"
#include "zo_CCaseTextWriter.h"
#include "zo_CImportCasesCommand.h"
#include "zo_CImportResults.h"
#include "zo_UTextParserRegistry.h"

#include "app/collections/zo_CCollectionContent.h"
#include "app/text_source/zo_CImportStopScope.h"
#include "platform/zan_CProgressDialog.h"
#include "app/text_source/zo_URunInParts.h"
#include "app/text_source/zo_XImportStopped.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "app/origins/zo_CChangeCollOriginCmd.h"
#include "app/origins/zo_CTextFileImportOrigin.h"
#include "app/shell/components/zo_SComponentDialogs.h"
#include "framework/core/zan_CSink.h"
#include "framework/core/zan_CString.h"
#include "framework/core/zan_CUndoGroup.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_MCommandOwner.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBaseFile.h"
#include "framework/graphics/zan_CCursor.h"
#include "framework/graphics/zan_CFileMapping.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_CFileTypeGroup.h"
#include "framework/graphics/zan_USaveFiles.h"
#include "framework/graphics/zan_COpenFileDialog.h"
#include "platform/zan_UWindowHelpers.h"
#include "platform/zan_win_UFileDialog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <exception>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int32_t kMessageList = 1345;
constexpr std::int32_t kCannotImportItem = 6;
constexpr std::int32_t kCannotFindItem = 8;
constexpr std::int32_t kNoDataItem = 12;
constexpr std::int32_t kImportErrorItem = 18;

void PrivAlertWithPath(std::int32_t iItem, const zan_CString& iPath) {
    zan_CString text = zan_CString::LoadListItem(kMessageList, iItem);
    text.ReplacePlaceholder(1, iPath);
    zo_GetComponentDialogs().mAlertInfo(text);
}

/// Closes the descriptor when the scope ends.
struct SDescriptor {
    int mFd;
    ~SDescriptor() {
        if (mFd >= 0)
            ::close(mFd);
    }
};

/// Why a file did not open for an import.
enum class EOpenFailure { kNone, kMissing, kUnreadable, kTooLarge };

/// Opens the path for reading when it names a regular file of at most zo_kMaxImportFileBytes bytes;
/// oSize is its size. The file is missing when its attributes cannot be read or it is a folder; one that
/// is there but cannot be opened, or is not a regular file, is unreadable.
EOpenFailure OpenImportFile(const zan_CFileSpec& iFile, SDescriptor& oFile, std::int64_t& oSize) {
    const zan_CString& path = iFile.GetPathText();
    if (path.IsEmpty() || !zan_CFileSpec::IsValidPath(path))
        return EOpenFailure::kMissing;
    struct stat status {};
    if (::stat(path.CStr(), &status) != 0 || S_ISDIR(status.st_mode))
        return EOpenFailure::kMissing;
    // Not blocking: a FIFO opens at once and is then refused as not regular.
    oFile.mFd = ::open(path.CStr(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (oFile.mFd < 0)
        return errno == ENOENT || errno == ENOTDIR ? EOpenFailure::kMissing : EOpenFailure::kUnreadable;
    if (::fstat(oFile.mFd, &status) != 0 || !S_ISREG(status.st_mode))
        return S_ISDIR(status.st_mode) ? EOpenFailure::kMissing : EOpenFailure::kUnreadable;
    if (status.st_size > zo_kMaxImportFileBytes)
        return EOpenFailure::kTooLarge;
    oSize = status.st_size;
    return EOpenFailure::kNone;
}

/// Calls iReadSome(done) until iCount bytes are read or it reads none (the file's end), retrying when a
/// signal interrupts it; the count read.
template <typename ReadSome> std::size_t ReadUntilDone(std::size_t iCount, ReadSome iReadSome) {
    std::size_t done = 0;
    while (done < iCount) {
        const ssize_t count = iReadSome(done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return done;
}

/// Reads up to n bytes of the file into the buffer; the count read, less only at the file's end.
std::size_t ReadFully(int iFd, char* oBuffer, std::size_t iCount) {
    return ReadUntilDone(iCount,
                         [&](std::size_t iDone) { return ::read(iFd, oBuffer + iDone, iCount - iDone); });
}

/// Reads up to n bytes of the file from the offset into the buffer; the count read, less only at the file's
/// end.
std::size_t ReadFullyAt(int iFd, char* oBuffer, std::size_t iCount, std::int64_t iOffset) {
    return ReadUntilDone(iCount, [&](std::size_t iDone) {
        return ::pread(iFd, oBuffer + iDone, iCount - iDone,
                       static_cast<off_t>(iOffset) + static_cast<off_t>(iDone));
    });
}

/// An open file read once from its start, so that a text source takes its bytes without a copy between.
class CFileTextSink : public zan_CSink {
public:
    CFileTextSink(int iFd, std::int64_t iSize) : mFd(iFd), mSize(static_cast<std::int32_t>(iSize)) {}
    [[nodiscard]] std::int32_t GetReadableCount() const override { return mSize - mRead; }
    /// Bytes the file no longer holds (it shrank while it was read) read as zero. A large read goes in
    /// parts of whole 2 MiB on threads of their own, whose copies and first touches of memory proceed at
    /// once.
    void Read(void* oBuffer, std::int32_t iByteCount) override {
        constexpr std::size_t kPartBytes = std::size_t{4} << 20;
        constexpr std::size_t kAlign = std::size_t{2} << 20;
        constexpr std::size_t kMaxParts = 8;
        auto* buffer = static_cast<char*>(oBuffer);
        const auto wanted = static_cast<std::size_t>(std::max(iByteCount, 0));
        const std::size_t parts = std::clamp<std::size_t>(
            std::min<std::size_t>(wanted / kPartBytes, std::thread::hardware_concurrency()), 1, kMaxParts);
        const auto from = [&](std::size_t iPart) {
            return iPart >= parts ? wanted : wanted / parts * iPart / kAlign * kAlign;
        };
        std::vector<std::exception_ptr> errors(parts);
        zo_RunInParts(parts, [&](std::size_t iPart) {
            try {
                const std::size_t first = from(iPart);
                const std::size_t count = from(iPart + 1) - first;
                const std::size_t done = ReadFullyAt(mFd, buffer + first, count,
                                                     std::int64_t{mRead} + static_cast<std::int64_t>(first));
                std::memset(buffer + first + done, 0, count - done);
            } catch (...) {
                errors[iPart] = std::current_exception();
            }
        });
        for (const std::exception_ptr& error : errors)
            if (error)
                std::rethrow_exception(error);
        mRead += iByteCount;
    }
    void Write(const void*, std::int32_t) override {
        throw zan_XPlatformError(static_cast<std::uint32_t>(EBADF));
    }

private:
    int mFd;
    std::int32_t mSize;
    std::int32_t mRead = 0;
};

/// Imports the first iSize bytes of the open file from its mapped pages, without a copy of the text. False,
/// the results to be discarded, when the file cannot be mapped or was cut short while it was read: those
/// are read again through a copy, whose reads report the errors a mapping cannot.
bool ImportMappedFile(int iFd, std::int64_t iSize, zo_CImportResults& ioResults) {
    const zan_CBaseFile file(iFd);
    const zan_CFileMapping mapping(file);
    if (!mapping.IsMapped())
        return false;
    const std::string_view text(reinterpret_cast<const char*>(mapping.GetBytes()),
                                static_cast<std::size_t>(std::min<std::int64_t>(mapping.GetLength(), iSize)));
    try {
        zo_ImportTextInPlaceWithBestParser(text, ioResults);
    } catch (const zo_XImportStopped&) {
        throw;
    } catch (...) {
        if (!mapping.IsWhole())
            return false;
        throw;
    }
    return mapping.IsWhole();
}

} // namespace

zan_CString zo_FieldsDroppedText(const zo_CImportResults& iResults) {
    const zo_CCollectionCases* cases = iResults.GetCases();
    const std::string digits = std::to_string(cases != nullptr ? cases->GetAttributeList()->GetCount() : 0);
    std::string count;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            count.push_back(',');
        count.push_back(digits[i]);
    }
    return zan_CString("Only the first " + count + " attributes of each case were imported.");
}

zan_CString zo_GetFileBaseName(const zan_CString& iPath) {
    std::string_view name = iPath.View();
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos)
        name = name.substr(0, dot);
    return zan_CString(name);
}

bool zo_ReadImportFile(const zan_CFileSpec& iFile, std::string& oText) {
    oText.clear();
    SDescriptor file{-1};
    std::int64_t size = 0;
    if (OpenImportFile(iFile, file, size) != EOpenFailure::kNone)
        return false;
    oText.resize(static_cast<std::size_t>(size));
    // A file that shrank while it was read gives what it held.
    oText.resize(ReadFully(file.mFd, oText.data(), oText.size()));
    return true;
}

bool zo_ImportTextFileNow(zan_HWND /*iWindow*/, zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                          const zan_CFileSpec& iFile, bool iReplaceCases) {
    zan_GetWaitCursor().Set();
    auto results = std::make_unique<zo_CImportResults>();
    const zan_CString& path = iFile.GetPathText();
    try {
        SDescriptor file{-1};
        std::int64_t size = 0;
        if (const EOpenFailure failure = OpenImportFile(iFile, file, size); failure != EOpenFailure::kNone) {
            if (failure == EOpenFailure::kTooLarge) {
                zan_CString text = zan_CString::LoadListItem(kMessageList, kCannotImportItem);
                text.ReplacePlaceholder(1, path);
                zo_GetComponentDialogs().mAlertInfo(
                    zan_CString(std::string(text.View()) +
                                "\nThe file is larger than 1 GB, the most a text import reads."));
            } else {
                PrivAlertWithPath(failure == EOpenFailure::kMissing ? kCannotFindItem : kImportErrorItem,
                                  path);
            }
            return false;
        }
        // An empty text holds no case (the parsers would make one empty case of it).
        if (size > 0) {
            // The window outlives the scope, which lets go of it as it ends.
            zan_CProgressDialog progress;
            progress.SetStatusText(zan_CString("Importing Cases into Collection..."));
            const zo_CImportStopScope stoppable;
            zo_CImportStopScope::SetProgressWindow(&progress);
            if (!ImportMappedFile(file.mFd, size, *results)) {
                results = std::make_unique<zo_CImportResults>();
                CFileTextSink sink(file.mFd, size);
                zo_ImportTextWithBestParser(sink, *results);
            }
        }
    } catch (const zo_XImportStopped&) {
        // Escape: the collection stays as it was, without a word.
        return false;
    } catch (const std::exception&) {
        // The cases a parser handed over before the error are whole and are kept; the text is read whole
        // before parsing begins, so an error reading the file leaves none.
        PrivAlertWithPath(kImportErrorItem, path);
        if (!results->HasCases())
            return false;
    }
    if (!results->HasCases()) {
        zo_GetComponentDialogs().mAlertInfoFromList(kMessageList, kNoDataItem);
        return false;
    }
    if (results->GetFieldsDropped())
        zo_GetComponentDialogs().mAlertInfo(zo_FieldsDroppedText(*results));
    if (!results->HasName())
        results->SetName(zo_GetFileBaseName(path));
    results->SetReplaceCases(iReplaceCases);
    auto* command = new zo_CImportCasesCommand(iOwner, ioCollection, std::move(results));
    (void)command->Post(true);
    return true;
}

bool zo_ImportTextFileIntoCollection(zan_HWND iWindow, const zan_CFileSpec& iFile, zan_MCommandOwner* iOwner,
                                     zo_CCollectionContent& ioContent) {
    zan_GetWaitCursor().Set();
    if (ioContent.GetCollection().IsLocked())
        return false;
    zan_CUndoGroup group(iOwner != nullptr ? iOwner->GetUndoHistory() : nullptr, iOwner);
    zo_CCollection& collection = ioContent.GetCollection();
    auto* change = new zo_CChangeCollOriginCmd(
        iOwner, ioContent, std::make_unique<zo_CTextFileImportOrigin>(&collection, iFile));
    (void)change->Post(true);
    if (!zo_ImportTextFileNow(iWindow, iOwner, collection, iFile, false))
        return false;
    group.Close();
    return true;
}

bool zo_RunImportFileDialog(zan_HWND iWindow, zan_CFileSpec& ioFile) {
    // The dialog matches patterns without regard to case.
    const zan_CFileTypeGroup text(zan_CString("Text Files"), zan_CString("*.txt;*.csv;*.tsv;*.dat"),
                                  zan_CString("TEXT"));
    const zan_CFileTypeGroup html(zan_CString("Html Files"), zan_CString("*.htm;*.html"),
                                  zan_CString("HTML"));
    const zan_CFileTypeGroup all(zan_CString("All Files"), zan_CString("*"), zan_CString());
    zan_COpenFileDialog dialog(zan_CString("Select Import File"), text);
    dialog.AddGroup(html);
    dialog.AddGroup(all);
    dialog.SetOwner(zan_GetWindowWidget(iWindow));
    return dialog.Run(ioFile);
}

void zo_WriteCasesTextFile(zo_CCaseDataNode& ioSource, const std::string& iPath) {
    // Written as a document is saved: through a link to its target, keeping the old file's permissions.
    std::string target;
    if (const int error = zan_FollowLinks(iPath, target); error != 0)
        throw zan_XPlatformError(static_cast<std::uint32_t>(error));
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    zan_RemoveSaveLeftovers(folder, name);
    const std::string temporary = zan_GetSaveTemporaryPath(folder, name);
    try {
        ::unlink(temporary.c_str());
        // Private until it has the old file's owner, group and permissions.
        zo_CBufferedFileSink sink(temporary, 0600);
        // Cases are written whatever of the owner and group could be kept.
        bool ownerKept = true;
        bool groupKept = true;
        if (replacing)
            zan_KeepOwnerAndMode(sink.GetHandle(), old, ownerKept, groupKept);
        zan_CWriteStream stream(sink, false);
        zo_CCaseTextWriter writer;
        writer.SetFullPrecision(true);
        // A file keeps values with tabs or line breaks whole for the tab importer.
        writer.SetQuoting(true);
        writer.CollectColumns(ioSource);
        writer.WriteTable(ioSource, stream);
        if (!replacing && ::fchmod(sink.GetHandle(), zan_GetNewFileMode()) != 0)
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
        sink.Close();
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
    } catch (...) {
        std::remove(temporary.c_str());
        throw;
    }
    zan_SyncFolder(folder);
}

std::string zo_ExportFileProposal(const zan_CString& iCollectionName) {
    std::string proposal = iCollectionName.ToStdString();
    std::replace(proposal.begin(), proposal.end(), '/', '-');
    return proposal + ".txt";
}

bool zo_ExportCollectionText(zan_HWND iWindow, zo_CCollection& ioCollection) {
    zan_CString name;
    ioCollection.GetName(name);
    const std::optional<std::string> path =
        zan_win_RunSaveFileDialog(zan_GetWindowWidget(iWindow), "Choose Export File",
                                  {{"Text File", "*.txt"}}, "txt", zo_ExportFileProposal(name));
    if (!path)
        return false;
    try {
        zan_GetWaitCursor().Set();
        zo_WriteCasesTextFile(ioCollection, *path);
    } catch (const zan_XPlatformError& error) {
        zo_GetComponentDialogs().mAlertError(
            zan_CString("The cases could not be written to " + *path + ": " +
                        std::generic_category().message(static_cast<int>(error.GetErrorCode())) +
                        ".\nError Code: " + std::to_string(error.GetErrorCode())));
        return false;
    } catch (const std::exception&) {
        zo_GetComponentDialogs().mAlertError(zan_CString("The cases could not be written to " + *path + "."));
        return false;
    }
    return true;
}
