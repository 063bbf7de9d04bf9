// veltra_robot_doc: the robot's documents.
//   veltra_robot_doc make <csv> <out>   a document with a collection of the data and a frame of each kind
//   veltra_robot_doc check <in> <out>   opens a saved document and saves it again
//   veltra_robot_doc describe <in> <out> opens a saved document and writes what it holds as text: each
//                                       component's kind and name, each collection's attributes, and the
//                                       cases of the collections that are no one's sample or measures
// Runs the program on the offscreen platform unless QT_QPA_PLATFORM names another; a modal dialog that a
// command opens is accepted.
#include "app/collections/zo_CCollectionComponent.h"
#include "app/collections/zo_CCollectionContent.h"
#include "app/collections/zo_CCollectionFrame.h"
#include "app/collections/zo_CCollectionOrigin.h"
#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/graphs/page/zo_CGraphFrame.h"
#include "app/graphs/model/zo_CGraph.h"
#include "app/graphs/model/zo_CGraphContent.h"
#include "app/graphs/model/zo_CGraphLayout.h"
#include "app/graphs/model/plots/zo_CScatterPlot.h"
#include "app/shell/documents/CLoomfieldDoc.h"
#include "app/summary_tables/zo_CMTModel.h"
#include "app/summary_tables/zo_CMeasuresTableComponent.h"
#include "app/summary_tables/zo_CMeasuresTableContent.h"
#include "app/summary_tables/zo_CMeasuresTableFrame.h"
#include "app/shell/documents/CLoomfieldView.h"
#include "app/shell/container/cdc_COverlapFrameContainer.h"
#include "app/shell/windows/zo_mfc_CChildFrame.h"
#include "app/shell/windows/zo_mfc_CLoomfieldApp.h"
#include "app/shell/zo_SImportSteps.h"
#include "app/shell/windows/zo_mfc_CMainFrame.h"
#include "app/origins/zo_RegisterProgram.h"
#include "framework/core/zan_UInterchangeFormats.h"
#include "framework/graphics/zan_CFileSpec.h"
#include "framework/core/zan_CString.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QMimeData>
#include <QDialog>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Drives the program without a user to build, save again or describe a document. main sets up Qt
// and the program's hooks, starts the application object and hands it to one of three jobs, whose
// result becomes the exit code. The building job runs menu commands one after the other; what a
// command made is found by looking through the frames of the active child window, which the
// helpers fetch anew at each call. Commands act on shared state, the active window and its current
// frame, so their order matters. File prompts are answered by callbacks and modal dialogs by a
// timer.
int PrivFrameCount(zo_mfc_CLoomfieldApp& iApp) {
    zo_mfc_CChildFrame* child = iApp.GetMainFrame()->GetActiveChildFrame();
    return child != nullptr ? static_cast<int>(child->GetView()->GetFrames().GetFrames().size()) : -1;
}

// Gives the frames of one type in the container's order. The pointers are borrowed from the
// container and hold only while the frames exist. No active child window gives an empty list, the
// same as no match.
template <class Frame> std::vector<Frame*> PrivFrames(zo_mfc_CLoomfieldApp& iApp) {
    std::vector<Frame*> found;
    zo_mfc_CChildFrame* child = iApp.GetMainFrame()->GetActiveChildFrame();
    if (child == nullptr)
        return found;
    for (const auto& frame : child->GetView()->GetFrames().GetFrames())
        if (auto* kind = dynamic_cast<Frame*>(frame.get()))
            found.push_back(kind);
    return found;
}

// Runs a menu command and prints how the number of frames changed; "frames 3 -> 4" means one was
// added. A command that is not done does not stop the run, so callers that need its result must
// look for it themselves.
void PrivCommand(zo_mfc_CLoomfieldApp& iApp, std::uint32_t iId, const char* iWhat) {
    const int before = PrivFrameCount(iApp);
    iApp.GetMainFrame()->UpdateMenus();
    const bool done = iApp.GetMainFrame()->DoCommand(iId);
    // Lets queued events run first, so that the count below and the next command see their
    // effects.
    QCoreApplication::processEvents();
    std::fflush(stdout);
    // A count of -1 means that no child window is active, as distinct from 0 for a window without
    // frames.
    std::printf("%-22s %s, frames %d -> %d\n", iWhat, done ? "done" : "not done", before,
                PrivFrameCount(iApp));
}

/// Places attributes of the collection (by index) on a new graph and asks for a plot kind by name.
zo_CGraphLayout* PrivGraph(zo_mfc_CLoomfieldApp& iApp, zo_CCollectionFrame& iData, std::int32_t iH,
                           std::int32_t iV, const char* iKind) {
    PrivCommand(iApp, 38954, "graph");
    // Read after the command, so that the new graph is in the list. The last graph is taken as the
    // new one, which counts on the container keeping new frames at the end.
    const auto graphs = PrivFrames<zo_CGraphFrame>(iApp);
    if (graphs.empty() || graphs.back()->GetContent() == nullptr)
        return nullptr;
    // The graph reads the collection's cases, as a drop of an attribute makes it.
    if (iH >= 0 || iV >= 0)
        graphs.back()->GetContent()->SetSourceRef(iData.GetComponentReference());
    zo_CGraph& graph = *graphs.back()->GetContent()->GetLayout().GetGraph();
    zo_CAttributeList* list = iData.GetCollection()->GetAttributeList();
    // Indexes count from 0 and a negative one leaves that axis empty: 1 and -1 put the second
    // attribute on axis 0 and nothing on axis 1. The index is not checked against the list here,
    // and PrivMake goes up to 5, so the data needs at least six attributes.
    if (iH >= 0)
        graph.PlaceAttribute(zo_CAttributeReference(list, list->GetAt(iH)), 0, -1);
    if (iV >= 0)
        graph.PlaceAttribute(zo_CAttributeReference(list, list->GetAt(iV)), 1, -1);
    // With no name given, the graph keeps the plot kind it has after the attributes were placed.
    if (iKind != nullptr)
        graph.SetPlotKindByName(zan_CString(iKind));
    QCoreApplication::processEvents();
    // The layout still belongs to the graph's content; the caller must not delete it.
    return &graphs.back()->GetContent()->GetLayout();
}

/// Puts attributes of the collection on the last summary table: numbers down, categories across, with the
/// basic statistics' formulas.
void PrivSummary(zo_mfc_CLoomfieldApp& iApp, zo_CCollectionFrame& iData) {
    const auto tables = PrivFrames<zo_CMeasuresTableFrame>(iApp);
    zo_CMeasuresTableComponent* table = tables.empty() ? nullptr : tables.back()->GetMeasuresComponent();
    if (table == nullptr || table->GetMeasuresContent() == nullptr) {
        std::printf("summary table formulas: no table\n");
        return;
    }
    zo_CAttributeList* list = iData.GetCollection()->GetAttributeList();
    // The source is set before the attributes are added, in the same order as for a graph, since
    // they come from this collection's list.
    table->GetMeasuresContent()->SetSourceRef(iData.GetComponentReference());
    zo_CMTModel& model = *table->GetModel();
    // The second attribute is expected to hold numbers and the fifth categories, the same use
    // PrivMake makes of them in its histogram and its bar chart.
    model.AddAttribute(zo_CAttributeReference(list, list->GetAt(1)), 0, -1);
    model.AddAttribute(zo_CAttributeReference(list, list->GetAt(4)), 1, -1);
    model.AddBasicStatistics();
    QCoreApplication::processEvents();
    // Asks the model itself whether the formulas are there, after the pending events have run.
    std::printf("summary table formulas: %s\n", model.HasBasicStatistics() ? "done" : "not done");
}

// Makes a frame the current one for the commands that follow; null leaves none current. Does
// nothing without an active child window.
void PrivSelect(zo_mfc_CLoomfieldApp& iApp, zan_CComponentFrame* iFrame) {
    if (zo_mfc_CChildFrame* child = iApp.GetMainFrame()->GetActiveChildFrame())
        child->GetView()->GetFrames().SetCurrentFrame(iFrame);
}

// Saves through Save As, with the file name prompt answered by iPath. The callback stays set in
// the application after the return, so it holds its own copy of the path.
bool PrivSave(zo_mfc_CLoomfieldApp& iApp, const std::string& iPath) {
    iApp.mPromptFileName = [iPath](bool, const std::string&) { return iPath; };
    const bool saved = iApp.OnFileSaveAs();
    std::printf("saved %s: %s\n", iPath.c_str(), saved ? "yes" : "no");
    return saved;
}

// Imports the data first, since every graph and table but the empty graph draws on it. Only a
// failed import or a failed save gives 1; other steps that fail show up just in the printed lines.
int PrivMake(zo_mfc_CLoomfieldApp& ioApp, const std::string& iCsv, const std::string& iOut) {
    // Answers the import's file prompt with the CSV path. The path is captured by value because
    // the callback outlives this call.
    zo_GetImportSteps().mAskForFile = [iCsv](zan_HWND, zan_CFileSpec& oFile) {
        oFile = zan_CFileSpec(iCsv.c_str());
        return true;
    };
    PrivCommand(ioApp, 38913, "import");
    const auto collections = PrivFrames<zo_CCollectionFrame>(ioApp);
    if (collections.empty() || collections.front()->GetCollection() == nullptr) {
        std::fprintf(stderr, "the data did not import\n");
        return 1;
    }
    zo_CCollectionFrame& data = *collections.front();
    PrivCommand(ioApp, 38953, "case table");
    PrivGraph(ioApp, data, 1, -1, "Dot Plot");
    PrivGraph(ioApp, data, 1, -1, "Histogram");
    PrivGraph(ioApp, data, 1, -1, "Box Plot");
    // The residual plot is added to the scatter plot's own layout, so this step is skipped when no
    // graph came.
    if (zo_CGraphLayout* scatter = PrivGraph(ioApp, data, 3, 1, "Scatter Plot"))
        scatter->MakeResidualPlot(41231, zo_CScatterPlot::kLeastSquaresLine, -1);
    PrivGraph(ioApp, data, 0, -1, nullptr);
    PrivGraph(ioApp, data, 4, -1, "Bar Chart");
    // Fifth attribute against the second, with the plot kind left to the graph.
    PrivGraph(ioApp, data, 4, 1, nullptr);
    PrivGraph(ioApp, data, 1, -1, "Normal Quantile Plot");
    PrivGraph(ioApp, data, 3, 5, "Line Scatter Plot");
    // No attributes and no source: an empty graph.
    PrivGraph(ioApp, data, -1, -1, nullptr);
    PrivCommand(ioApp, 38955, "summary table");
    PrivSummary(ioApp, *collections.front());
    PrivCommand(ioApp, 38956, "slider");
    PrivCommand(ioApp, 38957, "text");
    // The steps since the import may have made another frame current; the sample is to be taken
    // from the imported collection.
    PrivSelect(ioApp, collections.front());
    PrivCommand(ioApp, 38992, "sample");
    // Selected again so that the scramble also starts from the imported collection and not from a
    // frame the sample command may have left current.
    PrivSelect(ioApp, collections.front());
    PrivCommand(ioApp, 38993, "scramble");
    PrivCommand(ioApp, 38995, "estimate");
    PrivCommand(ioApp, 38996, "test");
    PrivCommand(ioApp, 38994, "collect measures");
    // A picture pasted from the clipboard, with nothing selected that would take the paste.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer must be open for writing before the image is saved into it; the PNG bytes end up
    // in png.
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The clipboard takes ownership of the data with setMimeData, so it is made with new and not
    // deleted here.
    auto* clip = new QMimeData;
    clip->setData(QString::fromStdString(zan_FourCCToClipFormat(zan_kBitmapFormat)), png);
    QApplication::clipboard()->setMimeData(clip);
    PrivSelect(ioApp, nullptr);
    PrivCommand(ioApp, 57637, "picture");
    PrivCommand(ioApp, 38952, "collection");
    return PrivSave(ioApp, iOut) ? 0 : 1;
}

int PrivCheck(zo_mfc_CLoomfieldApp& ioApp, const std::string& iOut) {
    zo_mfc_CChildFrame* child = ioApp.GetMainFrame()->GetActiveChildFrame();
    // The document was opened by InitInstance from the command line. A path name tells it from a
    // new, untitled document, which must not be saved as if it were the one asked for.
    if (child == nullptr || !child->GetDocument().HasPathName()) {
        std::fprintf(stderr, "the document did not open\n");
        return 1;
    }
    QCoreApplication::processEvents();
    return PrivSave(ioApp, iOut) ? 0 : 1;
}

/// What the document holds, without what undo does not take back (places, sizes, selections, scrolling)
/// and without what is drawn anew at random (samples, scrambles, measures).
int PrivDescribe(zo_mfc_CLoomfieldApp& ioApp, const std::string& iOut) {
    zo_mfc_CChildFrame* child = ioApp.GetMainFrame()->GetActiveChildFrame();
    if (child == nullptr || !child->GetDocument().HasPathName()) {
        std::fprintf(stderr, "the document did not open\n");
        return 1;
    }
    QCoreApplication::processEvents();
    // The text is gathered in memory and the file opened only at the end, so a document that did
    // not open leaves an existing output file as it was.
    std::ostringstream text;
    CLoomfieldDoc& document = child->GetDocument();
    for (zan_CComponent* component = document.FirstComponent(); component != nullptr;
         component = document.NextComponent(*component)) {
        zan_CString kind;
        component->GetKindName(kind);
        text << kind.ToStdString();
        // Components other than collections give a line with their kind alone.
        auto* collection = dynamic_cast<zo_CCollectionComponent*>(component);
        if (collection == nullptr || collection->GetCollectionContent() == nullptr) {
            text << "\n";
            continue;
        }
        zo_CCollectionContent& content = *collection->GetCollectionContent();
        zo_CCollection& cases = content.GetCollection();
        zan_CString name;
        cases.GetName(name);
        text << " \"" << name.ToStdString() << "\":";
        zo_CAttributeList* list = cases.GetAttributeList();
        for (std::int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
            zan_CString attribute;
            list->GetAt(i)->GetName(attribute);
            text << " " << attribute.ToStdString();
        }
        text << "\n";
        // A derived collection ends after its attribute names, as its cases are drawn at random
        // and would differ between two runs.
        if (content.GetOrigin().IsDerived())
            continue;
        text << "  " << cases.GetCaseCount() << " cases\n";
        for (std::int32_t c = 0; c < cases.GetCaseCount(); ++c) {
            text << " ";
            for (std::int32_t i = 0; list != nullptr && i < list->GetCount(); ++i) {
                const zo_CAttributeReference attribute(list, list->GetAt(i));
                zo_CAttributeValue value;
                cases.GetCaseValue(c, attribute, value);
                zan_CString shown;
                value.GetText(shown);
                // Each cell gives the shown text and then the number. The stream writes numbers to
                // six significant digits: 0.1234567 becomes 0.123457.
                text << " [" << shown.ToStdString() << " " << cases.GetCaseDouble(c, attribute) << "]";
            }
            text << "\n";
        }
    }
    std::ofstream out(iOut, std::ios::binary);
    out << text.str();
    return out.good() ? 0 : 1;
}

} // namespace

// Exits with 2 for wrong arguments, 1 when the start or the job fails and 0 when the output was
// written.
int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "make") != 0 && std::strcmp(argv[1], "check") != 0 &&
                      std::strcmp(argv[1], "describe") != 0)) {
        std::fprintf(stderr,
                     "usage: veltra_robot_doc make <csv> <out> | check <in> <out> | describe <in> <out>\n");
        return 2;
    }
    // Must come before QApplication, which picks its platform when it is built. The last argument
    // 0 keeps a value that is already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication takes over the locale of the environment on Unix, so this has to follow it;
    // otherwise C number functions could expect a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    zo_RegisterProgram();
    std::vector<std::string> messages;
    QTimer dialogs;
    // A modal dialog runs its own event loop inside the command that opened it, and the timer
    // still fires there. Without it the command would wait forever for a user; dialogs on top of
    // each other are accepted one at a time.
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    dialogs.start(100);
    // Stays 1 unless a job runs and succeeds, so a failed InitInstance needs no case of its own.
    int result = 1;
    {
        // The inner block ends the application object while Qt and the dialog timer still exist,
        // so a dialog opened on the way out would still have them.
        zo_mfc_CLoomfieldApp app;
        // The hooks are set before InitInstance, so that errors while a document opens already
        // reach stderr.
        app.mReportError = [](const std::string& iText) {
            std::fprintf(stderr, "error: %s\n", iText.c_str());
        };
        app.mShowInfo = [](const std::string& iText) { std::printf("info: %s\n", iText.c_str()); };
        // Unsaved changes are dropped without a question; the jobs save what they need themselves.
        app.mAskSaveChanges = [](const std::string&) { return zo_mfc_CLoomfieldApp::ESaveAnswer::kDiscard; };
        // A document to check opens from the command line, as the program opens it, so that it is the
        // process's first document as it was in the program.
        const bool make = std::strcmp(argv[1], "make") == 0;
        std::vector<std::string> arguments;
        if (!make)
            arguments.emplace_back(argv[2]);
        if (app.InitInstance(arguments, false)) {
            // Only make may start from a new document. For the other two a missing window means
            // that the file did not open, and they report it.
            if (app.GetMainFrame()->GetActiveChildFrame() == nullptr && make)
                app.OnFileNew();
            if (make)
                result = PrivMake(app, argv[2], argv[3]);
            else if (std::strcmp(argv[1], "describe") == 0)
                result = PrivDescribe(app, argv[3]);
            else
                result = PrivCheck(app, argv[3]);
        }
    }
    return result;
}
