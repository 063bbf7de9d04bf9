// zo_CPageDropImporter: files and text dropped on the document page become new collections.
#pragma once

#include "framework/graphics/zan_SPoint.h"
#include "platform/zan_win_UMessages.h"

#include <cstdint>
#include <functional>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CDragClient;
class zan_CFileSpec;
class zan_CString;
class zan_CUrl;
class zan_MCommandOwner;

/// The page's drop handling: one dropped file (a ".txt", ".htm", ".html" or ".dat" file, or a ".url"
/// internet shortcut, symbolic links followed) or a piece of dropped text becomes a new collection at the
/// drop point, shown collapsed, filled by the importer; the new collection and its import are one undo
/// step, and a failed import takes the collection away again (the drop still counts as taken). Several
/// files at once and other names are refused. A shortcut's location must be a well-formed URL of an
/// allowed scheme (http, https, ftp, gopher). The collection is made and filled through replaceable
/// steps: by default the collection is a real collection when its kind is registered (else a
/// zo_CDropPlaceholder), made by a new-component command, files and locations are imported by the steps
/// of zo_GetImportSteps and text by the default text step (each none until installed).
class zo_CPageDropImporter {
public:
    /// Makes a collection at the page point (flag 1: shown collapsed); null when that failed (reported).
    using CollectionMaker =
        std::function<zan_CComponent*(const zan_SPoint& iPagePoint, std::uint32_t iFlags)>;
    using FileImport = std::function<bool(zan_HWND, const zan_CFileSpec&, zan_CComponent&)>;
    using UrlImport = std::function<bool(zan_HWND, const zan_CUrl&, zan_CComponent&)>;
    using TextImport = std::function<bool(zan_HWND, const zan_CString&, zan_CComponent&)>;
    /// Whether internet access is available; shows its own message when it is not.
    using InternetCheck = std::function<bool(zan_HWND)>;
    /// Shows a failure text to the user.
    using Reporter = std::function<void(zan_HWND, const zan_CString&)>;

    zo_CPageDropImporter(zan_MCommandOwner& ioOwner, zan_HWND iWindow, cdc_CComponentContainer& ioComponents,
                         cdc_CFrameContainer& ioFrames);

    /// The drop of one item at the window point: its file (`Zfil`), else its text (`Ztxt`); false for
    /// anything else.
    bool ImportDrop(zan_CDragClient& ioClient, std::int32_t iIndex, const zan_SPoint& iWindowPoint);
    /// False when the drop is not one usable file; else the answer of ImportFileIntoNewCollection.
    bool ImportDroppedFile(zan_CDragClient& ioClient, std::int32_t iIndex, const zan_SPoint& iPagePoint);
    /// False for empty text; else a new collection with the text imported, as one undo step.
    bool ImportDroppedText(zan_CDragClient& ioClient, std::int32_t iIndex, const zan_SPoint& iPagePoint);
    /// A new collection at the page point, filled from the file (a shortcut's location or the file's
    /// text); answers true.
    bool ImportFileIntoNewCollection(const zan_CFileSpec& iFile, const zan_SPoint& iPagePoint);

    void SetCollectionMaker(CollectionMaker iMaker) { mMaker = std::move(iMaker); }
    void SetFileImport(FileImport iImport) { mFileImport = std::move(iImport); }
    void SetUrlImport(UrlImport iImport) { mUrlImport = std::move(iImport); }
    void SetTextImport(TextImport iImport) { mTextImport = std::move(iImport); }
    /// The text step every importer made afterwards starts with; installed at start-up by the
    /// subsystem that reads text.
    static void SetDefaultTextImport(TextImport iImport);
    void SetInternetCheck(InternetCheck iCheck) { mInternetCheck = std::move(iCheck); }
    void SetReporter(Reporter iReporter) { mReporter = std::move(iReporter); }

private:
    /// Makes the collection and runs the import in one undo group, kept only when the import succeeds.
    void PrivImportIntoNewCollection(const zan_SPoint& iPagePoint,
                                     const std::function<bool(zan_CComponent&)>& iImport);
    zan_CComponent* PrivMakePlaceholder(const zan_SPoint& iPagePoint);
    static TextImport& PrivDefaultTextImport();

    zan_MCommandOwner* mOwner;
    zan_HWND mWindow;
    cdc_CComponentContainer* mComponents;
    cdc_CFrameContainer* mFrames;
    CollectionMaker mMaker;
    FileImport mFileImport;
    UrlImport mUrlImport;
    TextImport mTextImport;
    InternetCheck mInternetCheck;
    Reporter mReporter;
};
