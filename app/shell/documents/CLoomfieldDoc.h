// CLoomfieldDoc: an open document: its components, content, undo history, path and modified flag.
#pragma once

#include "app/shell/container/cdc_CComponentContainer.h"
#include "zo_CDocumentContent.h"

#include "framework/core/zan_CUndoHistory.h"
#include "framework/core/zan_MCommandOwner.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class cdc_CFrameContainer;

/// One open document. It is the component container of the document (keyed by a document key distinct
/// between open documents), owns the document content and the undo history, and reads and writes the
/// document file into the frame container of its view. Saving is atomic: the document goes to a new file
/// in the same folder, which is flushed and then renamed over the old one, so a failed save leaves the
/// old file whole. A document read only in part is marked as such and is not saved over its source
/// without the caller's consent (`IsPartial`).
class CLoomfieldDoc : public cdc_CComponentContainer, public zan_MCommandOwner {
public:
    /// Shows an error text to the user.
    using Reporter = std::function<void(const std::string&)>;

    CLoomfieldDoc();
    ~CLoomfieldDoc() override;

    zan_CUndoHistory* GetUndoHistory() override { return mUndoHistory.get(); }
    /// Any change of the document: sets the modified flag; the first change after an open or a save tells
    /// the modified listener.
    void SetModified() override;
    /// Called when the document turns modified (its window's title marks it).
    void SetModifiedListener(std::function<void()> iListener) { mModifiedListener = std::move(iListener); }
    /// Closes the component's own window first.
    std::unique_ptr<zan_CComponent> RemoveComponent(zan_CComponent& ioComponent) override;
    /// Closes the inspectors of the component and of those that take their cases from it while they still
    /// name it as their source, as an undoable step that a redo repeats first, then tells every component.
    void ComponentDeleting(const zan_CComponentReference& iReference) override;
    /// A document-level command changed the document.
    void SetChanged() override {
        zan_MCommandOwner::SetChanged();
        SetModified();
    }
    void MarkModified() { SetModified(); }

    /// The frame container of the document's view, which receives and gives the frames.
    void SetFrameContainer(cdc_CFrameContainer* iFrames) noexcept { mFrames = iFrames; }
    [[nodiscard]] cdc_CFrameContainer* GetFrameContainer() const noexcept { return mFrames; }
    /// Replaces the error display (by default the error alert).
    void SetReporter(Reporter iReporter) { mReporter = std::move(iReporter); }
    /// Asks the user a question with OK and Cancel; true for OK.
    using Confirmer = std::function<bool(const std::string&)>;
    /// Replaces the question box (by default the caution alert).
    void SetConfirmer(Confirmer iConfirmer) { mConfirmer = std::move(iConfirmer); }

    [[nodiscard]] zo_CDocumentContent& GetContent() noexcept { return *mContent; }
    [[nodiscard]] const std::string& GetPathName() const noexcept { return mPathName; }
    [[nodiscard]] bool HasPathName() const noexcept { return !mPathName.empty(); }
    [[nodiscard]] const std::string& GetTitle() const noexcept { return mTitle; }
    void SetTitle(const std::string& iTitle) { mTitle = iTitle; }
    /// The path and the title (its file name).
    void SetPathName(const std::string& iPath);
    /// Whether the last open read the file only in part.
    [[nodiscard]] bool IsPartial() const noexcept { return mPartial; }

    /// Empties the document: no components, no undo history, no path, not modified.
    bool OnNewDocument();
    /// Reads the document at the path. A failure is reported; when components were read before it, the
    /// open counts as done in part: every component gets a frame, the document is modified and partial.
    /// Fewer frames than components, or a record read only in part, shows the notice that the file is
    /// incomplete (string 103) with the exclamation icon; records that stopped short (a file cut or
    /// malformed there) show "Failed to open document." once components were read, the text for a file
    /// that is not a document before that. Answers whether the document is open.
    bool OnOpenDocument(const std::string& iPath);
    /// Writes the document to the path atomically; on success the path becomes the document's and the
    /// modified flag is cleared. A failure is reported with the path and the system's reason, the old file
    /// is left as it was and the flag kept. The file keeps its permissions, and its owner and group where
    /// the saver may give them (a success that could not keep them says so). A read-only file is replaced
    /// only when the user agrees; a link that leads nowhere but to links fails.
    bool OnSaveDocument(const std::string& iPath);
    /// Clears the undo history, closes the windows that show components (inspectors, own windows) and
    /// then deletes every component.
    void DeleteContents();

    /// The points a save passes, in order: the temporary file beside the target is made (readable to its
    /// owner only), given the target's owner, group and permissions, filled, flushed and closed, renamed
    /// over the target, and the folder is synced.
    enum class ESaveStep {
        kStarted,
        kFileCreated,
        kPermissionsSet,
        kDocumentWritten,
        kFileClosed,
        kRenamed,
        kFolderSynced
    };
    /// Runs at every step of a save; a hook that throws makes the save fail there (tests simulate a
    /// failing disk or a killed program with it).
    void SetSaveStepHook(std::function<void(ESaveStep iStep)> iHook) { mSaveStep = std::move(iHook); }

private:
    /// Shows the text through the reporter, else in an error alert, or a warning alert when iWarning.
    void PrivReport(const std::string& iText, bool iWarning = false) const;
    /// Closes the inspectors and the own window of the component.
    static void PrivCloseWindowsOf(const zan_CComponent& iComponent);
    /// Closes every component's windows, then removes and deletes the components.
    void PrivRemoveAllComponents();
    [[nodiscard]] bool PrivConfirm(const std::string& iQuestion) const;

    std::unique_ptr<zo_CDocumentContent> mContent;
    std::unique_ptr<zan_CUndoHistory> mUndoHistory;
    cdc_CFrameContainer* mFrames = nullptr;
    Reporter mReporter;
    std::function<void()> mModifiedListener;
    Confirmer mConfirmer;
    std::string mPathName;
    std::string mTitle;
    bool mPartial = false;
    std::function<void(ESaveStep)> mSaveStep;
};
