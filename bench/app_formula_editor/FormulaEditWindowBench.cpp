// FormulaEditWindowBench.cpp: the formula editor window opened on a formula of a collection with 1,000
// attributes (window, frame, key pad and insert list built and shown, then closed) against filling a bare
// QTreeWidget with the same names under the same group items.
#include "app/formula_editor/zo_CFormulaEditWindow.h"

#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "bench/BenchApplication.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Compares opening and closing the formula editor on a collection of 1,000 attributes with filling
// and showing a bare QTreeWidget that lists similar names. The registrations run once, ahead of
// the first measurement, and collection, namespace and formula are built before the loop. An
// iteration then times the window and the tree one after the other, adds each to its own sum, and
// the quotient of the sums is reported as the counter.
void EnsureApplication() {
    // A static initializer runs a single time, so repeated calls of the benchmark do not register
    // anything again. The application is created before the rest.
    static const bool sRegistered = [] {
        veltrabench::Application();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        return true;
    }();
    (void)sRegistered;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point iStart) {
    return std::chrono::duration<double>(Clock::now() - iStart).count();
}

void BM_EditorOpenedOn1000Attributes(benchmark::State& ioState) {
    EnsureApplication();
    constexpr int kCount = 1000;
    zo_CCollection collection(0);
    for (int i = 0; i < kCount; ++i) {
        zo_CAttributeReference reference;
        collection.AddAttribute(reference, zan_CString(("a" + std::to_string(i)).c_str()), 0);
    }
    // Collection, namespace and formula are declared in this order so that they are destroyed in
    // reverse: the formula goes first, while what it refers to still exists.
    zo_CCaseDataNamespace space(0, &collection);
    zo_CFormula formula;
    formula.SetNamespace(&space, false);
    // Both names are among the attributes a0 to a999 added above.
    formula.SetFromKeystrokes(zan_CString("a1+a2"));

    double windowSeconds = 0;
    double baseSeconds = 0;
    for (auto _ : ioState) {
        Clock::time_point start = Clock::now();
        {
            // The block ends the window's life before the clock is read, so tearing it down counts
            // as well.
            zo_CFormulaEditWindow window(nullptr, zan_CString("Formula"));
            window.SetEditedFormula(&formula);
            window.Open();
            // Showing a window only queues part of its work; handling the pending events here
            // brings that work into the measured time.
            QApplication::processEvents();
            window.Cancel();
        }
        windowSeconds += Seconds(start);

        start = Clock::now();
        {
            QTreeWidget tree;
            tree.setHeaderHidden(true);
            auto* functions = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Functions")));
            // Entries not in use are skipped, so the group holds only functions marked as in use.
            for (const auto& entry : zo_CFunctionRegistry::Instance().GetEntries())
                if (entry.mInUse)
                    new QTreeWidgetItem(functions, QStringList(QString::fromStdString(entry.mName)));
            auto* attributes = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Attributes")));
            for (int i = 0; i < kCount; ++i)
                new QTreeWidgetItem(attributes, QStringList(QStringLiteral("a") + QString::number(i)));
            auto* special = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Special")));
            for (const char* value : {"caseIndex", "false", "pi", "true"})
                new QTreeWidgetItem(special, QStringList(QString::fromLatin1(value)));
            // Sorted once after filling, by text and not by number, so a10 comes before a2.
            tree.sortItems(0, Qt::AscendingOrder);
            tree.resize(141, 252);
            tree.show();
            QApplication::processEvents();
        }
        baseSeconds += Seconds(start);
    }
    // The time the library itself reports covers window and tree together. If the windows took 3 s
    // in total and the trees 1.5 s, the ratio is 2.
    ioState.counters["ratio"] = windowSeconds / baseSeconds;
}
BENCHMARK(BM_EditorOpenedOn1000Attributes)->Unit(benchmark::kMillisecond);

} // namespace
