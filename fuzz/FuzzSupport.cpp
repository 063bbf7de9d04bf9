// FuzzSupport: what every fuzz target shares.
#include "FuzzSupport.h"

#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/origins/zo_RegisterProgram.h"
#include "app/shell/container/cdc_CDefContainerInterface.h"
#include "app/shell/container/cdc_CStreamableFrames.h"
#include "app/shell/components/zo_CDropPlaceholder.h"
#include "app/shell/documents/zo_DocumentFile.h"
#include "app/shell/windows/zo_PaintViewOnSurface.h"
#include "app/shell/zo_RegisterShell.h"
#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/ui/text/zan_CControlTextComponent.h"
#include "framework/ui/views/zan_CPictureComponent.h"
#include "framework/ui/text/zan_CTextComponent.h"
#include "platform/zan_win_CImageSurface.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>
#include <exception>

namespace fuzzsupport {

namespace {

/// The container interface over the one document being fuzzed.
class CInterface : public cdc_CDefContainerInterface {
public:
    // Not owned: the CDocument constructor sets it and the destructor clears it. While it is null,
    // the lookups by key or window answer null or 0. There is one slot, so documents must live one
    // at a time.
    CDocument* mDocument = nullptr;
    cdc_CComponentContainer* GetComponentContainer(std::uint32_t iKey) override {
        return mDocument != nullptr && iKey == mDocument->mComponents.GetDocumentKey()
                   ? &mDocument->mComponents
                   : nullptr;
    }
    cdc_CFrameContainer* GetFrameContainer(zan_HWND iWindow) override {
        return mDocument != nullptr && iWindow == PageWindow() ? &mDocument->mPage : nullptr;
    }
    void GetScrollPosition(zan_HWND, zan_SPoint& oPoint) override { oPoint = zan_SPoint(); }
    std::uint32_t GetDocumentKeyOfWindow(zan_HWND iWindow) override {
        return mDocument != nullptr && iWindow == PageWindow() ? mDocument->mComponents.GetDocumentKey() : 0;
    }
    // The inverse of GetDocumentKeyOfWindow: the document's key gives PageWindow, and PageWindow
    // gives that key back. Code that goes from key to window to frame container relies on the two
    // agreeing.
    zan_HWND GetDocumentWindow(std::uint32_t iKey) override {
        return mDocument != nullptr && iKey == mDocument->mComponents.GetDocumentKey() ? PageWindow()
                                                                                       : nullptr;
    }
};

// Borrowed: Initialize hands the object itself to cdc_SetContainerInterface. Null until Initialize
// has run.
CInterface* sInterface = nullptr;

} // namespace

void Initialize() {
    // The initializer of a local static runs once, so later calls fall through without a second
    // application or a second registration.
    static const bool sDone = [] {
        // Both variables must be set before QApplication is made, which reads them. The last
        // argument decides about a value already in the environment: 0 keeps it, so another
        // platform can be chosen from outside, while 1 replaces it.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        // QApplication keeps referring to argc and argv for as long as it lives, so they are
        // static rather than locals of the lambda.
        static int argc = 1;
        static char name[] = "veltra-fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // kept for the whole run
        // Must follow the QApplication, which on Unix adopts the environment's locale; a decimal
        // comma from there would change how the C library reads and prints numbers.
        std::setlocale(LC_NUMERIC, "C");
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterDistributions();
        zo_RegisterShell();
        auto face = std::make_unique<CInterface>();
        // Taken before the move below, which leaves face empty.
        sInterface = face.get();
        cdc_SetContainerInterface(std::move(face));
        return true;
    }();
    (void)sDone;
}

void InitializeProgram() {
    static const bool sDone = [] {
        // The base registrations come first; calling this after Initialize is fine, since each
        // function has its own guard.
        Initialize();
        zo_RegisterProgram();
        return true;
    }();
    (void)sDone;
}

zan_HWND PageWindow() {
    return reinterpret_cast<zan_HWND>(std::uintptr_t{0x5000});
}

// The same 1000 by 800 stands in GetHostClientSize and in DrawPage's surface; change the three
// together.
CPage::CPage() : cdc_COverlapFrameContainer(PageWindow(), zan_SRect(0, 0, 1000, 800)) {}

zan_SPoint CPage::GetHostClientSize() const {
    return zan_SPoint(1000, 800);
}

CDocument::CDocument() {
    // Has to come before the last line of this constructor, which dereferences sInterface.
    Initialize();
    mComponents.SetFrameContainer(&mPage);
    mComponents.SetReporter([](const std::string&) {});
    sInterface->mDocument = this;
}

CDocument::~CDocument() {
    // The members go after this: the page's frames first, then the components they show.
    sInterface->mDocument = nullptr;
}

bool CDocument::Read(std::span<const std::uint8_t> iBytes) {
    zan_CMemorySink sink(iBytes.data(), static_cast<std::int32_t>(iBytes.size()));
    cdc_CStreamableFrames frames(mPage);
    try {
        zo_ReadDocumentFile(sink, mContent, mComponents, frames);
        return true;
    } catch (const std::exception&) {
        // Only exceptions derived from std::exception count as a rejected input; anything else
        // thrown leaves this function.
        return false;
    }
}

std::vector<std::uint8_t> CDocument::Write() const {
    zan_CDequeSink sink;
    // The adapter takes a mutable page, for reading as well as writing, hence the cast in a const
    // method.
    cdc_CStreamableFrames frames(const_cast<CPage&>(mPage));
    zo_WriteDocumentFile(sink, mContent, mComponents, frames);
    return sink.GetBytes();
}

void AddEveryKind(CDocument& ioDocument) {
    const zan_CStorageSpec spec(zan_CStorageSpec::kDocument, zan_CStorageSpec::kDocumentFormat,
                                &ioDocument.mComponents);
    // The list's element type is deduced from its entries, so every Create named here must have
    // the same signature.
    for (const auto create : {&zan_CTextComponent::Create, &zan_CPictureComponent::Create,
                              &zan_CControlTextComponent::Create, &zo_CDropPlaceholder::Create})
        ioDocument.mComponents.AddComponent(create(spec));
}

void AddPeople(CDocument& ioDocument) {
    std::unique_ptr<zan_CComponent> made =
        zo_CCollectionComponent::Create(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &ioDocument.mComponents));
    // Taken while made still owns the component. Moving the pointer does not move the object, so
    // the reference serves for the filling below. The cast relies on Create making exactly this
    // class.
    auto& people = static_cast<zo_CCollectionComponent&>(*made);
    ioDocument.mComponents.AddComponent(std::move(made));
    people.SetName(zan_CString("People"));
    zo_CCollection& collection = people.GetCollectionContent()->GetCollection();
    zo_CAttributeReference height;
    collection.AddAttribute(height, zan_CString("height"), 0);
    zo_CAttributeReference name;
    collection.AddAttribute(name, zan_CString("name"), 0);
    collection.InsertCases(0, 4);
    const char* const names[] = {"Ann", "Bo", "Cy", "Bo"};
    for (std::int32_t i = 0; i < 4; ++i) {
        // Cases 0 to 3 get the heights 150, 160, 170 and 180; cases 1 and 3 share the name "Bo",
        // so the text column holds a repeated value.
        collection.SetCaseDouble(i, height, 150.0 + 10 * i);
        zo_CAttributeValue text;
        text.SetText(zan_CString(names[i]));
        collection.SetCaseValue(i, name, text);
    }
}

void DrawPage(CDocument& ioDocument) {
    zan_win_CImageSurface surface(1000, 800);
    for (const auto& frame : ioDocument.mPage.GetFrames())
        zo_PaintViewOnSurface(surface, frame.get());
}

} // namespace fuzzsupport
