/*
 * Keeps two graphs tied to one filter and one shared set of category engines. Both graphs are
 * built with the address of the same engine vector, so it is refilled in place and has to outlive
 * them. News from the filter leads to the graphs being connected to their source again; news from
 * the main graph is translated and sent out on the layout's own notifier. ReadLevel takes the
 * fields in the order WriteLevel put them, and ReattachPlots then binds the formulas and links the
 * residual graph.
 */
#include "zo_CGraphLayout.h"

#include "zo_CGraph.h"

#include "app/analysis/zo_CAnalysisEngineArchiver.h"
#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataNotification.h"

#include "framework/core/zan_CNotification.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"

namespace {

// Sets the size of the shared vector after construction and after a read, whatever number of
// engines a record holds.
constexpr std::size_t kCategoryEngineCount = 3;

} // namespace

// The vector is declared ahead of the graphs, so its address is valid when the main graph takes
// it, though it is still empty then and gets its engines on the next line. A null filter is
// accepted: the layout then listens to its main graph alone.
zo_CGraphLayout::zo_CGraphLayout(std::uint32_t iDocumentKey, zo_CCaseDataNode* iFilter)
    : mDocumentKey(iDocumentKey), mFilter(iFilter) {
    try {
        mGraph = std::make_unique<zo_CGraph>(mDocumentKey, mFilter, &mCategoryEngines);
        PrivEnsureCategoryEngines();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, and the vector holds
        // raw pointers that it would not free itself, so both are cleaned up by hand.
        mGraph.reset();
        PrivDeleteCategoryEngines();
        throw;
    }
    if (mFilter) {
        ListenTo(*mFilter, zo_kSourceAttached);
        ListenTo(*mFilter, zo_kSourceChanged);
    }
    // ReadLevel reads into this same main graph object and never replaces it, so these
    // registrations need no renewal. The residual graph comes and goes and is not listened to.
    ListenTo(*mGraph, zo_kGraphResidualGoneCode);
    ListenTo(*mGraph, zo_kGraphLayoutResidualChangedCode);
    ListenTo(*mGraph, zo_kGraphAttributeGoneCode);
}

zo_CGraphLayout::~zo_CGraphLayout() {
    // Listening ends first, so that nothing sent during the teardown reaches ReceiveNotification,
    // which uses mGraph unchecked. The residual graph goes before the main graph whose axis it
    // borrows, and the engines go after both.
    StopListeningToAllNotifiers();
    mResidualGraph.reset();
    mGraph.reset();
    PrivDeleteCategoryEngines();
}

void zo_CGraphLayout::PrivEnsureCategoryEngines() {
    // Tops the vector up instead of refilling it: one engine present would get two more, three
    // would get none.
    while (mCategoryEngines.size() < kCategoryEngineCount) {
        auto engine = std::make_unique<zo_CNominalAnalysisEngine>(mDocumentKey);
        // From here the layout owns the engine through a raw pointer; PrivDeleteCategoryEngines is
        // the matching delete.
        mCategoryEngines.push_back(engine.release());
    }
}

void zo_CGraphLayout::PrivDeleteCategoryEngines() {
    for (zo_CNominalAnalysisEngine* engine : mCategoryEngines)
        delete engine;
    // Leaves no deleted pointers in the vector, which the graphs can still reach by its address.
    mCategoryEngines.clear();
}

void zo_CGraphLayout::SetSource(zo_CCaseDataNode* iSource) {
    // Setting the node that is already the source ends here, so it causes no rebinding.
    if (!mFilter || iSource == mFilter->NextSource(nullptr))
        return;
    // A null node, or one without a root source, is still handed to the filter; just the rebinding
    // is left out, and the graphs keep their present connection until a later notification.
    mFilter->SetSource(iSource);
    if (iSource && iSource->HasRootSource())
        RebindGraphs();
}

void zo_CGraphLayout::RebindGraphs() {
    mGraph->ConnectToCaseSource();
    if (mResidualGraph)
        mResidualGraph->ConnectToCaseSource();
    // The plot kind is chosen last, once the graphs are connected to the new source. The filter's
    // notifications connect the graphs too, but do not choose a kind.
    mGraph->ChoosePlotKind();
}

void zo_CGraphLayout::DiscardResidualGraph() {
    mResidualGraph.reset();
}

void zo_CGraphLayout::CreateResidualGraph() {
    // The new graph is complete before it replaces the old one, so an exception from its
    // constructor leaves the previous residual graph in place. Linking it to the main graph is up
    // to the caller.
    auto residual = std::make_unique<zo_CGraph>(mDocumentKey, mFilter, &mCategoryEngines);
    mResidualGraph = std::move(residual);
}

void zo_CGraphLayout::MakeResidualPlot(std::int32_t iCommandID, std::int32_t iLineKind, std::int32_t iLineParam) {
    // A residual graph that already exists is used again, so asking for another line's residuals
    // does not build a second one.
    if (!mResidualGraph) {
        CreateResidualGraph();
        mResidualGraph->ConnectToCaseSource();
    }
    // The main graph may drop the link here, and this layout the residual graph with it.
    mGraph->MakeResidualPlot(mResidualGraph.get(), iCommandID, iLineKind, iLineParam);
    // mResidualGraph may be null by now, so nothing below uses it; both codes go out either way.
    BroadcastCode(zo_kGraphLayoutResidualChangedCode);
    BroadcastCode(zo_kGraphKindUpdatedCode);
}

void zo_CGraphLayout::RemoveResidualPlot(std::int32_t iCommandID, std::int32_t iLineKind, std::int32_t iLineParam) {
    if (!mResidualGraph)
        return;
    // The residual graph is not deleted here. That happens in ReceiveNotification, when the main
    // graph reports the residual plot gone and no longer holds a link.
    mGraph->RemoveResidualPlot(iCommandID, iLineKind, iLineParam);
}

void zo_CGraphLayout::ReattachPlots() {
    // The plots read made their formulas before their engines had a source: they bind to it again.
    mGraph->ReconnectFormulas();
    // Each graph binds its formulas before it connects to the source, and the link between the two
    // is made last, when both are connected.
    mGraph->ConnectToCaseSource();
    if (mResidualGraph) {
        mResidualGraph->ReconnectFormulas();
        mResidualGraph->ConnectToCaseSource();
        mGraph->ReattachResidualGraph(mResidualGraph.get());
    }
}

void zo_CGraphLayout::ReceiveNotification(zan_CNotification& ioNotification) {
    switch (ioNotification.GetCode()) {
    case zo_kSourceAttached:
    case zo_kSourceChanged:
        // A source that does not lead to a root leaves the graphs as they are.
        if (mFilter && mFilter->HasRootSource()) {
            mGraph->ConnectToCaseSource();
            if (mResidualGraph)
                mResidualGraph->ConnectToCaseSource();
        }
        break;
    case zo_kGraphLayoutResidualChangedCode:
        // The main graph's residual change goes out as a kind change; the residual code itself is
        // sent by MakeResidualPlot.
        BroadcastCode(zo_kGraphKindUpdatedCode);
        break;
    case zo_kGraphResidualGoneCode:
        // While the main graph still has a link, the residual graph is kept and listeners hear
        // just that an attribute is gone.
        if (mGraph->HasResidualGraph()) {
            BroadcastCode(zo_kGraphAttributeGoneCode);
        } else {
            // Reset before the broadcasts, so that a listener asking HasResidualGraph in response
            // already gets false.
            mResidualGraph.reset();
            BroadcastCode(zo_kGraphResidualGoneCode);
            BroadcastCode(zo_kGraphKindUpdatedCode);
            BroadcastCode(zo_kGraphAttributeGoneCode);
        }
        break;
    case zo_kGraphAttributeGoneCode:
        BroadcastCode(zo_kGraphAttributeGoneCode);
        break;
    default:
        break;
    }
}

// Stream.

std::int32_t zo_CGraphLayout::GetLevelSize() const {
    // The 1 is the residual flag and the 4 the engine count. A main graph of 500 bytes, no
    // residual graph and three engines of 40 bytes each give 500 + 1 + 4 + 120 = 625.
    std::int32_t size = mGraph->GetStreamedSize() + 1 + 4;
    if (mResidualGraph)
        size += mResidualGraph->GetStreamedSize();
    for (const zo_CNominalAnalysisEngine* engine : mCategoryEngines)
        size += zo_CAnalysisEngineArchiver::Instance().GetWrittenSize(*engine);
    return size;
}

void zo_CGraphLayout::WriteLevel(zan_CWriteStream& ioStream) const {
    mGraph->Write(ioStream);
    ioStream.WriteBool(HasResidualGraph());
    if (mResidualGraph)
        mResidualGraph->Write(ioStream);
    // The count stands before the entries and ReadLevel reads exactly that many, so engines
    // without a registered archive ID are left out of it.
    std::int32_t count = 0;
    for (const zo_CNominalAnalysisEngine* engine : mCategoryEngines)
        if (zo_CAnalysisEngineArchiver::Instance().IsRegistered(engine->GetArchiveID()))
            ++count;
    ioStream.WriteInt32(count);
    for (const zo_CNominalAnalysisEngine* engine : mCategoryEngines)
        zo_CAnalysisEngineArchiver::Instance().WriteEngine(ioStream, *engine);
}

void zo_CGraphLayout::ReadLevel(zan_CReadStream& ioStream) {
    DiscardResidualGraph();
    mGraph->Read(ioStream);

    if (ioStream.ReadBool()) {
        // Held in a local until its read succeeds: if Read throws, the partly read graph is
        // destroyed and mResidualGraph stays null.
        auto residual = std::make_unique<zo_CGraph>(mDocumentKey, mFilter, &mCategoryEngines);
        residual->Read(ioStream);
        mResidualGraph = std::move(residual);
    }

    // Entries 0-2 that are category engines take those positions; the others get fresh ones and entries
    // beyond the third are dropped. The graphs are pointed at the new engines at once, read or not.
    std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>> read(kCategoryEngineCount);
    try {
        // A count of 5 asks for 20 readable bytes before the loop starts. The product is formed in
        // 64 bits, since a count of 536,870,912 or more would overflow 32. A zero or negative
        // count reads no entries and leads to three fresh engines.
        const std::int32_t count = ioStream.ReadInt32();
        if (count > 0)
            ioStream.CheckReadable(std::int64_t{count} * 4);
        for (std::int32_t i = 0; i < count; ++i) {
            std::unique_ptr<zo_CAnalysisEngine> engine;
            // Entries past the third are read as well, because the stream has to move beyond them.
            zo_CAnalysisEngineArchiver::Instance().ReadEngine(ioStream, mDocumentKey, engine);
            // The cast gives null for an engine of another class, and also for no engine at all;
            // such an entry leaves its slot empty and is destroyed at the end of the pass.
            auto* nominal = dynamic_cast<zo_CNominalAnalysisEngine*>(engine.get());
            if (nominal && static_cast<std::size_t>(i) < kCategoryEngineCount) {
                engine.release();
                read[static_cast<std::size_t>(i)].reset(nominal);
            }
        }
    } catch (...) {
        // Engines read before the failure are kept and the empty slots filled, so the layout is
        // complete again when the exception leaves.
        PrivAdoptEngines(read);
        throw;
    }
    PrivAdoptEngines(read);
}

void zo_CGraphLayout::PrivAdoptEngines(std::vector<std::unique_ptr<zo_CNominalAnalysisEngine>>& ioRead) {
    PrivDeleteCategoryEngines();
    // Positions are preserved: a list of null, A, null becomes fresh, A, fresh. Ownership passes
    // from the list to the vector.
    for (auto& engine : ioRead)
        mCategoryEngines.push_back(engine ? engine.release() : new zo_CNominalAnalysisEngine(mDocumentKey));
    // Unlike ReceiveNotification, this does not ask for a root source first: the graphs must let
    // go of the deleted engines in either case.
    mGraph->ConnectToCaseSource();
    if (mResidualGraph)
        mResidualGraph->ConnectToCaseSource();
}
