// Tests of the open-file dialog, driven without blocking.
#include "framework/graphics/zan_COpenFileDialog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

zan_CFileTypeGroup Group(const char* iName, const char* iPatterns) {
    return zan_CFileTypeGroup(zan_CString(iName), zan_CString(iPatterns), zan_CString());
}

TEST(OpenFileDialog, FilterListAndDefaultExtension) {
    zan_COpenFileDialog dialog(zan_CString("Open"), Group("Text Files", "*.txt"));
    dialog.AddGroup(Group("Html Files", "*.htm;*.html"));
    dialog.AddGroup(Group("All Files", "*.*"));
    // Labels and patterns alternate, each ended by a null, and one more null ends the list. The
    // text must stay an array: a string built from a plain pointer would stop at the first null,
    // whereas sizeof counts them all, less the one the compiler appends.
    static const char raw[] = "Text Files (*.txt)\0*.txt\0Html Files (*.htm;*.html)\0*.htm;*.html\0"
                              "All Files (*.*)\0*.*\0\0";
    const std::string expected(raw, sizeof raw - 1);
    EXPECT_EQ(dialog.PrivBuildFilter(), expected);
    // The extension comes from the first pattern of the first group, without its "*."; later
    // groups and, as the next dialog shows, later patterns do not count.
    EXPECT_EQ(dialog.GetDefaultExtension(), zan_CString("txt"));

    zan_COpenFileDialog single(zan_CString("Open"), Group("Text Files", "*.txt;*.htm;*.html"));
    EXPECT_EQ(single.GetDefaultExtension(), zan_CString("txt"));
    zan_COpenFileDialog unnamed(zan_CString("Open"), Group("", "*.csv"));
    // An empty name stays an empty label, with no patterns in brackets added. The length is given
    // because the string starts with a null: 1 + 5 + 2 = 8 characters.
    EXPECT_EQ(unnamed.PrivBuildFilter(), std::string("\0*.csv\0\0", 8));
}

TEST(OpenFileDialog, RunGivesTheChosenFileOrLeavesTheSpec) {
    // mkdtemp writes the final name over the X's, so this must be a writable array, and the path
    // may be built from it only after the call.
    char pattern[] = "/tmp/veltra-open-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);
    const std::string path = (dir / "data.txt").string();
    std::ofstream(path) << "x";

    zan_COpenFileDialog dialog(zan_CString("Import"), Group("Text Files", "*.txt;*.htm;*.html"));
    QStringList filters;
    QString title;
    // Run blocks in a modal event loop, so the steps that operate the dialog are queued first and
    // run once that loop is turning.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        filters = box->nameFilters();
        title = box->windowTitle();
        box->selectFile(QString::fromStdString(path));
        // accept is protected in QFileDialog, so it is called by name through the meta-object; the
        // direct connection runs it at once.
        QMetaObject::invokeMethod(box, "accept", Qt::DirectConnection);
    });
    zan_CFileSpec spec;
    EXPECT_TRUE(dialog.Run(spec));
    zan_CString chosen;
    spec.GetPath(chosen);
    EXPECT_EQ(chosen, zan_CString(path));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Text Files (*.txt *.htm *.html)")});
    EXPECT_EQ(title, QStringLiteral("Import"));

    // Closing the window counts as cancelling: Run returns false and the spec keeps its path.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    zan_CFileSpec untouched("/kept");
    EXPECT_FALSE(dialog.Run(untouched));
    untouched.GetPath(chosen);
    EXPECT_EQ(chosen, zan_CString("/kept"));
    std::filesystem::remove_all(dir);
}

TEST(OpenFileDialog, EachGroupShowsItsLabelAndPatternsOnceAndMatchesWithoutRegardToCase) {
    char pattern[] = "/tmp/veltra-open-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);
    for (const char* name : {"lower.txt", "UPPER.TXT", "Mixed.Csv", "other.dat"})
        std::ofstream(dir / name) << "x";

    zan_COpenFileDialog dialog(zan_CString("Import"), Group("Text Files", "*.txt;*.csv;*.TXT;*.CSV"));
    // The label already carries brackets; they are replaced by the group's real pattern, giving
    // "All Files (*)" and not two bracketed parts.
    dialog.AddGroup(Group("All Files (*.*)", "*"));
    QStringList filters;
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        filters = box->nameFilters();
        box->setDirectory(QString::fromStdString(dir.string()));
        auto* list = box->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(list, nullptr);
        // The folder is listed by a thread of the dialog's model.
        QElapsedTimer clock;
        clock.start();
        // Events are pumped here so that the listing can arrive. Three rows are awaited, not four,
        // as other.dat is filtered out; after ten seconds the loop gives up and the comparison
        // below reports what is missing.
        while (list->model()->rowCount(list->rootIndex()) < 3 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
        box->reject();
    });
    zan_CFileSpec spec;
    EXPECT_FALSE(dialog.Run(spec));
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("Text Files (*.txt *.csv)"), QStringLiteral("All Files (*)")}));
    // QString sorts by character code, capitals before small letters, hence Mixed, UPPER, lower.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Mixed.Csv"), QStringLiteral("UPPER.TXT"),
                                  QStringLiteral("lower.txt")}));
    std::filesystem::remove_all(dir);
}

} // namespace
