// A reference set of formulas drawn into images matches the images stored beside this file, within a
// tolerance for anti-aliasing. VELTRA_WRITE_REFERENCE=1 writes the images afresh (to be reviewed by eye).
#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_SDefaultTextStyles.h"
#include "platform/zan_win_CImageSurface.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/// The folder of the stored images. The compiler may name this file relative to the build tree, and the
/// tests run from anywhere in it: the path is looked for from the working directory upward.
std::string ReferenceDirectory() {
    std::string file = __FILE__;
    const std::string folder = file.substr(0, file.find_last_of('/')) + "/reference/";
    if (!folder.empty() && folder.front() == '/')
        return folder;
    std::string inTree = folder;
    while (inTree.rfind("../", 0) == 0)
        inTree.erase(0, 3);
    for (QDir dir = QDir::current();; ) {
        if (QFileInfo::exists(dir.filePath(QString::fromStdString(inTree))))
            return dir.filePath(QString::fromStdString(inTree)).toStdString();
        if (!dir.cdUp())
            return folder;
    }
}

struct SReference {
    const char* name;
    const char* text;
};

constexpr SReference kReferences[] = {
    {"sum", "plus[string[(**)\"a\"],minus[times[num[2,\"2\"],string[(**)\"b\"]]],num[3.5,\"3.5\"]]"},
    {"fraction", "over[plus[string[(**)\"x\"],num[1,\"1\"]],sqrt[string[(**)\"y\"],num[3,\"3\"]]]"},
    {"power", "times[power[sin[string[(**)\"x\"]],num[2,\"2\"]],power[string[(**)\"e\"],over[string[(**)\"t\"],"
              "num[2,\"2\"]]]]"},
    {"brackets", "id[over[over[string[(**)\"a\"],string[(**)\"b\"]],over[string[(**)\"c\"],string[(**)\"d\"]]]]"},
    {"sum_limits", "sum[power[string[(**)\"x\"],string[(**)\"i\"]],equal[string[(**)\"i\"],num[1,\"1\"]],"
                   "string[(**)\"n\"]]"},
    {"matrix", "matrix[2,2,num[1,\"1\"],num[0,\"0\"],string[(**)\"k\"],num[10,\"10\"]]"},
    {"conditional", "if[greaterthan[string[(**)\"x\"],num[0,\"0\"]],string[(**)q\"pos\"],string[(**)q\"neg\"]]"},
    // No function library is registered in this program, so "mean" draws as an unknown name.
    {"function", "customfxn\"mean\"[id[comma[string[(**)\"x\"],greaterthan[string[(**)\"y\"],num[0,\"0\"]]]]]"},
};

constexpr int kWidth = 220;
constexpr int kHeight = 130;

QImage Draw(const char* iText) {
    zo_CFormula formula;
    formula.SetText(zan_CString(iText));
    zan_win_CImageSurface surface(kWidth, kHeight);
    zan_CBitmapCanvas canvas(nullptr, surface);
    zan_CGraphicsContext context(canvas);
    zo_DrawFormula(context, formula, zan_SRect(0, 0, kWidth, kHeight));
    return surface.GetImage().copy();
}

TEST(FormulaReferenceImages, DrawingsMatchTheStoredImages) {
    ME_VeltraInterface::Install();
    const double plain = zan_GetDefaultTextStyles().GetPlainStyle().mSize;
    zan_GetDefaultTextStyles().GetPlainStyle().SetSize(12.0); // the large set: 18, 14, 12, 10, 9
    const bool write = std::getenv("VELTRA_WRITE_REFERENCE") != nullptr;
    for (const SReference& reference : kReferences) {
        SCOPED_TRACE(reference.name);
        const QImage drawn = Draw(reference.text).convertToFormat(QImage::Format_Grayscale8);
        const QString path = QString::fromStdString(ReferenceDirectory() + reference.name + ".png");
        if (write) {
            ASSERT_TRUE(drawn.save(path));
            continue;
        }
        QImage stored;
        ASSERT_TRUE(stored.load(path)) << path.toStdString();
        stored = stored.convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(stored.size(), drawn.size());
        int differing = 0;
        int ink = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int a = qGray(stored.pixel(x, y));
                const int b = qGray(drawn.pixel(x, y));
                differing += std::abs(a - b) > 96;
                ink += a < 128;
            }
        }
        EXPECT_GT(ink, 20) << "the stored image shows the formula";
        EXPECT_LE(differing, kWidth * kHeight / 200) << "more than half a percent of the pixels differ";
    }
    zan_GetDefaultTextStyles().GetPlainStyle().SetSize(plain);
}

} // namespace
