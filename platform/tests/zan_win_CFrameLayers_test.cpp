// Tests of frame layers: the kept frames of a few colours written at once, over a whole box or near a line.
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CFrameBits.h"
#include "platform/zan_win_CFrameLayers.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UGdi.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zan_win_UGdi;

// Leaves an area 147 pixels wide, which is nine groups of 16 and 3 pixels over.
constexpr int kWidth = 150;
constexpr int kHeight = 90;
constexpr QRgb kGround = 0xFF336699u;

/// Three layers of frames in their own colours over an area that ends at the image's edges inside a
/// 16-pixel group, marked for the viewport origin (3, 2).
struct SLayers {
    zan_win_CPen pens[3] = {
        {kPenSolid, 1, 0x000000D0}, {kPenSolid, 1, 0x0000A000}, {kPenSolid, 1, 0x00B00000}};
    zan_win_CBrush nullBrush;
    zan_win_CPen black{kPenSolid, 1, 0};
    // Logical coordinates: with the origin at (3, 2) the right edge lands on 147 + 3 = 150 and the
    // bottom on 88 + 2 = 90, the size of the image.
    zan_win_SIntRect area{0, 0, kWidth - 3, kHeight - 2};
    zan_win_CFrameBits bits[3];

    SLayers() {
        nullBrush.CreateNullBrush();
        // A fixed seed gives the same frames on every run, so a failure can be repeated. The low 8
        // bits are shifted away because in a generator modulo a power of two they repeat after a
        // short period.
        std::uint32_t state = 17;
        const auto next = [&state](int iRange) {
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(iRange));
        };
        zan_win_CImageSurface first(kWidth, kHeight);
        zan_win_CDeviceContext dc(first);
        Prepare(dc, 0);
        for (zan_win_CFrameBits& layer : bits) {
            std::vector<zan_win_SIntRect> rects;
            for (int i = 0; i < 150; ++i) {
                // Left runs from -15 to 154 and top from -12 to 87, so some frames are cut by the
                // area's edges and some lie wholly to its right. Width and height are at least 1.
                // The braces below evaluate left to right, which keeps the sequence the same with
                // every compiler.
                const int left = next(170) - 15;
                const int top = next(100) - 12;
                rects.push_back({left, top, left + next(70) + 1, top + next(60) + 1});
            }
            // EXPECT and not ASSERT, since ASSERT returns from the function and cannot be used in
            // a constructor.
            EXPECT_TRUE(dc.StartFrameBits(area, layer));
            layer.Mark(rects.data(), static_cast<std::int32_t>(rects.size()));
            layer.Seal();
        }
    }
    // The origin is set before the clip boxes because these are given relative to it. Clips only
    // intersect, so a second call on the same context can narrow the visible box but never widen
    // it.
    void Prepare(zan_win_CDeviceContext& ioDc, int iPen, int iClip = 0) {
        (void)ioDc.SetViewportOrg(3, 2);
        ioDc.IntersectClipRect(area.left, area.top, area.right, area.bottom);
        // The narrower clip stays inside the area on all sides: 5 pixels at the left, 147 - 141 =
        // 6 at the right, 3 at the top and 88 - 77 = 11 at the bottom.
        if (iClip == 1)
            ioDc.IntersectClipRect(5, 3, 141, 77);
        ioDc.SelectPen(&pens[iPen]);
        ioDc.SelectBrush(&nullBrush);
    }
    /// Each layer's bits from the first on filled in turn, with its own pen.
    void FillInTurn(zan_win_CDeviceContext& ioDc, int iFirst) {
        // The order matters where frames cross: the later layer's colour stays on top. A failed
        // ASSERT here leaves only this method, and the calling test goes on.
        for (int k = iFirst; k < 3; ++k) {
            ioDc.SelectPen(&pens[k]);
            ASSERT_TRUE(ioDc.FillFrameBits(bits[k]));
        }
        ioDc.SelectPen(&pens[0]);
    }
    // Puts pens[0] back afterwards, so that the layer calls that follow find the pen Prepare
    // selected.
    void Line(zan_win_CDeviceContext& ioDc, const zan_win_SIntPoint& iFrom, const zan_win_SIntPoint& iTo) {
        ioDc.SelectPen(&black);
        ioDc.MoveTo(iFrom.x, iFrom.y);
        ioDc.LineTo(iTo.x, iTo.y);
        ioDc.SelectPen(&pens[0]);
    }
};

} // namespace

TEST(zan_win_CFrameLayers, GiveThePixelsOfEachLayersBitsFilledInTurnInEveryWayOfWriting) {
    // Over an image already drawn in, under any clip inside the area and with every way of writing this
    // processor runs: all layers, or those from the second on, as their bits filled one after the other;
    // and after a line drawn over them, the layers from the second on near the line as all of them.
    SLayers s;
    zan_win_CFrameLayers layers;
    const zan_win_CFrameBits* all[] = {&s.bits[0], &s.bits[1], &s.bits[2]};
    // Colours are handed over in the order of the bits. The contexts below have pens[0] selected,
    // yet each layer has to come out in its own colour.
    const std::uint32_t colors[] = {s.pens[0].GetColor(), s.pens[1].GetColor(), s.pens[2].GetColor()};
    ASSERT_TRUE(layers.Build(all, colors));
    EXPECT_EQ(layers.GetCount(), 3u);
    // Shallow, steep and rising lines, a vertical, a horizontal that ends in the area's last
    // column (146), and one with both ends far outside the image.
    const struct {
        zan_win_SIntPoint from;
        zan_win_SIntPoint to;
    } segments[] = {{{-20, 40}, {160, 47}}, {{30, -10}, {38, 100}}, {{10, 80}, {140, 5}},
                    {{70, 30}, {70, 60}},   {{0, 20}, {146, 20}},   {{-400, -300}, {500, 400}}};
    // UseFill returns the kind in use before. The choice is shared by the whole process, so it is
    // put back at the end for the tests that follow.
    const zan_win_CFrameBits::EFillKind before =
        zan_win_CFrameBits::UseFill(zan_win_CFrameBits::kFillPortable);
    for (const auto kind : {zan_win_CFrameBits::kFillPortable, zan_win_CFrameBits::kFillAvx2,
                            zan_win_CFrameBits::kFillAvx512}) {
        if (kind > zan_win_CFrameBits::GetWidestFill())
            continue;
        (void)zan_win_CFrameBits::UseFill(kind);
        for (const int clip : {0, 1}) {
            for (const int first : {0, 1}) {
                zan_win_CImageSurface atOnce(kWidth, kHeight);
                zan_win_CImageSurface inTurn(kWidth, kHeight);
                atOnce.GetImage().fill(kGround);
                inTurn.GetImage().fill(kGround);
                zan_win_CDeviceContext one(atOnce);
                zan_win_CDeviceContext each(inTurn);
                s.Prepare(one, 0, clip);
                s.Prepare(each, 0, clip);
                ASSERT_TRUE(one.FillFrameLayers(layers, first));
                s.FillInTurn(each, first);
                atOnce.EndDrawing();
                inTurn.EndDrawing();
                EXPECT_EQ(atOnce.GetImage(), inTurn.GetImage())
                    << "kind " << kind << " clip " << clip << " from layer " << first;
            }
            for (const auto& segment : segments) {
                // Both images get all layers and then the line. Filling layers 1 and 2 again
                // changes nothing away from the line, as their colours are already on top there.
                // The images therefore agree only if the call near the line repairs every pixel of
                // those layers that the line covered and touches nothing else.
                zan_win_CImageSurface near(kWidth, kHeight);
                zan_win_CImageSurface whole(kWidth, kHeight);
                near.GetImage().fill(kGround);
                whole.GetImage().fill(kGround);
                zan_win_CDeviceContext one(near);
                zan_win_CDeviceContext each(whole);
                s.Prepare(one, 0, clip);
                s.Prepare(each, 0, clip);
                s.FillInTurn(one, 0);
                s.FillInTurn(each, 0);
                s.Line(one, segment.from, segment.to);
                s.Line(each, segment.from, segment.to);
                ASSERT_TRUE(one.FillFrameLayersNearLine(layers, 1, segment.from, segment.to, 3));
                s.FillInTurn(each, 1);
                near.EndDrawing();
                whole.EndDrawing();
                EXPECT_EQ(near.GetImage(), whole.GetImage())
                    << "kind " << kind << " clip " << clip << " line from " << segment.from.x << ","
                    << segment.from.y;
            }
        }
    }
    (void)zan_win_CFrameBits::UseFill(before);
}

TEST(zan_win_CFrameLayers, AreMadeOnlyFromSealedBitsOfOneAreaAndDrawnOnlyWhereTheirBitsWouldBe) {
    SLayers s;
    zan_win_CFrameLayers layers;
    const std::uint32_t colors[] = {1, 2, 3, 4};
    const zan_win_CFrameBits* four[] = {&s.bits[0], &s.bits[1], &s.bits[2], &s.bits[0]};
    // All four entries are sealed bits of one area, which leaves their number as the reason to
    // refuse.
    EXPECT_FALSE(layers.Build(four, colors)) << "more than three layers";
    zan_win_CFrameBits other;
    {
        zan_win_CImageSurface image(kWidth, kHeight);
        zan_win_CDeviceContext dc(image);
        s.Prepare(dc, 0);
        ASSERT_TRUE(dc.StartFrameBits({-5, -5, kWidth, kHeight}, other));
        const zan_win_CFrameBits* unsealed[] = {&s.bits[0], &other};
        EXPECT_FALSE(layers.Build(unsealed, {colors, 2})) << "unsealed";
        // Once sealed, the same pair differs only in its area, so the second refusal can come from
        // nothing else.
        other.Seal();
        EXPECT_FALSE(layers.Build(unsealed, {colors, 2})) << "another area";
    }
    const zan_win_CFrameBits* two[] = {&s.bits[0], &s.bits[1]};
    // The same object takes a valid pair after three refusals.
    ASSERT_TRUE(layers.Build(two, {colors, 2}));
    // As for the bits: another origin or pen width, or a visible box beyond the area, draw nothing.
    zan_win_CImageSurface image(kWidth, kHeight);
    // No clip is set yet, so in logical coordinates the visible box starts at (-3, -2), outside
    // the area that starts at (0, 0).
    zan_win_CDeviceContext dc(image);
    dc.SelectPen(&s.pens[0]);
    dc.SelectBrush(&s.nullBrush);
    (void)dc.SetViewportOrg(3, 2);
    EXPECT_FALSE(dc.FillFrameLayers(layers, 0)) << "the whole image is visible, beyond the area";
    // Prepare adds the clip to the area, which removes the previous reason to refuse before the
    // origin is moved.
    s.Prepare(dc, 0);
    (void)dc.SetViewportOrg(4, 2);
    EXPECT_FALSE(dc.FillFrameLayers(layers, 0)) << "another origin";
    EXPECT_FALSE(dc.FillFrameLayersNearLine(layers, 0, {0, 0}, {50, 50}, 3)) << "another origin";
    (void)dc.SetViewportOrg(3, 2);
    zan_win_CPen wide(kPenInsideFrame, 2, 0x000000D0);
    dc.SelectPen(&wide);
    EXPECT_FALSE(dc.FillFrameLayers(layers, 0)) << "another pen width";
    image.EndDrawing();
    // The surface is still white throughout only if each refused call returned before writing a
    // pixel.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(image.GetImage().pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
    // Pen, origin and clip all fit again here, so only the missing layers can make the call fail.
    layers.Clear();
    dc.SelectPen(&s.pens[0]);
    EXPECT_FALSE(dc.FillFrameLayers(layers, 0)) << "no layers";
}
