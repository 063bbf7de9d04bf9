// Tests of the device context: pixel rules, raster operations, patterns, clipping, blits and text.
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UFonts.h"
#include "platform/zan_win_UGdi.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace zan_win_UGdi;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Pixels of one row as a string: '#' black, '.' white, '?' anything else.
std::string Row(zan_win_CImageSurface& iSurface, int iY, int iFrom, int iTo)
{
    iSurface.EndDrawing();
    std::string row;
    for (int x = iFrom; x < iTo; ++x) {
        const QRgb pixel = iSurface.GetImage().pixel(x, iY);
        row += pixel == kBlack ? '#' : pixel == kWhite ? '.' : '?';
    }
    return row;
}

TEST(zan_win_CDeviceContext, Experiment)
{
    zan_win_CImageSurface surface(20, 20);
    zan_win_CDeviceContext dc(surface);
    dc.MoveTo(2, 2);
    dc.LineTo(6, 2);
    zan_win_CPen nullPen(kPenNull, 0, 0);
    dc.SelectPen(&nullPen);
    zan_win_CBrush black;
    black.CreateSolidBrush(0);
    dc.SelectBrush(&black);
    dc.Ellipse(2, 4, 8, 10);
    for (int y = 0; y < 12; ++y) {
        std::printf("%s\n", Row(surface, y, 0, 12).c_str());
    }
}

} // namespace
