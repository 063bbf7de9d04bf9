// CLoomfieldDoc: an open document: its components, content, undo history, path and modified flag.
#include "CLoomfieldDoc.h"

#include "app/shell/windows/zo_SFloatingWindowHooks.h"

#include "app/shell/components/zan_CComponentWindow.h"

#include "app/shell/container/cdc_CFrameContainer.h"
#include "app/shell/container/cdc_CStreamableFrames.h"
#include "zo_AddMissingFrames.h"
#include "zo_CCloseFloatingWindowsCmd.h"
#include "zo_DocumentFile.h"

#include "app/data/appearance/zo_CIconRegistry.h"
#include "app/formula/namespaces/zo_CGlobalValueScope.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_XErrorReport.h"
#include "framework/core/zan_XGeometryError.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/graphics/zan_USaveFiles.h"
#include "platform/zan_UPromptDialogs.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::uint32_t NewDocumentKey() {
    static std::atomic<std::uint32_t> sLastKey{0x10000};
    return ++sLastKey;
}

constexpr const char* kDamagedDocumentText =
    "This file is not a valid or recent Veltra document.\nTry opening a different file.";
constexpr const char* kPartReadText =
    "Failed to open file. The specified file appears to be incomplete.\nPartial "
    "contents may be recovered, but caution is advised.";

std::string ListItem(std::int32_t iList, std::int32_t iItem, const char* iDefault) {
    zan_CString text(iDefault);
    (void)zan_CStringList(iList).TryGetItem(iItem, text);
    return std::string(text.CStr());
}

/// A frames record that reads and writes nothing, for a document without a view.
class CNoFrames : public cdc_MFrameSection {
public:
    void ReadFrames(zan_CReadStream&) override {}
    void WriteFrames(zan_CWriteStream&) const override {}
    [[nodiscard]] std::int32_t GetFrameCount() const override { return 0; }
    [[nodiscard]] std::int32_t GetFramesSize() const override { return 0; }
};

} // namespace

CLoomfieldDoc::CLoomfieldDoc()
    : cdc_CComponentContainer(NewDocumentKey()),
      mContent(std::make_unique<zo_CDocumentContent>(GetDocumentKey())),
      mUndoHistory(std::make_unique<zan_CUndoHistory>()) {
    // The document's global values (its sliders) are found by name in its own scope.
    (void)zo_CGlobalValueScope::CreateForDocument(GetDocumentKey());
}

CLoomfieldDoc::~CLoomfieldDoc() {
    // The history goes first: disposing of a command calls its owner, often one of the components.
    mUndoHistory->DisposeAll();
    PrivRemoveAllComponents();
    zo_CGlobalValueScope::DestroyForDocument(GetDocumentKey());
    zo_CIconRegistry::Instance().RemovePictures(GetDocumentKey());
}

void CLoomfieldDoc::SetModified() {
    const bool was = IsModified();
    cdc_CComponentContainer::SetModified();
    if (!was && mModifiedListener)
        mModifiedListener();
}

void CLoomfieldDoc::SetPathName(const std::string& iPath) {
    mPathName = iPath;
    const std::size_t slash = iPath.rfind('/');
    mTitle = slash == std::string::npos ? iPath : iPath.substr(slash + 1);
}

void CLoomfieldDoc::PrivReport(const std::string& iText, bool iWarning) const {
    if (mReporter) {
        mReporter(iText);
    } else if (iWarning) {
        zan_AlertWarning(zan_CString(iText.c_str()));
    } else {
        zan_AlertError(zan_CString(iText.c_str()));
    }
}

void CLoomfieldDoc::PrivCloseWindowsOf(const zan_CComponent& iComponent) {
    zan_CloseComponentWindow(&iComponent);
    if (const zo_SFloatingWindowHooks& hooks = zo_GetFloatingWindowHooks(); hooks.mComponentRemoved)
        hooks.mComponentRemoved(iComponent);
}

void CLoomfieldDoc::PrivRemoveAllComponents() {
    // A component's death reaches the components that read it: a frame of theirs still in a window would
    // lay itself out against what is half gone, so every window closes before the first component goes.
    for (const zan_CComponent* component = FirstComponent(); component != nullptr;
         component = NextComponent(*component))
        PrivCloseWindowsOf(*component);
    RemoveAllComponents();
}

std::unique_ptr<zan_CComponent> CLoomfieldDoc::RemoveComponent(zan_CComponent& ioComponent) {
    PrivCloseWindowsOf(ioComponent);
    return cdc_CComponentContainer::RemoveComponent(ioComponent);
}

void CLoomfieldDoc::ComponentDeleting(const zan_CComponentReference& iReference) {
    // Told, the components that take their cases from the one going let go of it, and with that the
    // removal can no longer find their windows; a redo lets go of it again before the removal, so the
    // closing is a step of its own that comes first.
    (void)(new zo_CCloseFloatingWindowsCmd(this, *this, iReference))->Post(true);
    cdc_CComponentContainer::ComponentDeleting(iReference);
}

void CLoomfieldDoc::DeleteContents() {
    // The whole history, not only back to its last marker: what stayed would outlive its owners.
    mUndoHistory->DisposeAll();
    PrivRemoveAllComponents();
}

bool CLoomfieldDoc::OnNewDocument() {
    DeleteContents();
    mPathName.clear();
    mPartial = false;
    ClearModified();
    return true;
}

bool CLoomfieldDoc::OnOpenDocument(const std::string& iPath) {
    bool opened = false;
    // Geometry beyond the page and frame limits, or a malformed frame record, refuses the whole document.
    bool refused = false;
    // The records stopped before the document's end: the file is cut short or malformed there.
    bool stopped = false;
    // Every record was read, some only in part.
    bool readInPart = false;
    // What is shown when the document could not be read whole; the notice that the file is incomplete
    // comes with the exclamation icon.
    std::string failure;
    bool incomplete = false;
    std::optional<cdc_CStreamableFrames> frames;
    try {
        zan_CFile file(zan_CFileSpec(iPath.c_str()), zan_CFile::kAccessRead, 0, false);
        if (mFrames != nullptr) {
            frames.emplace(*mFrames, *this);
            zo_ReadDocumentFile(file, *mContent, *this, *frames);
        } else {
            CNoFrames noFrames;
            zo_ReadDocumentFile(file, *mContent, *this, noFrames);
        }
        ClearModified();
        opened = true;
    } catch (const zan_XGeometryError&) {
        refused = true;
        failure = ListItem(513, 0, kDamagedDocumentText);
    } catch (const zan_XPlatformError& error) {
        // Frames fewer than the components: every record was read, the file is incomplete. Any other
        // code (a file that cannot be opened, or that ended while it was read) is a failure to open.
        incomplete = error.GetErrorCode() == zo_kFramesShortError;
        failure = incomplete ? ListItem(6, 7, kPartReadText) : ListItem(3856, 1, "Failed to open document.");
    } catch (const zan_XErrorReport& report) {
        failure = report.what();
    } catch (const std::exception& error) {
        // Malformed bytes and the limits they run into are the reader's own words, not the user's.
        readInPart = std::string_view(error.what()) == zo_kPartReadError;
        stopped = !readInPart;
        refused = frames.has_value() && frames->WasRefused();
        failure = ListItem(513, 0, kDamagedDocumentText);
    } catch (...) {
        failure = ListItem(3856, 1, "Failed to open document.");
    }
    if (refused) {
        // The frames record has taken out the frames it added: the components read have none left.
        RemoveAllComponents();
    }
    mPartial = false;
    if (!opened && GetComponentCount() > 0) {
        // Part of the document: it opens changed, and a save asks for a name, so that the file it came from
        // is not written over with the part.
        if (mFrames != nullptr) {
            zo_AddMissingFrames(*this, *mFrames);
        }
        mPartial = true;
        opened = true;
        SetModified();
        // The records read before the stop are kept; what stopped them is no longer a file that is not
        // a document, but one that failed to open whole.
        if (stopped) {
            failure = ListItem(3856, 1, "Failed to open document.");
        } else if (readInPart) {
            incomplete = true;
            failure = ListItem(6, 7, kPartReadText);
        }
    }
    if (!failure.empty()) {
        PrivReport(failure, incomplete);
    }
    if (opened) {
        SetPathName(iPath);
    }
    return opened;
}

bool CLoomfieldDoc::PrivConfirm(const std::string& iQuestion) const {
    return mConfirmer ? mConfirmer(iQuestion) : zan_AlertCaution(zan_CString(iQuestion.c_str()));
}

bool CLoomfieldDoc::OnSaveDocument(const std::string& iPath) {
    std::string target;
    std::string folder;
    std::string temporary;
    std::int64_t errorCode = 0;
    std::string errorText;
    bool ownerKept = true;
    bool groupKept = true;
    const auto step = [this](ESaveStep iStep) {
        if (mSaveStep) {
            mSaveStep(iStep);
        }
    };
    try {
        // Through a symbolic link the link's target is saved, in its own folder; the link stays.
        if (const int error = zan_FollowLinks(iPath, target); error != 0) {
            throw zan_XPlatformError(static_cast<std::uint32_t>(error));
        }
        const std::size_t slash = target.rfind('/');
        folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        struct stat old {};
        const bool replacing = ::stat(target.c_str(), &old) == 0;
        if (replacing && (old.st_mode & 0222) == 0) {
            const std::string question =
                "The document \"" + iPath + "\" is read-only. Do you want to replace it?";
            if (!PrivConfirm(question)) {
                return false;
            }
        }
        zan_RemoveSaveLeftovers(folder, name);
        temporary = zan_GetSaveTemporaryPath(folder, name);
        step(ESaveStep::kStarted);
        {
            ::unlink(temporary.c_str());
            // Private until it has the document's owner, group and permissions, before the first byte.
            zan_CFile file(zan_CFileSpec(temporary.c_str()), zan_CFile::kAccessWrite, 0, true, 0600);
            step(ESaveStep::kFileCreated);
            const int handle = file.GetHandle();
            if (replacing) {
                zan_KeepOwnerAndMode(handle, old, ownerKept, groupKept);
            }
            step(ESaveStep::kPermissionsSet);
            if (mFrames != nullptr) {
                cdc_CStreamableFrames frames(*mFrames);
                zo_WriteDocumentFile(file, *mContent, *this, frames);
            } else {
                CNoFrames frames;
                zo_WriteDocumentFile(file, *mContent, *this, frames);
            }
            step(ESaveStep::kDocumentWritten);
            // A new document gets the permissions of any new file once it is whole.
            if (!replacing && ::fchmod(handle, zan_GetNewFileMode()) != 0) {
                throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
            }
            file.Close(); // flushes to the device; a failure throws
            step(ESaveStep::kFileClosed);
        }
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
        }
        step(ESaveStep::kRenamed);
        zan_SyncFolder(folder);
        step(ESaveStep::kFolderSynced);
    } catch (const zan_XPlatformError& error) {
        errorCode = error.GetErrorCode();
    } catch (const zan_XErrorReport& report) {
        errorCode = -1;
        errorText = report.what();
    } catch (...) {
        errorCode = -1;
    }
    if (errorCode != 0) {
        if (!temporary.empty()) {
            std::remove(temporary.c_str());
        }
        std::string text = "The document \"" + iPath + "\" could not be saved";
        if (errorCode > 0) {
            // The system's own words for the reason, the number after them.
            text += ": " + std::generic_category().message(static_cast<int>(errorCode)) +
                    ".\nError Code: " + std::to_string(errorCode);
        } else {
            text += errorText.empty() ? "." : ": " + errorText;
        }
        PrivReport(text);
        return false;
    }
    KeepWrittenPositions();
    SetPathName(iPath);
    mPartial = false;
    ClearModified();
    if (!ownerKept || !groupKept) {
        std::string now = ownerKept ? "it is now in your group" : "it now belongs to you";
        if (!groupKept) {
            now += ", without group access";
        }
        PrivReport("The document \"" + iPath + "\" was saved, but its " +
                   (!ownerKept && !groupKept ? "owner and group"
                    : !ownerKept             ? "owner"
                                             : "group") +
                   " could not be kept: " + now + ".");
    }
    return true;
}
