// Tests of canvases: transforms, resolutions, offscreen drawing, window canvases, clipping, pixel copies.
#include "framework/core/zan_XPlatformError.h"
#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CClipSaver.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "framework/graphics/zan_COffscreenBitmap.h"
#include "framework/graphics/zan_COffscreenCanvas.h"
#include "framework/graphics/zan_CPaintCanvas.h"
#include "framework/graphics/zan_CPictureCanvas.h"
#include "framework/graphics/zan_CTemporaryCanvas.h"
#include "framework/graphics/zan_USharedTemporaryCanvas.h"
#include "framework/graphics/zan_CWindowCanvas.h"
#include "framework/graphics/zan_UDrawing.h"
#include "platform/zan_win_CDeviceContext.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_CPictureRecorder.h"
#include "platform/zan_win_CPrintedDocument.h"
#include "platform/zan_win_UGdi.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// The tests draw black on white in-memory surfaces and then check pixels, bounds, transforms and
// error behaviour. The usual chain is an image surface, a device context on it, a canvas on that
// and a graphics context for drawing, each built on the one before. Inner blocks matter: leaving
// one destroys the canvas or clip saver, and the checks after it rely on what that destruction
// flushes, restores or releases. Device capabilities are overridden in places to imitate printers
// and limited devices.
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kBlack = 0x00000000;

// The right and bottom edges are exclusive, as the pixel checks rely on: {10, 20, 11, 21} blackens
// a single pixel.
void FillBlack(zan_CGraphicsContext& ioContext, const zan_SRect& iRect) {
    zan_DrawRect(ioContext, iRect, zan_kPaintFill, zan_kSolidBlackStyle, zan_kDefaultPen);
}

// The bounding box of the pixels that are not white.
zan_win_SIntRect Ink(zan_win_CImageSurface& iSurface) {
    // The box starts inside out, so that the first inked pixel sets all four sides. On a 20 by 20
    // surface a lone pixel at (3, 4) turns {20, 20, 0, 0} into {3, 4, 4, 5}.
    zan_win_SIntRect box{iSurface.GetWidth(), iSurface.GetHeight(), 0, 0};
    for (int y = 0; y < iSurface.GetHeight(); ++y) {
        for (int x = 0; x < iSurface.GetWidth(); ++x) {
            if (iSurface.GetPixel(x, y) != kWhite) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
    }
    // Without ink the box is still inside out and depends on the surface size. Returning the
    // default rectangle lets callers compare blank surfaces of any size with the same value.
    return box.IsEmpty() ? zan_win_SIntRect{} : box;
}

TEST(zan_CCanvas, PrintersScaleToNinetySixUnitsPerInchScreensAndBitmapsDoNot) {
    struct Case {
        int dpi;
        double scale;
    };
    // The expected scale is the resolution divided by 96: 300 / 96 = 3.125 and 600 / 96 = 6.25.
    for (const Case c : {Case{300, 3.125}, Case{600, 6.25}, Case{96, 1.0}}) {
        // Names the resolution in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.dpi);
        zan_win_CPrintedDocument document(c.dpi, 8.5, 11);
        const zan_CPaintCanvas printer(document.GetDevice());
        EXPECT_TRUE(printer.IsPrinting());
        EXPECT_FALSE(printer.IsScreen());
        EXPECT_TRUE(printer.HasValidDevice());
        EXPECT_DOUBLE_EQ(printer.GetTransform().GetScaleH(), c.scale);
        EXPECT_DOUBLE_EQ(printer.GetTransform().GetScaleV(), c.scale);
        zan_CGraphicsContext context(const_cast<zan_CPaintCanvas&>(printer));
        // The scale is already taken out here: at 300 dots per inch the context still reports 96,
        // because 300 / 3.125 = 96.
        EXPECT_DOUBLE_EQ(context.GetLogicalDpi().h, 96.0);
        EXPECT_DOUBLE_EQ(context.GetLogicalDpi().v, 96.0);
        EXPECT_NEAR(context.GetPhysicalDpi().h, 96.0, 1.0);
        // The page, 8.5 inches wide, is 816 canvas units.
        EXPECT_NEAR(printer.GetBounds().right, 816.0, 1.0);
        EXPECT_FALSE(document.Finish().empty());
    }

    zan_win_CImageSurface surface(50, 40);
    zan_win_CDeviceContext screen(surface);
    const zan_CPaintCanvas paint(screen);
    // A canvas on an image surface counts as a screen and keeps the default transform, so one unit
    // is one pixel.
    EXPECT_TRUE(paint.GetTransform().Equals(zan_STransform()));
    EXPECT_TRUE(paint.IsScreen());
    EXPECT_EQ(paint.GetLogicalDpi(), zan_SPoint(96, 96));
    const zan_CTemporaryCanvas temporary;
    EXPECT_TRUE(temporary.GetTransform().Equals(zan_STransform()));
    // A temporary canvas belongs to none of these three kinds, so code that branches on the kind
    // must cope with all answers being false.
    EXPECT_FALSE(temporary.IsScreen() || temporary.IsBitmap() || temporary.IsPicture());
}

TEST(zan_CCanvas, DeviceValidityFollowsTheTechnology) {
    zan_win_CImageSurface surface(5, 5);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    EXPECT_TRUE(canvas.HasValidDevice());
    device.SetDeviceCaps(zan_win_UGdi::kTechnology, 7);
    // No UpdateTransform comes between the change and this check: validity has to follow the
    // device's current technology, unlike the transform below.
    EXPECT_FALSE(canvas.HasValidDevice());
    device.SetDeviceCaps(zan_win_UGdi::kTechnology, zan_win_UGdi::kRasterPrinter);
    device.SetDeviceCaps(zan_win_UGdi::kLogPixelsX, 0); // a device without a resolution: no zero scale
    // The transform is refreshed explicitly after each change of capabilities, before it is
    // checked.
    canvas.UpdateTransform();
    EXPECT_TRUE(canvas.GetTransform().Equals(zan_STransform()));
    device.SetDeviceCaps(zan_win_UGdi::kLogPixelsX, 192);
    device.SetDeviceCaps(zan_win_UGdi::kLogPixelsY, 192);
    device.SetDeviceCaps(zan_win_UGdi::kHorzSize, 0); // no physical size: the logical resolution
    canvas.UpdateTransform();
    // 192 / 96 = 2, and the physical resolution below falls back to the same 192.
    EXPECT_EQ(canvas.GetTransform().GetScaleH(), 2.0);
    EXPECT_EQ(canvas.GetPhysicalDpi().h, 192.0);
    zan_win_CDeviceContext none;
    // A canvas can be built on a context without a surface. It reports an invalid device and a
    // null handle instead of throwing.
    zan_CPaintCanvas noCanvas(none);
    EXPECT_FALSE(noCanvas.HasValidDevice());
    EXPECT_EQ(noCanvas.GetHDC(), nullptr);
}

TEST(zan_COffscreenCanvas, DrawsInDestinationCoordinatesAndCopiesBackItsRectangle) {
    zan_win_CImageSurface window(200, 100);
    zan_win_CDeviceContext windowDevice(window);
    zan_CPaintCanvas destination(windowDevice);
    zan_CGraphicsContext windowContext(destination);
    FillBlack(windowContext, {0, 0, 200, 100}); // so that the copy back shows

    // The area is 100 by 50 pixels and deliberately away from the origin, so that mixing up bitmap
    // and destination coordinates would show.
    const zan_SRect area(10, 20, 110, 70);
    std::unique_ptr<zan_COffscreenBitmap> bitmap = zan_MakeOffscreenBitmap(destination, area);
    zan_win_CImageSurface& pixels = *bitmap->GetHBitmap();
    ASSERT_EQ(pixels.GetWidth(), 100);
    ASSERT_EQ(pixels.GetHeight(), 50);
    // The destination is black at this point, so a white bitmap proves that its pixels are not
    // taken from the destination.
    EXPECT_EQ(Ink(pixels), zan_win_SIntRect{}); // entirely white
    {
        zan_COffscreenCanvas offscreen(destination, *bitmap, area);
        // The size is the area's bottom right corner in destination coordinates, not its extent of
        // 100 by 50.
        EXPECT_EQ(offscreen.GetSize(), zan_SPoint(110, 70));
        EXPECT_TRUE(offscreen.IsBitmap());
        EXPECT_FALSE(offscreen.IsScreen());
        EXPECT_TRUE(offscreen.HasClipRegion());
        EXPECT_EQ(offscreen.GetBounds(), area);
        zan_CGraphicsContext context(offscreen);
        // Destination point (10, 20) is the area's top left corner and so lands on bitmap pixel
        // (0, 0).
        FillBlack(context, {10, 20, 11, 21});
        EXPECT_EQ(pixels.GetPixel(0, 0), kBlack);
        EXPECT_EQ(pixels.GetPixel(1, 0), kWhite);
        FillBlack(context, {0, 0, 300, 15}); // outside the bitmap's area: clipped away
        // The copy is requested while the offscreen canvas still exists; the window is examined
        // after the block has destroyed it.
        offscreen.CopyToDestination();
    }
    // The copy covers exactly 100 × 50 pixels at (10, 20): white except the one black pixel.
    EXPECT_EQ(window.GetPixel(10, 20), kBlack);
    EXPECT_EQ(window.GetPixel(11, 20), kWhite);
    // (109, 69) is the last pixel copied. The four checks after it look just beyond the right,
    // bottom, left and top edges, where the window must have kept its black.
    EXPECT_EQ(window.GetPixel(109, 69), kWhite);
    EXPECT_EQ(window.GetPixel(110, 69), kBlack);
    EXPECT_EQ(window.GetPixel(109, 70), kBlack);
    EXPECT_EQ(window.GetPixel(9, 20), kBlack);
    EXPECT_EQ(window.GetPixel(10, 19), kBlack);

    // The bitmap's context holds its own bitmap again, so a second canvas can use the bitmap.
    zan_CDeviceBitmapCanvas again(*bitmap);
    // This canvas reports the bitmap's own extent, whereas the offscreen canvas above reported
    // (110, 70) for the same bitmap.
    EXPECT_EQ(again.GetSize(), zan_SPoint(100, 50));
}

TEST(zan_COffscreenCanvas, UndefinedRectangleCoversTheWholeDestination) {
    zan_win_CImageSurface window(64, 32);
    window.SetWindowSurface(true);
    zan_win_CDeviceContext windowDevice(window);
    zan_CPaintCanvas destination(windowDevice);
    EXPECT_EQ(destination.GetSize(), zan_SPoint(64, 32));
    // The undefined rectangle stands for the destination's full bounds, both when the bitmap is
    // made and when the canvas is opened on it below.
    std::unique_ptr<zan_COffscreenBitmap> bitmap = zan_MakeOffscreenBitmap(destination, zan_kUndefinedRect);
    EXPECT_EQ(bitmap->GetRect(), zan_SRect(0, 0, 64, 32));
    EXPECT_EQ(bitmap->GetHBitmap()->GetWidth(), 64);
    zan_COffscreenCanvas offscreen(destination, *bitmap, zan_kUndefinedRect);
    EXPECT_EQ(offscreen.GetSize(), zan_SPoint(64, 32));
}

TEST(zan_COffscreenBitmap, RefusesBitmapsItCannotHold) {
    EXPECT_THROW(zan_COffscreenBitmap(nullptr, zan_SRect(0, 0, 1e9, 10)), zan_XPlatformError);
    // Neither side is extreme here, but together they make 900,000,000 pixels, so a limit on the
    // single sides is not enough.
    EXPECT_THROW(zan_COffscreenBitmap(nullptr, zan_SRect(0, 0, 30000, 30000)), zan_XPlatformError);
    // Left and right are both 5, so the width is 0 although the height is 4. This must succeed
    // rather than throw.
    const zan_COffscreenBitmap nothing(zan_SRect(5, 5, 5, 9), 0); // an empty area gives an empty bitmap
    EXPECT_EQ(nothing.GetHBitmap()->GetWidth(), 0);
}

TEST(zan_CWindowCanvas, DrawingOutsideAPaintShowsAfterItsFlush) {
    zan_win_CImageSurface surface(80, 60);
    std::vector<zan_win_SIntRect> shown;
    // Records each flushed area, so the test can tell both when a flush happens and what it
    // covers.
    surface.SetFlushHandler([&](const zan_win_SIntRect& iArea) { shown.push_back(iArea); });
    {
        zan_CWindowCanvas canvas(surface);
        EXPECT_TRUE(canvas.IsScreen());
        EXPECT_EQ(canvas.GetSize(), zan_SPoint(80, 60));
        zan_CGraphicsContext context(canvas);
        // Inverting white gives black, which is why the frame's pixels are compared with kBlack
        // below.
        zan_DrawRect(context, {10, 10, 30, 20}, zan_kPaintFrame, zan_kInvertingFillStyle, zan_kDefaultPen);
        EXPECT_TRUE(shown.empty()); // not yet flushed
    }
    // Only the end of the block lies between the last check and this one, so the single flush
    // comes from destroying the context and the canvas.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(zan_SRect(shown[0]).ContainsRect({10, 10, 30, 20}));
    // Together with the check above this bounds the flushed area from both sides: it covers the
    // frame and exceeds it by at most 2 pixels on each edge.
    EXPECT_TRUE(zan_SRect(8, 8, 32, 22).ContainsRect(zan_SRect(shown[0]))); // and not much more
    EXPECT_EQ(surface.GetPixel(10, 10), kBlack);
    // The frame's last column and row are 29 and 19, as right and bottom are exclusive; (30, 20)
    // stays white.
    EXPECT_EQ(surface.GetPixel(29, 19), kBlack);
    EXPECT_EQ(surface.GetPixel(30, 20), kWhite);

    zan_win_CImageSurface none(0, 0);
    // The braces are needed: with parentheses the statement would declare a new variable called
    // none instead of building a canvas on the surface.
    EXPECT_THROW(zan_CWindowCanvas{none}, zan_XPlatformError);
}

TEST(zan_CCanvas, ClipRegionCopiesAndTruncatedExclusion) {
    zan_win_CImageSurface surface(40, 20);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    EXPECT_FALSE(canvas.HasClipRegion());
    zan_CRegion region;
    canvas.GetClipRegion(region);
    // Without a clip the caller still gets a usable region, one that spans the signed 16-bit
    // coordinate range.
    EXPECT_EQ(region.GetBounds(), zan_SRect(-32768, -32768, 32767, 32767));

    canvas.ExcludeClipRect({10.9, 0.5, 20.2, 19.5}); // excludes (10, 0, 20, 19)
    zan_CGraphicsContext context(canvas);
    FillBlack(context, {0, 0, 40, 20});
    EXPECT_EQ(surface.GetPixel(9, 5), kBlack);
    // Tells truncating from rounding: 10.9 rounded to 11 would leave column 10 black.
    EXPECT_EQ(surface.GetPixel(10, 5), kWhite);
    EXPECT_EQ(surface.GetPixel(19, 5), kWhite);
    EXPECT_EQ(surface.GetPixel(20, 5), kBlack);
    // Row 19 is drawn because the bottom edge 19.5 is cut to 19, which is itself exclusive.
    EXPECT_EQ(surface.GetPixel(15, 19), kBlack);
    EXPECT_TRUE(canvas.HasClipRegion());
    canvas.ClearClipRegion();
    EXPECT_FALSE(canvas.HasClipRegion());
}

TEST(zan_CClipSaver, RestoresTheClipOrItsAbsenceNestedToo) {
    zan_win_CImageSurface surface(40, 20);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    {
        zan_CClipSaver outer(canvas, zan_SRect(0, 0, 20, 20));
        EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(0, 0, 20, 20));
        {
            zan_CGraphicsContext context(canvas);
            // Nested clips intersect: {5, 5, 30, 10} within {0, 0, 20, 20} leaves {5, 5, 20, 10}.
            // This saver is made from a graphics context, the others from the canvas.
            zan_CClipSaver inner(context, zan_SRect(5, 5, 30, 10));
            EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(5, 5, 20, 10));
            {
                // An undefined rectangle makes a saver that leaves the clip alone, so callers with
                // an optional clip need no branch of their own.
                zan_CClipSaver untouched(canvas, zan_kUndefinedRect);
                EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(5, 5, 20, 10));
                untouched.Restore(); // inactive: changes nothing
                EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(5, 5, 20, 10));
            }
        }
        // The inner saver has gone out of scope, and the outer clip is back in full.
        EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(0, 0, 20, 20));
    }
    // There was no clip before the outer saver, so none may remain; a region that merely covers
    // the whole surface would not do.
    EXPECT_FALSE(canvas.HasClipRegion());
    EXPECT_EQ(canvas.GetDeviceBounds(), zan_SRect(0, 0, 40, 20));
}

TEST(zan_CopyDeviceBits, StretchesWhenItCanElseCopiesTheCommonPart) {
    zan_win_CImageSurface sourcePixels(100, 40);
    zan_win_CDeviceContext source(sourcePixels);
    zan_CPaintCanvas sourceCanvas(source);
    zan_CGraphicsContext sourceContext(sourceCanvas);
    FillBlack(sourceContext, {0, 0, 100, 40});

    zan_win_CImageSurface targetPixels(120, 120);
    zan_win_CDeviceContext target(targetPixels);
    // Leaves plain copying as the only raster capability, so the copy below cannot stretch.
    target.SetDeviceCaps(zan_win_UGdi::kRasterCaps, zan_win_UGdi::kCanBitBlt);
    zan_CopyDeviceBits(&source, &target, {0, 0, 100, 40}, {0, 0, 60, 80});
    // Unstretched, only the part common to both rectangles is copied: min(100, 60) = 60 wide and
    // min(40, 80) = 40 high.
    EXPECT_EQ(Ink(targetPixels), (zan_win_SIntRect{0, 0, 60, 40}));

    zan_win_CImageSurface stretchedPixels(120, 120);
    zan_win_CDeviceContext stretched(stretchedPixels);
    zan_CPaintCanvas stretchedCanvas(stretched);
    zan_CopyCanvasBits(sourceCanvas, stretchedCanvas, {0, 0, 100, 40}, {0, 0, 60, 80});
    // With the capabilities left as they were, the same rectangles fill the whole 60 by 80 target.
    EXPECT_EQ(Ink(stretchedPixels), (zan_win_SIntRect{0, 0, 60, 80}));

    zan_win_CDeviceContext printerLike(stretchedPixels);
    zan_win_CDeviceContext nothing;
    // The source context has no surface, and the failed copy must surface as an exception rather
    // than pass silently.
    EXPECT_THROW(zan_CopyDeviceBits(&nothing, &printerLike, {0, 0, 10, 10}, {0, 0, 10, 10}),
                 zan_XPlatformError);
}

TEST(zan_CBitmapCanvas, DrawsIntoItsBitmap) {
    zan_win_CImageSurface bitmap(16, 8);
    {
        zan_CBitmapCanvas canvas(nullptr, bitmap);
        EXPECT_TRUE(canvas.IsBitmap());
        EXPECT_EQ(canvas.GetSize(), zan_SPoint(16, 8));
        zan_CGraphicsContext context(canvas);
        FillBlack(context, {2, 2, 4, 4});
    }
    // Read after the block, when the canvas is gone: the drawing has to be in the bitmap itself.
    EXPECT_EQ(Ink(bitmap), (zan_win_SIntRect{2, 2, 4, 4}));
}

} // namespace

namespace {

TEST(zan_CPictureCanvas, RecordsWhatItDrawsForLaterPlayback) {
    zan_win_CPictureRecorder recorder;
    {
        zan_CPictureCanvas canvas(recorder.GetDevice(), {100, 100});
        EXPECT_TRUE(canvas.IsPicture());
        EXPECT_FALSE(canvas.IsScreen() || canvas.IsBitmap() || canvas.IsPrinting());
        EXPECT_TRUE(canvas.GetTransform().Equals(zan_STransform(1, 1, 0, 0)));
        zan_CGraphicsContext context(canvas);
        FillBlack(context, {2, 3, 6, 5});
    }
    // The recording is finished only after the canvas and its context are destroyed, and it is
    // played after that.
    recorder.Finish();
    zan_win_CImageSurface surface(20, 20);
    recorder.PlayInto(surface, 10, 10);
    // Playback at (10, 10) shifts the recorded {2, 3, 6, 5} by 10 both ways.
    EXPECT_EQ(Ink(surface), (zan_win_SIntRect{12, 13, 16, 15}));
}

TEST(zan_win_CImageSurface, ResizeKeepsPixelsAndWhitensTheRest) {
    zan_win_CImageSurface surface(4, 4);
    zan_win_CDeviceContext device(surface);
    zan_CPaintCanvas canvas(device);
    zan_CGraphicsContext context(canvas);
    FillBlack(context, {0, 0, 4, 4});
    surface.Resize(8, 2);
    EXPECT_EQ(surface.GetWidth(), 8);
    // From 4 by 4 to 8 by 2, the common 4 by 2 part stays black and columns 4 to 7 are new and
    // white.
    EXPECT_EQ(Ink(surface), (zan_win_SIntRect{0, 0, 4, 2}));
    FillBlack(context, {6, 0, 7, 1}); // the context draws on the resized surface
    EXPECT_EQ(surface.GetPixel(6, 0), kBlack);
    // One zero side makes the whole surface empty: the height reads 0 as well, not the 5 passed
    // in.
    surface.Resize(0, 5);
    EXPECT_EQ(surface.GetWidth(), 0);
    EXPECT_EQ(surface.GetHeight(), 0);
    FillBlack(context, {0, 0, 4, 4}); // nothing to draw on: no failure
}

} // namespace

TEST(SharedTemporaryCanvas, OneCanvasServesEveryCallerUntilReleased) {
    zan_CTemporaryCanvas& first = zan_GetSharedTemporaryCanvas();
    // Compares addresses, since the point is that both calls return the same object and not an
    // equal one.
    EXPECT_EQ(&zan_GetSharedTemporaryCanvas(), &first);
    EXPECT_FALSE(first.IsScreen());
    // Measuring on the screen uses the same canvas and leaves it usable.
    EXPECT_GT(zan_MeasureTextOnScreen(zan_CString("Mean"), zan_STextStyle("Arial", 14.0)).h, 0.0);
    EXPECT_EQ(&zan_GetSharedTemporaryCanvas(), &first);
    zan_ReleaseSharedTemporaryCanvas();
    // Only usability is checked after the release. The address is not compared with that of first,
    // because a new canvas may be given the same one, and first itself is not used again.
    zan_CTemporaryCanvas& again = zan_GetSharedTemporaryCanvas();
    zan_CGraphicsContext context(again);
    EXPECT_GT(zan_MeasureText(context, zan_CString("Mean"), zan_STextStyle("Arial", 14.0)).h, 0.0);
}
