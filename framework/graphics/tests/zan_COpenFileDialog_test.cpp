// Tests of the open-file dialog, driven without blocking.
#include "framework/graphics/zan_COpenFileDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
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
    static const char raw[] = "Text Files (*.txt)\0*.txt\0Html Files (*.htm;*.html)\0*.htm;*.html\0"
                              "All Files (*.*)\0*.*\0\0";
    const std::string expected(raw, sizeof raw - 1);
    EXPECT_EQ(dialog.PrivBuildFilter(), expected);
    EXPECT_EQ(dialog.GetDefaultExtension(), zan_CString("txt"));

    zan_COpenFileDialog single(zan_CString("Open"), Group("Text Files", "*.txt;*.htm;*.html"));
    EXPECT_EQ(single.GetDefaultExtension(), zan_CString("txt"));
    zan_COpenFileDialog unnamed(zan_CString("Open"), Group("", "*.csv"));
    EXPECT_EQ(unnamed.PrivBuildFilter(), std::string("\0*.csv\0\0", 8));
}

TEST(OpenFileDialog, RunGivesTheChosenFileOrLeavesTheSpec) {
    char pattern[] = "/tmp/veltra-open-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);
    const std::string path = (dir / "data.txt").string();
    std::ofstream(path) << "x";

    zan_COpenFileDialog dialog(zan_CString("Import"), Group("Text Files", "*.txt;*.htm;*.html"));
    QStringList filters;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        filters = box->nameFilters();
        title = box->windowTitle();
        box->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(box, "accept", Qt::DirectConnection);
    });
    zan_CFileSpec spec;
    EXPECT_TRUE(dialog.Run(spec));
    zan_CString chosen;
    spec.GetPath(chosen);
    EXPECT_EQ(chosen, zan_CString(path));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Text Files (*.txt *.htm *.html)")});
    EXPECT_EQ(title, QStringLiteral("Import"));

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    zan_CFileSpec untouched("/kept");
    EXPECT_FALSE(dialog.Run(untouched));
    untouched.GetPath(chosen);
    EXPECT_EQ(chosen, zan_CString("/kept"));
    std::filesystem::remove_all(dir);
}

} // namespace
