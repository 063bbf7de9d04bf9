// zo_RegisterOrigins: start-up registration of the text importers and parsers, origins and import steps.
#include "zo_RegisterOrigins.h"

#include "import/zo_CBlockTextParser.h"
#include "import/zo_CCommaDelimTextImporter.h"
#include "import/zo_CDaslTextImporter.h"
#include "import/zo_CDaslTextParser.h"
#include "import/zo_CHtmlTextImporter.h"
#include "import/zo_CHtmlTextParser.h"
#include "import/zo_CPlainSpaceTextImporter.h"
#include "import/zo_CPlainTabTextImporter.h"
#include "import/zo_CSingleAttributeImporter.h"
#include "import/zo_CVeltraTextImporter.h"
#include "import/zo_UCaseEditText.h"
#include "import/zo_UImporterRegistry.h"
#include "import/zo_UTextImport.h"
#include "import/zo_UTextParserRegistry.h"

#include "import/zo_CExportTextFileHandler.h"
#include "import/zo_CImportInternetFileHandler.h"
#include "import/zo_CImportTextFileHandler.h"
#include "import/zo_UFileImport.h"
#include "import/zo_UUrlImport.h"
#include "zo_CInternetImportOrigin.h"
#include "zo_CTextFileImportOrigin.h"

#include "zo_COriginPanelView.h"

#include "derived/zo_RegisterDerivedCollections.h"

#include "app/collections/inspector/zo_CInspectorTabView.h"
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionDropFactory.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionMenuHandler.h"
#include "app/collections/zo_CCollectionOriginArchiver.h"
#include "app/collections/zo_RegisterCollections.h"
#include "app/shell/zo_CPageDropImporter.h"
#include "app/shell/zo_SImportSteps.h"
#include "platform/zan_CUrl.h"

namespace {

// Connects the text import and export code to the registries and hooks through which menus, drops,
// the inspector and the archiver reach it. zo_RegisterOrigins is the entry point and installs
// everything on its first call; the helpers above it supply the callbacks. Those callbacks run
// later, each time with the window, frame or component at hand, and keep no state of their own.
// This function narrows a general component to its collection content and gives null for another
// kind of component.
zo_CCollectionContent* PrivContentOf(zan_CComponent& ioComponent) {
    auto* component = dynamic_cast<zo_CCollectionComponent*>(&ioComponent);
    return component != nullptr ? component->GetCollectionContent() : nullptr;
}

// Gives each handler class a factory with the same signature: the returned lambda builds a Handler
// on the frame it is called with and passes ownership back as the base event handler. Nothing is
// captured, so one maker can serve every frame.
template <class Handler>
zo_CCollectionMenuHandler::Maker PrivMaker() {
    return [](zo_CCollectionFrame& ioFrame) {
        return std::unique_ptr<zan_MEventHandler>(std::make_unique<Handler>(ioFrame));
    };
}

/// The origin's pages after the inspector's own tabs, each with the origin's title for it.
void PrivAddOriginPanels(zo_CInspectorTabView& ioTabs, zo_CCollectionOrigin& ioOrigin) {
    // The page bounds are read once, so all the origin's panels are created at the same size.
    zan_SRect bounds;
    ioTabs.GetPageBounds(bounds);
    for (std::int32_t i = 0; i < ioOrigin.GetPanelCount(); ++i) {
        zan_CView* panel = ioOrigin.CreatePanel(i, &ioTabs, bounds);
        // A missing panel is left out together with its title. The index still advances, so later
        // titles stay matched: if panel 1 of 0 to 2 is null, the tabs get panels 0 and 2 with
        // titles 0 and 2.
        if (panel == nullptr)
            continue;
        // CreatePanel promises only a zan_CView, hence the cast; a panel of another class is added
        // without a host. The host is set before AddPanel, so the panel already knows it when it
        // joins the tabs.
        if (auto* originPanel = dynamic_cast<zo_COriginPanelView*>(panel))
            originPanel->SetHost(&ioTabs);
        zan_CString title;
        ioOrigin.GetPanelTitle(i, title);
        ioTabs.AddPanel(title, panel);
    }
}

/// The import steps of the collection frames, the page and the document menu.
void PrivInstallImportSteps() {
    using EPlace = zo_CCollectionMenuHandler::EPlace;
    zo_CCollectionMenuHandler::SetMaker(EPlace::kImportTextFile, PrivMaker<zo_CImportTextFileHandler>());
    zo_CCollectionMenuHandler::SetMaker(EPlace::kImportInternetFile, PrivMaker<zo_CImportInternetFileHandler>());
    zo_CCollectionMenuHandler::SetMaker(EPlace::kExportTextFile, PrivMaker<zo_CExportTextFileHandler>());

    zo_CCollectionDropFactory& drops = zo_GetCollectionDropFactory();
    drops.mImportTextFile = &zo_ImportTextFileIntoCollection;
    // The hook has no place for the import function's last argument, so the lambda fixes it at
    // false. The URL hooks below do the same.
    drops.mImportUrlFile = [](zan_HWND iWindow, const zan_CFileSpec& iFile, zan_MCommandOwner* iOwner,
                              zo_CCollectionContent& ioContent) {
        return zo_ImportUrlShortcutIntoCollection(iWindow, iFile, iOwner, ioContent, false);
    };
    drops.mImportUrl = [](zan_HWND iWindow, const zan_CUrl& iUrl, zan_MCommandOwner* iOwner,
                          zo_CCollectionContent& ioContent) {
        return zo_ImportUrlIntoCollection(iWindow, iUrl, iOwner, ioContent, false);
    };
    drops.mImportTextData = &zo_ImportTextIntoCollection;
    drops.mInternetAvailable = [](zan_HWND) { return zo_CheckInternetAvailable(); };

    zo_SImportSteps& steps = zo_GetImportSteps();
    steps.mAskForFile = &zo_RunImportFileDialog;
    // Here the prompt's last argument is fixed at true, and the URL comes back through oUrl.
    steps.mAskForUrl = [](zan_HWND iWindow, zan_CUrl& oUrl) { return zo_PromptForUrl(iWindow, oUrl, true); };
    steps.mInternetAvailable = [](zan_HWND) { return zo_CheckInternetAvailable(); };
    steps.mImportFile = [](zan_HWND iWindow, const zan_CFileSpec& iFile, zan_CComponent& ioComponent) {
        zo_CCollectionContent* content = PrivContentOf(ioComponent);
        // The null test must come first, because the import takes the content by reference. A
        // component without collection content gives false and no import starts. The owner is
        // found by a separate cast and is passed as null when the component is not a command
        // owner.
        return content != nullptr &&
               zo_ImportTextFileIntoCollection(iWindow, iFile, dynamic_cast<zan_MCommandOwner*>(&ioComponent),
                                               *content);
    };
    steps.mImportUrl = [](zan_HWND iWindow, const zan_CUrl& iUrl, zan_CComponent& ioComponent) {
        zo_CCollectionContent* content = PrivContentOf(ioComponent);
        return content != nullptr &&
               zo_ImportUrlIntoCollection(iWindow, iUrl, dynamic_cast<zan_MCommandOwner*>(&ioComponent), *content,
                                          false);
    };
}

} // namespace

void zo_RegisterOrigins() {
    // This call stands before the guard and so runs on every call, whereas the registrations below
    // happen once.
    zo_RegisterCollections();
    static bool sDone = false;
    if (sDone)
        return;
    // Set before the work begins, so a call that comes back here during registration returns at
    // once and cannot add the importers twice.
    sDone = true;
    // The order is the tie-break of the importer choice.
    zo_RegisterImporter(std::make_unique<zo_CPlainTabTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CDaslTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CSingleAttributeImporter>());
    zo_RegisterImporter(std::make_unique<zo_CPlainSpaceTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CCommaDelimTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CHtmlTextImporter>());
    zo_RegisterImporter(std::make_unique<zo_CVeltraTextImporter>());
    zo_RegisterTextParser(std::make_unique<zo_CHtmlTextParser>());
    zo_RegisterTextParser(std::make_unique<zo_CBlockTextParser>());
    zo_RegisterTextParser(std::make_unique<zo_CDaslTextParser>());
    zo_CCollectionOriginArchiver& origins = zo_CCollectionOriginArchiver::Get();
    // Pairs a class id with a creator, so that an origin can be made from the id alone. The text
    // file creator ignores its context and returns an origin without a collection or path.
    origins.Register(zo_CTextFileImportOrigin::kClassID, &zo_CTextFileImportOrigin::Create);
    origins.Register(zo_CInternetImportOrigin::kClassID, &zo_CInternetImportOrigin::Create);
    zo_CPageDropImporter::SetDefaultTextImport(&zo_ImportDroppedText);
    PrivInstallImportSteps();
    zo_CInspectorTabView::SetOriginPanelMaker(&PrivAddOriginPanels);
    zo_InstallCaseEditTextSteps();

    zo_RegisterDerivedCollections();
}
