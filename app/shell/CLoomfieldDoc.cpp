// CLoomfieldDoc: an open document: its components, content, undo history, path and modified flag.
#include "CLoomfieldDoc.h"

#include "zan_CComponentWindow.h"

#include "container/cdc_CFrameContainer.h"
#include "container/cdc_CStreamableFrames.h"
#include "zo_AddMissingFrames.h"
#include "zo_DocumentFile.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CFile.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "platform/zan_UPromptDialogs.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace {

// Each document's container key comes from here. The counter is raised before it is returned, so
// the first document gets 0x10001, and the atomic increment keeps two documents created at once
// from sharing a value.
std::uint32_t NewDocumentKey() {
    static std::atomic<std::uint32_t> sLastKey{0x10000};
    return ++sLastKey;
}

std::string ListItem(std::int32_t iList, std::int32_t iItem, const char* iDefault) {
    // The default text goes in first and the lookup's result is ignored, so a lookup that leaves
    // the string alone yields iDefault.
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
    : cdc_CComponentContainer(NewDocumentKey()), mContent(std::make_unique<zo_CDocumentContent>()),
      mUndoHistory(std::make_unique<zan_CUndoHistory>()) {}

CLoomfieldDoc::~CLoomfieldDoc() {
    // The history goes first: disposing of a command calls its owner, often one of the components.
    mUndoHistory->DisposeAll();
    RemoveAllComponents();
}

void CLoomfieldDoc::SetModified() {
    cdc_CComponentContainer::SetModified();
}

void CLoomfieldDoc::SetPathName(const std::string& iPath) {
    mPathName = iPath;
    const std::size_t slash = iPath.rfind('/');
    // The title is what follows the last slash: "/home/plans/loom.doc" gives "loom.doc". A path
    // without a slash is the title as it stands.
    mTitle = slash == std::string::npos ? iPath : iPath.substr(slash + 1);
}

void CLoomfieldDoc::PrivReport(const std::string& iText) const {
    if (mReporter) {
        mReporter(iText);
    } else {
        zan_AlertError(zan_CString(iText.c_str()));
    }
}

// The window is closed while the component is still in the document, because it holds a frame made
// by that component. The caller then receives ownership from the base class.
std::unique_ptr<zan_CComponent> CLoomfieldDoc::RemoveComponent(zan_CComponent& ioComponent) {
    zan_CloseComponentWindow(&ioComponent);
    return cdc_CComponentContainer::RemoveComponent(ioComponent);
}

void CLoomfieldDoc::DeleteContents() {
    // The whole history, not only back to its last marker: what stayed would outlive its owners.
    mUndoHistory->DisposeAll();
    RemoveAllComponents();
}

bool CLoomfieldDoc::OnNewDocument() {
    DeleteContents();
    mPathName.clear();
    mPartial = false;
    ClearModified();
    return true;
}

// There are three outcomes. A full read clears the modified flag, takes the path and answers true.
// A failed read that leaves components in the document also answers true, but as a partial,
// modified document. A failed read that leaves none answers false and keeps the old path. Both
// kinds of failure have been reported by then.
bool CLoomfieldDoc::OnOpenDocument(const std::string& iPath) {
    bool opened = false;
    try {
        zan_CFile file(zan_CFileSpec(iPath.c_str()), zan_CFile::kAccessRead, 0, false);
        // Without a view there are no frames to fill, yet the reader takes a frames section in
        // either case, so CNoFrames stands in.
        if (mFrames != nullptr) {
            cdc_CStreamableFrames frames(*mFrames);
            zo_ReadDocumentFile(file, *mContent, *this, frames);
        } else {
            CNoFrames frames;
            zo_ReadDocumentFile(file, *mContent, *this, frames);
        }
        ClearModified();
        opened = true;
    } catch (const zan_XPlatformError& error) {
        if (error.GetErrorCode() == zo_kFramesShortError) {
            PrivReport(ListItem(6, 7, "Failed to open file. The specified file appears to be incomplete."));
        } else {
            PrivReport(ListItem(3856, 1, "Failed to open document."));
        }
    } catch (const std::exception& error) {
        PrivReport(error.what());
    } catch (...) {
        PrivReport(ListItem(3856, 1, "Failed to open document."));
    }
    mPartial = false;
    // If the read throws once three components are in the document, the count is 3 and the
    // document opens with those three.
    if (!opened && GetComponentCount() > 0) {
        if (mFrames != nullptr) {
            zo_AddMissingFrames(*this, *mFrames);
        }
        mPartial = true;
        opened = true;
        // What is in memory is not all that the file holds, so the document must not count as
        // unchanged.
        SetModified();
    }
    if (opened) {
        SetPathName(iPath);
    }
    return opened;
}

// Writes to a hidden file in the target's own folder and renames it over the target, so that a
// failed write leaves the previous document file as it was. For "/a/b.doc" and process 42 the
// temporary file is "/a/.b.doc.42.tmp". The same folder matters because rename does not work
// across file systems.
bool CLoomfieldDoc::OnSaveDocument(const std::string& iPath) {
    const std::size_t slash = iPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : iPath.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? iPath : iPath.substr(slash + 1);
    const std::string temporary = folder + "." + name + "." + std::to_string(::getpid()) + ".tmp";
    std::int64_t errorCode = 0;
    try {
        {
            zan_CFile file(zan_CFileSpec(temporary.c_str()), zan_CFile::kAccessWrite, 0, true);
            if (mFrames != nullptr) {
                cdc_CStreamableFrames frames(*mFrames);
                zo_WriteDocumentFile(file, *mContent, *this, frames);
            } else {
                CNoFrames frames;
                zo_WriteDocumentFile(file, *mContent, *this, frames);
            }
            file.Close();  // flushes to the device; a failure throws
        }
        if (mBeforeRename) {
            // The hook sees the finished, closed file. An exception from it abandons the save like
            // a write error.
            mBeforeRename(temporary);
        }
        if (std::rename(temporary.c_str(), iPath.c_str()) != 0) {
            throw zan_XPlatformError(static_cast<std::uint32_t>(errno));
        }
    } catch (const zan_XPlatformError& error) {
        errorCode = error.GetErrorCode();
    } catch (...) {
        errorCode = -1;
    }
    if (errorCode != 0) {
        // The result is ignored, since the file may never have been created.
        std::remove(temporary.c_str());
        zan_CString text(ListItem(513, 5, "An error occurred while saving the document.\nError Code: <1>").c_str());
        text.ReplacePlaceholder(1, std::to_string(errorCode).c_str());
        PrivReport(text.CStr());
        return false;
    }
    // The document's state changes only from here on, after the rename succeeded. A failed save
    // leaves path, title, partial and modified flags alone, so it can be tried again.
    KeepWrittenPositions();
    SetPathName(iPath);
    mPartial = false;
    ClearModified();
    return true;
}
