// zan_win_UGdi: the numeric values of the drawing layer, as the system defines them.
#pragma once

#include <cstdint>

/// Device technologies, capability indices, raster operations, modes and flags of the device context.
namespace zan_win_UGdi {

// Technologies (GetDeviceCaps TECHNOLOGY).
inline constexpr int kPlotter = 0;
inline constexpr int kRasterDisplay = 1;
inline constexpr int kRasterPrinter = 2;
inline constexpr int kRasterCamera = 3;
inline constexpr int kCharStream = 4;
inline constexpr int kMetafile = 5;
inline constexpr int kDisplayFile = 6;

// Capability indices.
inline constexpr int kTechnology = 2;
inline constexpr int kHorzSize = 4;
inline constexpr int kVertSize = 6;
inline constexpr int kHorzRes = 8;
inline constexpr int kVertRes = 10;
inline constexpr int kBitsPixel = 12;
inline constexpr int kRasterCaps = 38;
inline constexpr int kLogPixelsX = 88;
inline constexpr int kLogPixelsY = 90;

// Raster capabilities.
inline constexpr int kCanBitBlt = 0x0001;
inline constexpr int kCanStretchBlt = 0x0800;

// Binary raster operations (the pen and brush against the surface).
inline constexpr int kR2Black = 1;
inline constexpr int kR2Not = 6;
inline constexpr int kR2XorPen = 7;
inline constexpr int kR2NotXorPen = 10;
inline constexpr int kR2Nop = 11;
inline constexpr int kR2CopyPen = 13;
inline constexpr int kR2White = 16;

// Ternary raster operations of the block transfers.
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;
inline constexpr std::uint32_t kPatCopy = 0x00F00021;
inline constexpr std::uint32_t kDstInvert = 0x00550009;
inline constexpr std::uint32_t kBlackness = 0x00000042;
inline constexpr std::uint32_t kWhiteness = 0x00FF0062;

// Background modes.
inline constexpr int kTransparent = 1;
inline constexpr int kOpaque = 2;

// Pen styles.
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDash = 1;
inline constexpr int kPenDot = 2;
inline constexpr int kPenDashDot = 3;
inline constexpr int kPenDashDotDot = 4;
inline constexpr int kPenNull = 5;
inline constexpr int kPenInsideFrame = 6;

// Brush styles.
inline constexpr int kBrushSolid = 0;
inline constexpr int kBrushNull = 1;
inline constexpr int kBrushPattern = 3;

// Text alignment flags.
inline constexpr int kTextAlignLeft = 0;
inline constexpr int kTextAlignRight = 2;
inline constexpr int kTextAlignCenter = 6;
inline constexpr int kTextAlignTop = 0;
inline constexpr int kTextAlignBottom = 8;
inline constexpr int kTextAlignBaseline = 24;

// Text-in-box flags.
inline constexpr int kDrawTextLeft = 0x0000;
inline constexpr int kDrawTextCenter = 0x0001;
inline constexpr int kDrawTextRight = 0x0002;
inline constexpr int kDrawTextVCenter = 0x0004;
inline constexpr int kDrawTextBottom = 0x0008;
inline constexpr int kDrawTextWordBreak = 0x0010;
inline constexpr int kDrawTextSingleLine = 0x0020;
inline constexpr int kDrawTextNoClip = 0x0100;
inline constexpr int kDrawTextCalcRect = 0x0400;

// Region combination modes and results.
inline constexpr int kRgnAnd = 1;
inline constexpr int kRgnOr = 2;
inline constexpr int kRgnXor = 3;
inline constexpr int kRgnDiff = 4;
inline constexpr int kRgnCopy = 5;
inline constexpr int kRegionError = 0;
inline constexpr int kNullRegion = 1;
inline constexpr int kSimpleRegion = 2;
inline constexpr int kComplexRegion = 3;

// Polygon fill modes.
inline constexpr int kAlternate = 1;
inline constexpr int kWinding = 2;

// Font weights and the invalid colour.
inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;
inline constexpr std::uint32_t kInvalidColor = 0xFFFFFFFFu;

// Error codes the drawing layer reports with its failures.
inline constexpr std::uint32_t kErrorInvalidHandle = 6;
inline constexpr std::uint32_t kErrorNotEnoughMemory = 8;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;

} // namespace zan_win_UGdi
