// zo_CCollectionDropFactory: what the drops on a collection frame make and import, replaceable.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "platform/zan_win_UMessages.h"

#include <functional>
#include <memory>

class zan_CComponentReference;
class zan_CFileSpec;
class zan_CString;
class zan_CUrl;
class zo_CCollection;
class zo_CCollectionContent;

/// The steps of a collection frame's drops that belong to the derived collections and the importers: the
/// commands that make the collection a sample, a measures or a cell collection of a dropped object, and
/// the imports of a file, a location or text. Each is a function the program (or a test) installs; an
/// empty command maker makes nothing and an empty import imports nothing (answers false).
class zo_CCollectionDropFactory {
public:
    using DerivedCommand = std::function<std::unique_ptr<zan_CCommand>(zan_MCommandOwner*, zan_HWND,
                                                                       const zan_CComponentReference&)>;
    using FileImport =
        std::function<bool(zan_HWND, const zan_CFileSpec&, zan_MCommandOwner*, zo_CCollectionContent&)>;
    using UrlImport =
        std::function<bool(zan_HWND, const zan_CUrl&, zan_MCommandOwner*, zo_CCollectionContent&)>;
    /// Parses the text as data with the best parser and posts the import of its cases; false (nothing
    /// posted) when it holds no data.
    using TextImport = std::function<bool(zan_MCommandOwner*, zo_CCollection&, const zan_CString&)>;
    /// Whether internet access is available; shows its own message when not.
    using InternetCheck = std::function<bool(zan_HWND)>;

    DerivedCommand mMakeSample;
    DerivedCommand mMakeMeasures;
    DerivedCommand mMakeCells;
    FileImport mImportUrlFile;
    FileImport mImportTextFile;
    UrlImport mImportUrl;
    TextImport mImportTextData;
    InternetCheck mInternetAvailable;
};

/// The program's factory, empty until the derived collections and the importers install their steps.
[[nodiscard]] zo_CCollectionDropFactory& zo_GetCollectionDropFactory();
/// Empties every step again.
void zo_ResetCollectionDropFactory();
