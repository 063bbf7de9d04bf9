// Application component kinds for the tests: a collection, a case-data client kind and a document.
#pragma once

#include "ShellTestSupport.h"

#include "app/data/cases/zo_CCaseDataClient.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/shell/components/zo_CComponent.h"
#include "app/shell/components/zo_CComponentFrame.h"
#include "app/shell/documents/zo_CContent.h"
#include "app/shell/windows/zo_CTitleBarView.h"
#include "framework/core/zan_CMemorySink.h"
#include "framework/core/zan_CUndoHistory.h"
#include "framework/ui/zan_CMenuEvent.h"

#include <vector>

namespace comptest {

/// A document with an undo history; it is also the owner of document-level commands.
class CDocument : public cdc_CComponentContainer, public zan_MCommandOwner {
public:
    explicit CDocument(std::uint32_t iKey = 7) : cdc_CComponentContainer(iKey) {}
    ~CDocument() override { mHistory.DisposeAll(); }
    zan_CUndoHistory* GetUndoHistory() override { return &mHistory; }
    void SetChanged() override {
        zan_MCommandOwner::SetChanged();
        SetModified();
    }
    zan_CUndoHistory mHistory;
};

/// A frame of the test kinds (`tsAF`) with a plain title bar; collapsed it shows icon 521.
class CFrame : public zo_CComponentFrame {
    ZAN_ARCHIVABLE_CLASS(CFrame, zo_CComponentFrame, zan_FourCC("tsAF"))
    explicit CFrame(zan_HWND iWindow) : zo_CComponentFrame(iWindow) {}
    CFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds)
        : zo_CComponentFrame(iComponent, iWindow, iBounds) {}
    static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow) {
        return std::make_unique<CFrame>(iWindow);
    }
    void CreateSubViews() override {
        if (mTitleBar != nullptr)
            return;
        zan_SPoint size;
        GetSize(size);
        mTitleBar = new zo_CTitleBarView(this, zan_SRect(0, 0, size.h, zo_CTitleBarView::GetTitleBarHeight()),
                                         zan_FourCC("tstt"), GetContainerEntry());
    }
    std::int32_t GetCollapsedIconId() const override { return 521; }
    zo_CTitleBarView* mTitleBar = nullptr;
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

/// The content of a collection: the collection is its node; its level (`tsCC`) keeps the collection's name.
class CCollectionContent : public zo_CContent {
    ZAN_STREAMABLE_CLASS(CCollectionContent, zo_CContent, zan_FourCC("tsCC"))
    explicit CCollectionContent(std::int32_t iDocumentKey) : mCollection(iDocumentKey) {}
    void WriteLevel(zan_CWriteStream& ioStream) const {
        zan_CString name;
        mCollection.GetName(name);
        name.WriteTo(ioStream);
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        zan_CString name;
        name.ReadFrom(ioStream);
        mCollection.SetName(name);
    }
    zo_CCaseDataNode* GetNode() const override { return &mCollection; }
    zo_CCaseDataNode* GetCaseData() const override { return &mCollection; }
    mutable zo_CCollection mCollection;
};

/// A frame whose component names and carries out its own Re-randomize ("Run &Again"), counting its runs.
class COwnItemFrame : public CFrame {
public:
    using CFrame::CFrame;
    bool GetDynamicItemText(zan_CString& oText) override {
        oText = zan_CString("Run &Again");
        return true;
    }
    void DoDynamicItem() override { ++mRuns; }
    int mRuns = 0;
};

/// Shared by the kinds: makes frames of class `tsAF`.
template <class Base> class LFramed : public Base {
public:
    using Base::Base;
    zan_CComponentFrame* CreateFrame(zan_win_SWindowTag* iWindow, const zan_SRect& iBounds) override {
        auto frame = std::make_unique<CFrame>(*this, iWindow, iBounds);
        frame->FinishCreate();
        frame->RebuildContent();
        return frame.release();
    }
};

/// A collection component (`DCol`): its name is the collection's.
class CCollection : public LFramed<zo_CComponent> {
    ZAN_ARCHIVABLE_CLASS(CCollection, zo_CComponent, zan_FourCC("DCol"))
    explicit CCollection(const zan_CStorageSpec& iSpec) : LFramed(iSpec) { InstallHelper(); }
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<CCollection>(iSpec);
    }
    std::int32_t GetKindNameIndex() const override { return 1; }
    void GetName(zan_CString& oName) const override { Collection().GetName(oName); }
    void SetName(const zan_CString& iName) override { Collection().SetName(iName); }
    bool HasCaseData() const override { return true; }
    zo_CCaseDataNode* GetCaseData() const override { return &Collection(); }
    zo_CCaseDataNode* GetDataSource() const override { return &Collection(); }
    zo_CCollection& Collection() const { return Content().mCollection; }
    CCollectionContent& Content() const { return static_cast<CCollectionContent&>(*GetContent()); }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    std::unique_ptr<zan_CContent> CreateContent() override {
        return std::make_unique<CCollectionContent>(
            GetOwner() != nullptr ? static_cast<std::int32_t>(GetOwner()->GetDocumentKey()) : 0);
    }
};

/// The content of a kind that reads cases from a source: a client node attached to the source's case
/// data. It counts the source changes it is told of.
class CClientContent : public zo_CContent {
public:
    zo_CCaseDataNode* GetNode() const override { return &mNode; }
    zo_CCaseDataNode* GetCaseData() const override { return &mNode; }
    zo_CCaseDataNode* GetSourceNode() const override { return mNode.NextSource(nullptr); }
    void SourceChanged(const zan_CComponentReference&, const zan_CComponentReference& iNew) override {
        ++mSourceChanges;
        mNode.SetSource(ResolveSourceCollection(iNew));
    }
    mutable zo_CCaseDataClient mNode;
    int mSourceChanges = 0;
};

/// A kind that takes its cases from a source (type item iType, class code iCode): a case table or graph.
template <std::uint32_t iCode, std::int32_t iType> class LClientKind : public LFramed<zo_CComponent> {
    ZAN_ARCHIVABLE_CLASS(LClientKind, zo_CComponent, iCode)
    explicit LClientKind(const zan_CStorageSpec& iSpec) : LFramed(iSpec) { InstallHelper(); }
    static std::unique_ptr<zan_CComponent> Create(const zan_CStorageSpec& iSpec) {
        return std::make_unique<LClientKind>(iSpec);
    }
    std::int32_t GetKindNameIndex() const override { return iType; }
    bool UsesDataSource() const override { return GetSourceNode() != nullptr; }
    zo_CCaseDataNode* GetSourceNode() const override { return Content().GetSourceNode(); }
    void SetSourceRef(const zan_CComponentReference& iReference) override {
        Content().SetSourceRef(iReference);
    }
    bool HasCaseData() const override { return true; }
    zo_CCaseDataNode* GetCaseData() const override { return &Content().mNode; }
    zo_CCaseDataNode* GetDataSource() const override { return &Content().mNode; }
    CClientContent& Content() const { return static_cast<CClientContent&>(*GetContent()); }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}

protected:
    std::unique_ptr<zan_CContent> CreateContent() override { return std::make_unique<CClientContent>(); }
};

using CTable = LClientKind<zan_FourCC("TblC"), 4>;
using CGraph = LClientKind<zan_FourCC("graf"), 2>;

/// A menu command event for the command id.
inline zan_CMenuEvent MenuEvent(std::uint16_t iCommandId, zan_HWND iWindow = shelltest::TestWindow()) {
    zan_win_SMessage message;
    message.hwnd = iWindow;
    message.message = 0x0111; // WM_COMMAND
    message.wParam = iCommandId;
    return zan_CMenuEvent(11, message, iWindow);
}

inline void RegisterKinds() {
    shelltest::RegisterTestKinds();
    cdc_CComponentArchiver::Get().Register(CCollection::kClassID, &CCollection::Create);
    cdc_CComponentArchiver::Get().Register(CTable::kClassID, &CTable::Create);
    cdc_CComponentArchiver::Get().Register(CGraph::kClassID, &CGraph::Create);
    cdc_CFrameArchiver::Get().Register(CFrame::kClassID, &CFrame::Create);
}

/// Registers the kinds and installs the container interface over the document and its page window.
inline shelltest::CTestInterface* InstallInterface(cdc_CComponentContainer& ioDocument,
                                                   cdc_CFrameContainer& ioPage, zan_HWND iWindow) {
    RegisterKinds();
    auto face = std::make_unique<shelltest::CTestInterface>();
    shelltest::CTestInterface* installed = face.get();
    installed->mDocument = &ioDocument;
    installed->mPage = &ioPage;
    installed->mWindow = iWindow;
    cdc_SetContainerInterface(std::move(face));
    return installed;
}

/// A document and its page window with the container interface installed over them.
class CDocumentFixture {
public:
    CDocumentFixture() { mInterface = InstallInterface(mDocument, mPage, mWindow); }
    ~CDocumentFixture() {
        mPage.DeselectAllFrames();
        cdc_SetContainerInterface(nullptr);
    }
    CDocumentFixture(const CDocumentFixture&) = delete;
    CDocumentFixture& operator=(const CDocumentFixture&) = delete;

    template <class Kind> Kind& Add(const char* iName = nullptr) {
        auto component = std::make_unique<Kind>(zan_CStorageSpec(zan_CStorageSpec::kNew, 0, &mDocument));
        Kind& ref = *component;
        if (iName != nullptr)
            ref.SetName(zan_CString(iName));
        mDocument.AddComponent(std::move(component));
        return ref;
    }
    /// Makes the component's frame on the page at the rectangle.
    zan_CComponentFrame& Frame(zan_CComponent& ioComponent, const zan_SRect& iRect) {
        std::unique_ptr<zan_CComponentFrame> frame(ioComponent.CreateFrame(mWindow, iRect));
        zan_CComponentFrame& ref = *frame;
        mPage.AddFrame(std::move(frame));
        return ref;
    }

    zan_HWND mWindow = shelltest::TestWindow();
    CDocument mDocument;
    shelltest::CTestPage mPage{mWindow, zan_SRect(0, 0, 1000, 800)};
    shelltest::CTestInterface* mInterface = nullptr;
};

} // namespace comptest
