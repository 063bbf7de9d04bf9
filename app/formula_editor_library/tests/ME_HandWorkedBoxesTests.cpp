// ME_HandWorkedBoxesTests.cpp: boxes and drawing positions worked out by hand from the fake device's metrics
// (14 points: H 14 px, A 10 px, D 4 px, every character 7 px wide; 12 points 6 px; 18 points 9 px).
#include "ME_FakeDevice.h"

#include "app/formula_editor_library/ME_Draw.h"
#include "app/formula_editor_library/ME_Fonts.h"
#include "app/formula_editor_library/ME_Glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using I64 = std::int64_t;

constexpr I64 kPx = 65536;
// 14 points, in 16.16.
constexpr I64 kH = 14 * kPx;         // 917504
constexpr I64 kA = 10 * kPx;         // 655360
constexpr I64 kD = 4 * kPx;          // 262144
constexpr I64 kM = kH / 1000;        // 917; u and v are the same length
constexpr I64 kR = kH / 10;          // 91750
constexpr I64 kX = (kH * 268) >> 10; // 240128
constexpr I64 kW = 7 * kPx;          // a character at 14 points
constexpr I64 kInset = 100 * kM;     // LF3 (100) units

/// What the device was asked to draw, in pixels: a text at its pen, or a line.
struct SDrawn {
    std::string what; // the text, or "line"
    I64 x0, y0, x1 = 0, y1 = 0;
    bool operator==(const SDrawn&) const = default;
};

std::ostream& operator<<(std::ostream& ioOut, const SDrawn& iDrawn) {
    return ioOut << iDrawn.what << " (" << iDrawn.x0 << ", " << iDrawn.y0 << ")-(" << iDrawn.x1 << ", "
                 << iDrawn.y1 << ")";
}

/// Positions in 16.16 as the device gets them (the editor's origin is the window's).
I64 Px(I64 iFixed) {
    return iFixed >> 16;
}

SDrawn Text(const std::string& iText, I64 iX, I64 iY) {
    return {iText, Px(iX), Px(iY)};
}

SDrawn Line(I64 iX0, I64 iY0, I64 iX1, I64 iY1) {
    return {"line", Px(iX0), Px(iY0), Px(iX1), Px(iY1)};
}

std::string Glyph(std::uint8_t iCode) {
    return std::string(ME_GlyphText(ME_FACE_TEXT, iCode));
}

std::vector<SDrawn> Drawn(const ME_FakeDevice& iDevice) {
    std::vector<SDrawn> all;
    for (const ME_FakeDevice::SText& t : iDevice.mTexts)
        all.push_back({t.text, t.x, t.y});
    for (const ME_FakeDevice::SLine& l : iDevice.mLines)
        all.push_back({"line", l.x0, l.y0, l.x1, l.y1});
    return all;
}

/// The drawn parts in a fixed order, so that what is drawn is compared whatever the drawing order.
std::vector<SDrawn> Sorted(std::vector<SDrawn> iDrawn) {
    for (SDrawn& d : iDrawn) {
        // A line is the same line whichever end it starts at.
        if (d.what == "line" && std::tie(d.x1, d.y1) < std::tie(d.x0, d.y0)) {
            std::swap(d.x0, d.x1);
            std::swap(d.y0, d.y1);
        }
    }
    std::sort(iDrawn.begin(), iDrawn.end(), [](const SDrawn& a, const SDrawn& b) {
        return std::tie(a.what, a.x0, a.y0, a.x1, a.y1) < std::tie(b.what, b.x0, b.y0, b.x1, b.y1);
    });
    return iDrawn;
}

ME_Node* Child(const ME_Node* iNode, int i) {
    return iNode->children.at(static_cast<std::size_t>(i));
}

I64 Baseline(const ME_Node* iNode) {
    return static_cast<I64>(iNode->bottom) - iNode->descent;
}

void Relayout(ME_Editor* iEditor) {
    ME_Invalidate(iEditor->root);
    ME_Layout();
}

TEST(ME_HandWorkedBoxes, EachCharacterDecorationAndWhereItIsDrawn) {
    ME_LayoutFixture f;
    // The letter b: glyph top A, 1 px below the baseline. Its decorations are text-face characters, 7 px
    // wide, whose tops are A too.
    const std::string b = "b", prime = "'", hat = Glyph(0xF6), tilde = Glyph(0xF7), dot = Glyph(0xFA);
    const I64 arrowLift = 50 * kM + 200 * kM; // 229250: the arrow below the box top
    const I64 accentRoom = arrowLift + kR;    // 320950 above the glyph top
    const I64 bareLine = kW - 2 * kInset;     // 275352: a line over the letter alone
    const I64 under = kPx + 100 * kM;         // 157236: below the baseline to an under mark
    struct SCase {
        const char* name;
        std::uint16_t style;
        I64 width, ascent, descent;
        // What is drawn, given the left edge, the box top and the baseline.
        std::function<std::vector<SDrawn>(I64 L, I64 T, I64 B)> drawn;
    };
    const SCase cases[] = {
        {"one prime", 0x0010, 2 * kW, kA, kD,
         [&](I64 L, I64, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(prime, L + kW, B)};
         }},
        {"three primes", 0x0030, 4 * kW, kA, kD,
         [&](I64 L, I64, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(prime, L + kW, B), Text(prime, L + 2 * kW, B),
                                        Text(prime, L + 3 * kW, B)};
         }},
        {"vector arrow", 0x0001, kW, kA + accentRoom, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 y = T + arrowLift, end = L + kInset + bareLine;
             return std::vector<SDrawn>{Text(b, L, B), Line(L + kInset, y, end, y),
                                        Line(end, y, end - 200 * kM, y - 200 * kM)};
         }},
        {"hat", 0x0002, kW, kA + accentRoom, kD,
         [&](I64 L, I64 T, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(hat, L, T + kH + accentRoom)};
         }},
        {"tilde", 0x0003, kW, kA + accentRoom, kD,
         [&](I64 L, I64 T, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(tilde, L, T + kA)};
         }},
        {"one dot", 0x0004, kW, kA + 300 * kM, kD,
         [&](I64 L, I64 T, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(dot, L + 100 * kM, T + kA)};
         }},
        // Two dots are wider than the letter: centred on it they start left of its box.
        {"two dots", 0x0008, kW, kA + 300 * kM, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 first = L + 100 * kM + (kW - (2 * kW - 100 * kM)) / 2; // L - 91826
             return std::vector<SDrawn>{Text(b, L, B), Text(dot, first, T + kA),
                                        Text(dot, first + kW - 100 * kM, T + kA)};
         }},
        // Three dots make the box 3 × 7 px − 400M wide; the letter moves right by half the difference.
        {"three dots", 0x000C, 3 * kW - 400 * kM, kA + 300 * kM, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 shift = (3 * kW - 400 * kM - kW) / 2;                          // 275352
             const I64 first = L + 100 * kM + shift + (kW - (3 * kW - 200 * kM)) / 2; // L
             const I64 step = kW - 100 * kM;
             return std::vector<SDrawn>{Text(b, L + shift, B), Text(dot, first, T + kA),
                                        Text(dot, first + step, T + kA), Text(dot, first + 2 * step, T + kA)};
         }},
        {"bar", 0x0040, kW, kA + 200 * kM + kR, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 y = T + 200 * kM;
             return std::vector<SDrawn>{Text(b, L, B), Line(L + kInset, y, L + kInset + bareLine, y)};
         }},
        {"tilde under", 0x0080, kW, kA, kPx + 300 * kM,
         [&](I64 L, I64, I64 B) {
             return std::vector<SDrawn>{Text(b, L, B), Text(tilde, L, B + under + kA)};
         }},
        {"bar under", 0x0100, kW, kA, kPx + 300 * kM,
         [&](I64 L, I64, I64 B) {
             const I64 y = B + under;
             return std::vector<SDrawn>{Text(b, L, B), Line(L + kInset, y, L + kInset + bareLine, y)};
         }},
        // Arrow, a dot and a prime: the arrow is lifted over the dot and shortened by one more inset.
        {"arrow, dot and prime", 0x0015, 2 * kW, kA + accentRoom + 300 * kM + 100 * kM, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 y = T + arrowLift + 300 * kM;
             const I64 end = L + kInset + (2 * kW - kW - 2 * kInset - kInset); // L + 275352
             return std::vector<SDrawn>{Text(b, L, B), Text(prime, L + kW, B), Line(L + kInset, y, end, y),
                                        Line(end, y, end - 200 * kM, y - 200 * kM),
                                        Text(dot, L + 100 * kM, T + kA)};
         }},
        // Arrow, bar and a dot: the bar below the arrow's room and the dot's, 100v lower again for both.
        {"arrow, bar and dot", 0x0045, kW, kA + accentRoom + 400 * kM + 200 * kM + kR, kD,
         [&](I64 L, I64 T, I64 B) {
             const I64 arrowY = T + arrowLift + 300 * kM;
             const I64 barY = T + 200 * kM + 300 * kM + arrowLift + 100 * kM;
             const I64 end = L + kInset + bareLine;
             return std::vector<SDrawn>{Text(b, L, B), Line(L + kInset, arrowY, end, arrowY),
                                        Line(end, arrowY, end - 200 * kM, arrowY - 200 * kM),
                                        Line(L + kInset, barY, end, barY), Text(dot, L + 100 * kM, T + kA)};
         }},
    };
    // A short letter's glyph top is H + 2 px: it counts under a decoration over it, not without one.
    f.Set("char[a]");
    f.mEditor->root->font = ME_FACE_TEXT;
    Relayout(f.mEditor);
    EXPECT_EQ(f.mEditor->root->ascent, kA);
    EXPECT_EQ(f.mEditor->root->descent, kD);
    f.mEditor->root->charStyle = 0x0002;
    Relayout(f.mEditor);
    EXPECT_EQ(f.mEditor->root->ascent, kH + 2 * kPx + accentRoom);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        f.Set("char[b]");
        ME_Node* node = f.mEditor->root;
        node->font = ME_FACE_TEXT; // a Latin letter in the text face (in Symbol it would be beta)
        node->charStyle = c.style;
        Relayout(f.mEditor);
        EXPECT_EQ(node->width, c.width);
        EXPECT_EQ(node->ascent, c.ascent);
        EXPECT_EQ(node->descent, c.descent);
        f.mDevice.Clear();
        ME_DrawTree(node);
        const I64 baseline = Baseline(node);
        EXPECT_EQ(Sorted(Drawn(f.mDevice)), Sorted(c.drawn(node->left, baseline - node->ascent, baseline)));
        for (const ME_FakeDevice::SText& t : f.mDevice.mTexts)
            EXPECT_EQ(t.face, ME_FACE_TEXT) << t.text << ": decorations are the text face's";
    }
}

/// A character in the text face, as the tests' Latin letters are (in Symbol "b" would be beta).
std::string Char(char iLetter) {
    return std::string("char[") + iLetter + "]";
}

void TextFaceChars(ME_Node* iNode) {
    if (iNode->kind == ME_KIND_char)
        iNode->font = ME_FACE_TEXT;
    for (ME_Node* child : iNode->children)
        TextFaceChars(child);
}

/// Sets the tree, puts its characters in the text face and lays it out again.
void SetTextFace(ME_LayoutFixture& ioFixture, const std::string& iText) {
    ioFixture.Set(iText);
    TextFaceChars(ioFixture.mEditor->root);
    Relayout(ioFixture.mEditor);
}

std::vector<SDrawn> DrawTree(ME_LayoutFixture& ioFixture) {
    ioFixture.mDevice.Clear();
    ME_DrawTree(ioFixture.mEditor->root);
    return Sorted(Drawn(ioFixture.mDevice));
}

TEST(ME_HandWorkedBoxes, DerivativesAlonePartialAndAsDfDx) {
    ME_LayoutFixture f;
    // d/dx: the row "d", 62u, "x"; the numerator's d centred over it, its baseline 2·LF0·v + R + A above
    // the row's; the bar on the reference line, 200v above the row's top.
    const I64 row = kW + 62 * kM + kW;                              // 974358
    const I64 rowBaseline = 200 * kM + kA;                          // 838760 below the bar
    const I64 numeratorLift = 2 * 100 * kM + kR + kA - rowBaseline; // 91750 above the bar
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial);
        SetTextFace(f, std::string(partial ? "oppartial" : "optotal") + "[" + Char('x') + "]");
        const ME_Node* d = f.mEditor->root;
        EXPECT_EQ(d->width, row);
        EXPECT_EQ(d->ascent, kA + 100 * kM);
        EXPECT_EQ(d->descent, 200 * kM + kH);
        EXPECT_EQ(d->onBaseline, 0);
        EXPECT_EQ(d->glyphOffsetX, (row - kW - 62 * kM) / 2);
        const I64 L = d->left, B = Baseline(d);
        // "d" in the text face; the partial sign is Symbol 0xB6, also 7 px wide.
        const std::string sign = partial ? std::string(ME_GlyphText(ME_FACE_SYMBOL, 0xB6)) : "d";
        EXPECT_EQ(DrawTree(f),
                  Sorted({Text(sign, L + (row - kW - 62 * kM) / 2, B - numeratorLift),
                          Text(sign, L, B + rowBaseline), Text("x", L + kW + 62 * kM, B + rowBaseline),
                          Line(L, B, L + row - 100 * kM, B)}));
    }
    // d f/d x: f set into the numerator right after the d, which moves to x 0 and up by f's descent; f's
    // bottom where the d's baseline was.
    SetTextFace(f, "function[optotal[" + Char('x') + "]," + Char('f') + "]");
    const ME_Node* form = f.mEditor->root;
    const ME_Node* fn = Child(form, 1);
    EXPECT_EQ(form->width, row);                 // the row is wider than "df"
    EXPECT_EQ(form->ascent, kA + 100 * kM + kD); // = f's height + 100v as well
    EXPECT_EQ(form->descent, 200 * kM + kH);
    EXPECT_EQ(form->onBaseline, 0);
    EXPECT_EQ(fn->offsetX, kW);
    const I64 L = form->left, B = Baseline(form);
    EXPECT_EQ(fn->bottom, B - numeratorLift);
    const I64 numeratorBaseline = B - numeratorLift - kD;
    EXPECT_EQ(DrawTree(f),
              Sorted({Text("d", L, numeratorBaseline), Text("f", L + kW, numeratorBaseline),
                      Text("d", L, B + rowBaseline), Text("x", L + kW + 62 * kM, B + rowBaseline),
                      Line(L, B, L + row - 100 * kM, B)}))
        << "no brackets in the d f/d x form";
}

TEST(ME_HandWorkedBoxes, LaplacianAndBoxForms) {
    ME_LayoutFixture f;
    // One level smaller is 12 points: A' = 9 px, a "2" 6 px wide.
    const I64 smallA = 9 * kPx, two = 6 * kPx;
    const I64 side = kA - 100 * kM; // the square's side, 563660
    const std::string nabla(ME_GlyphText(ME_FACE_SYMBOL, 0xD1)), bullet(ME_GlyphText(ME_FACE_SYMBOL, 0xB7));
    struct SCase {
        const char* element;
        I64 operandX, ascent;
        std::function<std::vector<SDrawn>(I64 L, I64 B)> drawn;
    };
    const auto square = [&](I64 L, I64 B) {
        return std::vector<SDrawn>{Line(L, B, L + side, B), Line(L + side, B - side, L + side, B),
                                   Line(L, B - side, L + side, B - side), Line(L, B - side, L, B)};
    };
    const auto with = [](std::vector<SDrawn> iAll, std::initializer_list<SDrawn> iMore) {
        iAll.insert(iAll.end(), iMore);
        return iAll;
    };
    const SCase cases[] = {
        {"lap", kW + two, kA + 3 * smallA / 16,
         [&](I64 L, I64 B) {
             return std::vector<SDrawn>{Text(nabla, L, B),
                                        Text("2", L + kW, B - (kA - smallA + 3 * smallA / 16)),
                                        Text("b", L + kW + two, B)};
         }},
        {"box", 200 * kM + kA, kA,
         [&](I64 L, I64 B) { return with(square(L, B), {Text("b", L + 200 * kM + kA, B)}); }},
        {"boxdot", kW + kA + 100 * kM, kA,
         [&](I64 L, I64 B) {
             return with(square(L, B), {Text(bullet, L + side + 100 * kM, B - 50 * kM),
                                        Text("b", L + kW + kA + 100 * kM, B)});
         }},
        {"box2", two + kA + 200 * kM, smallA + kA - 100 * kM - kD,
         [&](I64 L, I64 B) {
             return with(square(L, B), {Text("2", L + side + 200 * kM, B - side + kD),
                                        Text("b", L + two + kA + 200 * kM, B)});
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.element);
        SetTextFace(f, std::string(c.element) + "[" + Char('b') + "]");
        const ME_Node* node = f.mEditor->root;
        EXPECT_EQ(Child(node, 0)->offsetX, c.operandX);
        EXPECT_EQ(node->width, c.operandX + kW);
        EXPECT_EQ(node->ascent, c.ascent);
        EXPECT_EQ(node->descent, kD);
        EXPECT_EQ(DrawTree(f), Sorted(c.drawn(node->left, Baseline(node))));
    }
}

TEST(ME_HandWorkedBoxes, LargeOperatorWithItsLimitsAtTheSide) {
    ME_LayoutFixture f;
    // The sign in Symbol at 18 points: top 13 px, 1 px below its baseline, 9 px wide; centred on the axis
    // (X of 14 points): a = 7 px + X above the baseline, b = 7 px − X below. The limits at 12 points:
    // 12 px high (9 above, 3 below their baseline), 6 px wide.
    const I64 half = 7 * kPx, a = half + kX, b = half - kX, glyph = 9 * kPx;
    const I64 limitHeight = 12 * kPx, limitBelow = 3 * kPx, limitWidth = 6 * kPx;
    SetTextFace(f, "sum[" + Char('a') + "," + Char('i') + "," + Char('n') + "]");
    ME_Node* sum = f.mEditor->root;
    sum->variant = 1;
    Relayout(f.mEditor);
    const I64 above = limitHeight + kX + 100 * kM; // the upper limit's room beats a and the body's A
    const I64 below = limitHeight - kX + 100 * kM; // the lower limit's beats b and D
    const I64 limitsX = glyph + 100 * kM;
    const I64 bodyX = limitsX + limitWidth + 150 * kM;
    EXPECT_EQ(sum->ascent, above);
    EXPECT_EQ(sum->descent, below);
    EXPECT_EQ(sum->width, bodyX + kW);
    const ME_Node* lower = Child(sum, 1);
    const ME_Node* upper = Child(sum, 2);
    EXPECT_EQ(lower->offsetX, limitsX);
    EXPECT_EQ(upper->offsetX, limitsX);
    EXPECT_EQ(Child(sum, 0)->offsetX, bodyX);
    // The lower limit's bottom min(below − (12 px − X + 100v), below − b) = 0 above the box bottom, the
    // upper one's max(X + below + 100v, below + a − 12 px) above it.
    EXPECT_EQ(lower->bottom, sum->bottom);
    EXPECT_EQ(upper->bottom, sum->bottom - std::max(kX + below + 100 * kM, below + a - limitHeight));
    EXPECT_EQ(lower->sizeLevel, 3);
    const I64 L = sum->left, B = Baseline(sum);
    const std::string sigma(ME_GlyphText(ME_FACE_SYMBOL, 0xE5));
    EXPECT_EQ(DrawTree(f),
              Sorted({Text(sigma, L, B + b - kPx), Text("i", L + limitsX, sum->bottom - limitBelow),
                      Text("n", L + limitsX, upper->bottom - limitBelow), Text("a", L + bodyX, B)}));
    for (const ME_FakeDevice::SText& t : f.mDevice.mTexts) {
        if (t.text == sigma) {
            EXPECT_EQ(t.points, 18) << "the sign in the large size";
        } else if (t.text != "a") {
            EXPECT_EQ(t.points, 12) << t.text;
        }
    }
}

TEST(ME_HandWorkedBoxes, MatrixCellsAlignedInTheirColumnsAndRows) {
    ME_LayoutFixture f;
    // Columns of 14 px (a over cc) and 21 px (bbb over d); each column has LF5·u on both sides, the
    // first cell starts LF5·u + 200u + R in.
    const I64 gap = 2 * 200 * kM;               // 2·LF5·u
    const I64 first = 200 * kM + 200 * kM + kR; // 458550
    const I64 second = first + 2 * kW + gap;    // 1742854
    struct SCase {
        std::uint8_t alignMode;
        I64 a, d; // the x of the two narrower cells
    };
    const SCase horizontal[] = {
        {1, first, second},               // left
        {2, first + kW, second + 2 * kW}, // right
        {0, first + kW / 2, second + kW}, // centred
    };
    const std::string cells = Char('a') + ",string[(**)\"bbb\"],string[(**)\"cc\"]," + Char('d');
    for (const SCase& c : horizontal) {
        SCOPED_TRACE(static_cast<int>(c.alignMode));
        SetTextFace(f, "matrix[2,2," + cells + "]");
        ME_Node* matrix = f.mEditor->root;
        matrix->alignMode = c.alignMode;
        Relayout(f.mEditor);
        EXPECT_EQ(matrix->width, (2 * kW + gap) + (3 * kW + gap) + 400 * kM);
        EXPECT_EQ(matrix->ascent, (2 * (kH + 2 * 200 * kM) + 400 * kM) / 2);
        EXPECT_EQ(Child(matrix, 0)->offsetX, c.a);
        EXPECT_EQ(Child(matrix, 1)->offsetX, second);
        EXPECT_EQ(Child(matrix, 2)->offsetX, first);
        EXPECT_EQ(Child(matrix, 3)->offsetX, c.d);
    }
    // Rows: b with a bar is taller (A + 200v + R above), c with a bar under deeper (1 px + 300M below).
    const I64 tall = kA + 200 * kM + kR, deep = kPx + 300 * kM;
    const I64 rowGap = 2 * 200 * kM;         // 2·LF4·v
    const I64 lowerRow = kA + deep + rowGap; // the second row's room
    struct SRows {
        std::uint8_t listAlign;
        I64 t[4]; // each cell's bottom above its row's lowest place
    };
    const SRows vertical[] = {
        {0, {0, 0, 0, deep - kD}},                   // baselines
        {1, {tall + kD - kH, 0, 0, kA + deep - kH}}, // tops
        {2, {0, 0, 0, 0}},                           // bottoms
    };
    for (const SRows& c : vertical) {
        SCOPED_TRACE(static_cast<int>(c.listAlign));
        SetTextFace(f, "matrix[2,2," + Char('a') + "," + Char('b') + "," + Char('c') + "," + Char('d') + "]");
        ME_Node* matrix = f.mEditor->root;
        matrix->listAlign = c.listAlign;
        Child(matrix, 1)->charStyle = 0x0040;
        Child(matrix, 2)->charStyle = 0x0100;
        Relayout(f.mEditor);
        const I64 height = (tall + kD + rowGap) + lowerRow + 400 * kM;
        EXPECT_EQ(matrix->ascent, height / 2);
        EXPECT_EQ(matrix->descent, height - height / 2);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const I64 rowBottom = 200 * kM + (i < 2 ? lowerRow : 0);
            EXPECT_EQ(Child(matrix, i)->bottom, matrix->bottom - rowBottom - c.t[i]);
        }
    }
}

TEST(ME_HandWorkedBoxes, SingleGlyphBracketsAroundALetter) {
    ME_LayoutFixture f;
    // Around one letter the brackets are single Symbol glyphs on the baseline: the opening one 167u in, the
    // closing one after the opening glyph's width, 309u and the content; a lone closing bracket, whose
    // content stands at x 0, where its pieces stand: 167u, the content and 309u in, at the end of its box.
    const std::string open(ME_GlyphText(ME_FACE_SYMBOL, '(')), close(ME_GlyphText(ME_FACE_SYMBOL, ')'));
    struct SCase {
        const char* element;
        bool opening, closing;
        I64 closeX;
    };
    const SCase cases[] = {{"id", true, true, kW + 309 * kM + kW},
                           {"lparen", true, false, 0},
                           {"rparen", false, true, 167 * kM + kW + 309 * kM}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.element);
        SetTextFace(f, std::string(c.element) + "[" + Char('x') + "]");
        const ME_Node* brackets = f.mEditor->root;
        const I64 L = brackets->left, B = Baseline(brackets);
        std::vector<SDrawn> expected = {Text("x", Child(brackets, 0)->left, B)};
        if (c.opening)
            expected.push_back(Text(open, L + 167 * kM, B));
        if (c.closing)
            expected.push_back(Text(close, L + c.closeX, B));
        EXPECT_EQ(DrawTree(f), Sorted(expected));
        if (c.closing) {
            EXPECT_LE(c.closeX + kW, brackets->width + kPx) << "the glyph stays in its box";
        }
    }
}

} // namespace
