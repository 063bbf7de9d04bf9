#!/usr/bin/env python3
"""Draws the program's cursors (cursors/<id>.png, 32 x 32, black with a white outline) and icons
(icons/<id>.png, 32 x 32) from simple shapes, and writes them as PNG files."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 32
CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


class Canvas:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def set(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.set(x, y, c)

    def polygon(self, points, c):
        for y in range(SIZE):
            yc = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(SIZE):
                    if a <= x + 0.5 < b:
                        self.set(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(SIZE):
            for x in range(SIZE):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r, w, c):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r - w <= d <= r:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, w, c):
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5, y + 0.5
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
                if math.hypot(px - x0 - t * dx, py - y0 - t * dy) <= w / 2:
                    self.set(x, y, c)

    def outline(self):
        """Gives every black pixel a white border on its transparent neighbours."""
        black = [(x, y) for y in range(SIZE) for x in range(SIZE) if self.px[y][x] == BLACK]
        for x, y in black:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < SIZE and 0 <= ny < SIZE and self.px[ny][nx] == CLEAR:
                        self.px[ny][nx] = WHITE

    def save(self, path):
        raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as out:
            out.write(png)


ARROW = [(1, 1), (1, 17), (5, 13), (8, 20), (10, 19), (7, 12), (12, 12)]


def arrows_cross(c, horizontal=True, vertical=True):
    if horizontal:
        c.rect(5, 14, 27, 17, BLACK)
        c.polygon([(1, 15.5), (7, 9.5), (7, 21.5)], BLACK)
        c.polygon([(31, 15.5), (25, 9.5), (25, 21.5)], BLACK)
    if vertical:
        c.rect(14, 5, 17, 27, BLACK)
        c.polygon([(15.5, 1), (9.5, 7), (21.5, 7)], BLACK)
        c.polygon([(15.5, 31), (9.5, 25), (21.5, 25)], BLACK)


def cursors():
    c = Canvas()
    c.polygon(ARROW, BLACK)
    c.polygon([(16, 20), (26, 20), (21, 26)], BLACK)
    yield 28667, c
    for ident, plus in ((28668, False), (28669, True)):
        c = Canvas()
        c.ring(12, 12, 9, 2.5, BLACK)
        c.line(18, 18, 28, 28, 4, BLACK)
        c.rect(8, 11, 17, 13, BLACK)
        if plus:
            c.rect(11, 8, 13, 17, BLACK)
        yield ident, c
    c = Canvas()
    for x0, top in ((9, 5), (13, 3), (17, 4), (21, 7)):
        c.rect(x0, top, x0 + 3, 18, BLACK)
    c.rect(9, 15, 24, 26, BLACK)
    c.polygon([(9, 20), (4, 14), (6, 12), (11, 17)], BLACK)
    yield 28670, c
    c = Canvas()
    for x0 in (9, 13, 17, 21):
        c.rect(x0, 10, x0 + 3, 14, BLACK)
    c.rect(9, 13, 24, 24, BLACK)
    c.rect(6, 15, 10, 19, BLACK)
    yield 28671, c
    c = Canvas()
    arrows_cross(c)
    yield 30979, c
    c = Canvas()
    c.rect(13, 4, 15, 28, BLACK)
    c.rect(17, 4, 19, 28, BLACK)
    c.rect(4, 15, 12, 17, BLACK)
    c.rect(20, 15, 28, 17, BLACK)
    c.polygon([(1, 16), (6, 11), (6, 21)], BLACK)
    c.polygon([(31, 16), (26, 11), (26, 21)], BLACK)
    yield 30980, c
    c = Canvas()
    c.rect(4, 13, 28, 15, BLACK)
    c.rect(4, 17, 28, 19, BLACK)
    c.rect(15, 4, 17, 12, BLACK)
    c.rect(15, 20, 17, 28, BLACK)
    c.polygon([(16, 1), (11, 6), (21, 6)], BLACK)
    c.polygon([(16, 31), (11, 26), (21, 26)], BLACK)
    yield 30981, c


def icons():
    c = Canvas()
    for r in range(14, 0, -1):
        shade = 1 - r / 14
        c.disc(16 - (14 - r) * 0.25, 16 - (14 - r) * 0.25, r,
               (int(200 + 55 * shade), int(150 + 90 * shade), int(20 + 120 * shade), 255))
    yield 128, c
    c = Canvas()
    c.polygon([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29)], (0, 0, 0, 255))
    c.polygon([(8, 4), (19, 4), (25, 10), (25, 28), (8, 28)], WHITE)
    c.polygon([(19, 4), (25, 10), (19, 10)], (160, 160, 160, 255))
    for y in (13, 17, 21):
        c.rect(11, y, 22, y + 1, (60, 90, 200, 255))
    yield 129, c
    for ident, balls in ((257, False), (258, True)):
        c = Canvas()
        c.polygon([(3, 12), (29, 12), (26, 28), (6, 28)], (150, 100, 40, 255))
        c.polygon([(5, 14), (27, 14), (25, 26), (7, 26)], (210, 160, 90, 255))
        if balls:
            for cx, cy in ((11, 10), (17, 8), (22, 11)):
                c.disc(cx, cy, 3.5, (220, 170, 30, 255))
        yield ident, c
    c = Canvas()
    c.rect(3, 5, 29, 27, (40, 40, 40, 255))
    c.rect(4, 6, 28, 26, WHITE)
    c.rect(4, 6, 28, 10, (120, 150, 220, 255))
    for x in (12, 20):
        c.rect(x, 6, x + 1, 26, (40, 40, 40, 255))
    for y in (14, 18, 22):
        c.rect(4, y, 28, y + 1, (150, 150, 150, 255))
    yield 261, c
    c = Canvas()
    c.rect(5, 4, 7, 27, BLACK)
    c.rect(5, 25, 29, 27, BLACK)
    for cx, cy in ((11, 20), (15, 15), (19, 17), (23, 9), (26, 12)):
        c.disc(cx, cy, 2, (200, 40, 40, 255))
    yield 521, c


def toolbar_icons():
    """The toolbar's buttons: each tool up (resting on the shelf) and pressed (raised, framed)."""
    def tool(draw, pressed):
        c = Canvas()
        if pressed:
            c.rect(1, 1, 31, 31, (90, 90, 96, 255))
            c.rect(2, 2, 30, 30, (236, 236, 240, 255))
        draw(c, 0 if pressed else 3)
        return c

    def pointer(c, dy):
        c.polygon([(10, 4 + dy), (10, 24 + dy), (15, 19 + dy), (19, 27 + dy), (22, 25 + dy), (18, 18 + dy),
                   (24, 18 + dy)], BLACK)

    def collection(c, dy):
        c.polygon([(5, 14 + dy), (27, 14 + dy), (24, 28), (8, 28)], (150, 100, 40, 255))
        for cx, cy in ((11, 11 + dy), (16, 9 + dy), (21, 11 + dy)):
            c.disc(cx, cy, 3, (220, 170, 30, 255))

    def table(c, dy):
        c.rect(4, 6 + dy, 28, 27, (40, 40, 40, 255))
        c.rect(5, 7 + dy, 27, 26, WHITE)
        for x in (12, 20):
            c.rect(x, 7 + dy, x + 1, 26, (40, 40, 40, 255))
        for y in (13 + dy, 19):
            c.rect(5, y, 27, y + 1, (150, 150, 150, 255))

    def graph(c, dy):
        c.rect(5, 4 + dy, 7, 27, BLACK)
        c.rect(5, 25, 28, 27, BLACK)
        for cx, cy in ((11, 20), (15, 15), (19, 17), (23, 9 + dy)):
            c.disc(cx, cy, 2, (200, 40, 40, 255))

    def summary(c, dy):
        table(c, dy)
        c.rect(5, 7 + dy, 12, 26, (200, 220, 250, 255))

    def estimate(c, dy):
        c.line(4, 26, 28, 26, 1, BLACK)
        c.line(6, 18 + dy, 26, 18 + dy, 2, (40, 90, 200, 255))
        c.rect(15, 12 + dy, 17, 24, (40, 90, 200, 255))

    def test(c, dy):
        c.line(4, 26, 28, 26, 1, BLACK)
        for x in range(4, 29):
            y = int(26 - 16 * 2.718 ** (-((x - 16) / 5.0) ** 2))
            c.rect(x, y + (dy if y < 20 else 0), x + 1, 26, (120, 160, 220, 255))

    def slider(c, dy):
        c.rect(4, 17, 28, 19, (80, 80, 80, 255))
        c.rect(13, 9 + dy, 19, 25, (40, 90, 200, 255))

    def text(c, dy):
        c.rect(6, 6 + dy, 26, 9 + dy, BLACK)
        c.rect(14, 6 + dy, 18, 27, BLACK)

    for up, down, draw in ((514, 515, pointer), (517, None, collection), (518, 519, table), (520, None, graph),
                           (526, 527, summary), (530, 531, estimate), (528, 529, test), (524, 525, slider),
                           (522, 523, text)):
        yield up, tool(draw, False)
        if down is not None:
            yield down, tool(draw, True)


# Strokes of the key pad's letters and digits on a grid 4 wide and 6 high (y down).
GLYPHS = {
    "0": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 0), (4, 0), (4, 3), (0, 3), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (4, 6), (0, 6)], [(1, 3), (4, 3)]],
    "4": [[(0, 0), (0, 3), (4, 3)], [(4, 0), (4, 6)]],
    "5": [[(4, 0), (0, 0), (0, 3), (4, 3), (4, 6), (0, 6)]],
    "6": [[(4, 0), (0, 0), (0, 6), (4, 6), (4, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(0, 0), (4, 0), (4, 6), (0, 6), (0, 0)], [(0, 3), (4, 3)]],
    "9": [[(4, 3), (0, 3), (0, 0), (4, 0), (4, 6), (0, 6)]],
    "a": [[(0, 2), (4, 2), (4, 6), (0, 6), (0, 4), (4, 4)]],
    "d": [[(4, 0), (4, 6), (0, 6), (0, 2), (4, 2)]],
    "n": [[(0, 6), (0, 2), (4, 2), (4, 6)]],
    "o": [[(0, 2), (4, 2), (4, 6), (0, 6), (0, 2)]],
    "r": [[(0, 6), (0, 2)], [(0, 4), (2, 2), (4, 2)]],
    "t": [[(2, 0), (2, 6), (4, 6)], [(0, 2), (4, 2)]],
    "x": [[(0, 2), (4, 6)], [(4, 2), (0, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.5), (2, 4.5)], [(2, 5.8), (2, 6)]],
}
INK = BLACK
STROKE = 2.6


def strokes(c, lines, w=STROKE):
    for line in lines:
        for (ax, ay), (bx, by) in zip(line, line[1:]):
            c.line(ax, ay, bx, by, w, INK)


def text(c, chars, x, y, unit, w=STROKE):
    """Draws the characters left to right from (x, y), one grid unit being `unit` pixels."""
    for ch in chars:
        strokes(c, [[(x + gx * unit, y + gy * unit) for gx, gy in line] for line in GLYPHS[ch]], w)
        x += 6 * unit


def centred_text(chars, unit=3.2, w=STROKE):
    c = Canvas()
    width = (len(chars) * 6 - 2) * unit
    text(c, chars, (SIZE - width) / 2, (SIZE - 6 * unit) / 2, unit, w)
    return c


def symbol(lines, w=STROKE):
    c = Canvas()
    strokes(c, lines, w)
    return c


def key_icons():
    """The formula editor's key pad: 30 keys and the four pictures shown while Ctrl is held."""
    for digit in range(10):
        yield 268 + digit, centred_text(str(digit))
    yield 278, symbol([[(7, 16), (25, 16)], [(16, 7), (16, 25)]])
    yield 279, symbol([[(7, 16), (25, 16)]])
    yield 280, symbol([[(9, 9), (23, 23)], [(23, 9), (9, 23)]])
    c = symbol([[(7, 16), (25, 16)]])
    c.disc(16, 9, 2.2, INK)
    c.disc(16, 23, 2.2, INK)
    yield 281, c
    c = Canvas()
    strokes(c, [[(6, 5), (6, 27)], [(26, 5), (26, 27)]])
    text(c, "x", 11, 7, 2.5)
    yield 282, c
    yield 283, symbol([[(12, 4), (8, 10), (8, 22), (12, 28)], [(20, 4), (24, 10), (24, 22), (20, 28)]])
    c = Canvas()
    text(c, "1", 11, 1, 1.7, 2.2)
    strokes(c, [[(5, 15), (27, 15)]], 2.2)
    text(c, "x", 12, 15, 1.7, 2.2)
    yield 284, c
    c = symbol([[(3, 18), (7, 15), (11, 27), (16, 5), (29, 5)]], 2.2)
    text(c, "x", 16, 5, 2.2, 2.2)
    yield 285, c
    c = Canvas()
    c.disc(16, 24, 2.6, INK)
    yield 286, c
    c = Canvas()
    text(c, "x", 3, 9, 3.0)
    text(c, "?", 19, 1, 1.6, 2.0)
    yield 287, c
    yield 288, symbol([[(26, 16), (7, 16)], [(14, 9), (7, 16), (14, 23)]])
    yield 289, symbol([[(6, 16), (25, 16)], [(18, 9), (25, 16), (18, 23)]])
    yield 290, symbol([[(16, 26), (16, 7)], [(9, 14), (16, 7), (23, 14)]])
    yield 291, symbol([[(16, 6), (16, 25)], [(9, 18), (16, 25), (23, 18)]])
    yield 292, symbol([[(7, 12), (25, 12)], [(7, 20), (25, 20)]])
    yield 293, symbol([[(24, 7), (8, 16), (24, 25)]])
    yield 294, symbol([[(8, 7), (24, 16), (8, 25)]])
    yield 295, symbol([[(7, 12), (25, 12)], [(7, 20), (25, 20)], [(21, 5), (11, 27)]])
    yield 296, centred_text("and", 1.5, 2.0)
    yield 297, centred_text("or", 2.0, 2.2)
    yield 298, centred_text("not", 1.5, 2.0)
    yield 370, symbol([[(8, 5), (24, 12), (8, 19)], [(8, 25), (24, 25)]])
    yield 371, symbol([[(24, 5), (8, 12), (24, 19)], [(8, 25), (24, 25)]])
    c = Canvas()
    c.disc(15, 22, 2.6, INK)
    strokes(c, [[(17, 23), (13, 29)]], 2.2)
    yield 372, c


def axis_cursors():
    """Axis drags: the low end, the whole scale and the high end, horizontal (4096-4098) and vertical
    (4099-4101); 4102 points at a mark a click selects."""
    def end(c, horizontal, low):
        # A bar at the fixed end and a double arrow beside it.
        if horizontal:
            x = 26 if low else 5
            c.rect(x, 8, x + 2, 24, BLACK)
            c.rect(6 if low else 9, 15, 23 if low else 26, 17, BLACK)
            tip = 2 if low else 30
            c.polygon([(tip, 16), (tip + (6 if low else -6), 10), (tip + (6 if low else -6), 22)], BLACK)
        else:
            y = 5 if low else 26
            c.rect(8, y, 24, y + 2, BLACK)
            c.rect(15, 9 if low else 6, 17, 26 if low else 23, BLACK)
            tip = 30 if low else 2
            c.polygon([(16, tip), (10, tip - (6 if low else -6)), (22, tip - (6 if low else -6))], BLACK)
    for ident, horizontal, low in ((4096, True, True), (4098, True, False), (4099, False, True),
                                   (4101, False, False)):
        c = Canvas()
        end(c, horizontal, low)
        yield ident, c
    c = Canvas()
    arrows_cross(c, True, False)
    yield 4097, c
    c = Canvas()
    arrows_cross(c, False, True)
    yield 4100, c
    c = Canvas()
    c.polygon(ARROW, BLACK)
    c.disc(20, 22, 3, BLACK)
    yield 4102, c


def line_cursors():
    """Movable line drags: a turn about the pivot, drawn as a line from the pivot's dot to the grabbed
    corner with a curved arrow there: upper right 4108, upper left 4109, lower right 4110, lower left 4111;
    4112 slides the line."""
    for ident, right, upper in ((4108, True, True), (4109, False, True), (4110, True, False),
                                (4111, False, False)):
        c = Canvas()
        sx = 1 if right else -1
        sy = -1 if upper else 1
        px, py = 16 - 11 * sx, 16 - 11 * sy
        gx, gy = 16 + 9 * sx, 16 + 9 * sy
        c.disc(px, py, 3, BLACK)
        c.line(px, py, gx, gy, 2.5, BLACK)
        # A quarter arc about the pivot through the grabbed end, ending in an arrow head.
        steps = 12
        pts = []
        for i in range(steps + 1):
            a = math.atan2(gy - py, gx - px) + (i / steps - 0.5) * 0.9
            pts.append((px + 25 * math.cos(a), py + 25 * math.sin(a)))
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, 2, BLACK)
        (ex, ey), (fx, fy) = pts[-1], pts[-2]
        dx, dy = ex - fx, ey - fy
        n = math.hypot(dx, dy) or 1.0
        dx, dy = dx / n, dy / n
        c.polygon([(ex + 4 * dx, ey + 4 * dy), (ex - 3 * dx - 4 * dy, ey - 3 * dy + 4 * dx),
                   (ex - 3 * dx + 4 * dy, ey - 3 * dy - 4 * dx)], BLACK)
        yield ident, c
    c = Canvas()
    c.line(6, 22, 22, 6, 2.5, BLACK)
    c.line(10, 26, 26, 10, 2.5, BLACK)
    c.polygon([(3, 29), (3, 20), (12, 29)], BLACK)
    c.polygon([(29, 3), (20, 3), (29, 12)], BLACK)
    yield 4112, c


# Sliders: the thumb (263) and the animation button stopped (264, pressed 266) and running (265, pressed 267).
def slider_icons():
    c = Canvas()
    c.polygon([(8, 4), (24, 4), (24, 18), (16, 28), (8, 18)], (40, 40, 40, 255))
    c.polygon([(10, 6), (22, 6), (22, 17), (16, 25), (10, 17)], (90, 130, 220, 255))
    yield 263, c
    for ident, running, pressed in ((264, False, False), (265, True, False), (266, False, True),
                                    (267, True, True)):
        c = Canvas()
        c.rect(2, 2, 30, 30, (70, 70, 70, 255))
        c.rect(3, 3, 29, 29, (200, 200, 200, 255) if pressed else WHITE)
        if running:
            c.rect(10, 9, 14, 23, BLACK)
            c.rect(18, 9, 22, 23, BLACK)
        else:
            c.polygon([(11, 8), (23, 16), (11, 24)], (30, 140, 60, 255))
        yield ident, c


# Derived collections: per kind (samples 305-307, measures 308-310, scrambles 311-313) the empty box,
# the box with cases and the case icon, in the kind's colour.
def derived_icons():
    kinds = ((305, (40, 90, 200, 255)), (308, (30, 150, 60, 255)), (311, (150, 50, 170, 255)))
    for first, colour in kinds:
        for offset, balls in ((0, False), (1, True)):
            c = Canvas()
            c.polygon([(3, 12), (29, 12), (26, 28), (6, 28)], (70, 70, 70, 255))
            c.polygon([(5, 14), (27, 14), (25, 26), (7, 26)], colour)
            if balls:
                for cx, cy in ((11, 10), (17, 8), (22, 11)):
                    c.disc(cx, cy, 3.5, colour)
                    c.ring(cx, cy, 3.5, 1, (40, 40, 40, 255))
            yield first + offset, c
        c = Canvas()
        c.disc(16, 16, 12, colour)
        c.ring(16, 16, 12, 2, (30, 30, 30, 255))
        yield first + 2, c


for ident, canvas in list(cursors()) + list(axis_cursors()) + list(line_cursors()):
    canvas.outline()
    canvas.save(os.path.join(HERE, "..", "cursors", "%d.png" % ident))
for ident, canvas in icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))
for ident, canvas in toolbar_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))
for ident, canvas in key_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))


def bound_cursors():
    """Bin and bar boundary drags: a bar across a double arrow, horizontal (4103) and vertical (4105)."""
    c = Canvas()
    arrows_cross(c, True, False)
    c.rect(15, 6, 17, 26, BLACK)
    yield 4103, c
    c = Canvas()
    arrows_cross(c, False, True)
    c.rect(6, 15, 26, 17, BLACK)
    yield 4105, c


for ident, canvas in bound_cursors():
    canvas.outline()
    canvas.save(os.path.join(HERE, "..", "cursors", "%d.png" % ident))
for ident, canvas in slider_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))
for ident, canvas in derived_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))


# The inspector's case steps, shown at 16 pixels: previous (302, pressed 303, disabled 304) and next (299,
# pressed 300, disabled 301), a triangle on a raised button face.
def case_step_icons():
    for first, forwards in ((299, True), (302, False)):
        for offset, face, arrow in ((0, (212, 208, 200, 255), BLACK),
                                    (1, (160, 160, 164, 255), BLACK),
                                    (2, (212, 208, 200, 255), (160, 160, 164, 255))):
            c = Canvas()
            c.rect(0, 0, 32, 32, (64, 64, 64, 255))
            c.rect(0, 0, 30, 30, WHITE if offset != 1 else (64, 64, 64, 255))
            c.rect(2, 2, 30, 30, face)
            tip, back = (23, 9) if forwards else (9, 23)
            c.polygon([(back, 7), (tip, 16), (back, 25)], arrow)
            yield first + offset, c


for ident, canvas in case_step_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))


# The case icons named by string list 1280 (items 4 to 59) that formulas and Paste As Case Icon give
# cases: people, animals, things, shapes in colours, dice, coins, weather and locks.
def named_icons():
    skin = (236, 190, 150, 255)
    dark = (40, 40, 40, 255)

    def person(c, shirt, legs, woman, hair):
        c.disc(16, 7, 4.5, skin)
        c.rect(11, 2, 21, 5, hair)
        if woman:
            c.polygon([(16, 11), (24, 25), (8, 25)], shirt)
        else:
            c.rect(11, 12, 21, 22, shirt)
        c.rect(9, 12, 11, 20, skin)
        c.rect(21, 12, 23, 20, skin)
        c.rect(12, 22 if not woman else 25, 15, 30, legs)
        c.rect(17, 22 if not woman else 25, 20, 30, legs)

    def shape(colour, square):
        c = Canvas()
        if square:
            c.rect(5, 5, 27, 27, dark)
            c.rect(6, 6, 26, 26, colour)
        else:
            c.disc(16, 16, 12, dark)
            c.disc(16, 16, 11, colour)
        return c

    def die(pips):
        c = Canvas()
        c.rect(4, 4, 28, 28, dark)
        c.rect(5, 5, 27, 27, WHITE)
        spots = {1: [(16, 16)], 2: [(10, 10), (22, 22)], 3: [(10, 10), (16, 16), (22, 22)],
                 4: [(10, 10), (22, 10), (10, 22), (22, 22)],
                 5: [(10, 10), (22, 10), (16, 16), (10, 22), (22, 22)],
                 6: [(10, 9), (22, 9), (10, 16), (22, 16), (10, 23), (22, 23)]}[pips]
        for x, y in spots:
            c.disc(x, y, 2.4, BLACK)
        return c

    people = {318: ((200, 60, 120, 255), (60, 60, 160, 255), True, (90, 50, 20, 255)),
              319: ((40, 110, 200, 255), (50, 50, 50, 255), False, (60, 40, 20, 255)),
              336: ((200, 60, 40, 255), (40, 40, 120, 255), False, (20, 20, 20, 255)),
              337: ((40, 150, 60, 255), (90, 60, 30, 255), False, (200, 170, 60, 255)),
              338: ((230, 180, 30, 255), (40, 40, 40, 255), False, (120, 120, 120, 255)),
              344: ((130, 60, 180, 255), (40, 40, 40, 255), True, (20, 20, 20, 255)),
              345: ((40, 160, 160, 255), (90, 60, 30, 255), True, (220, 190, 80, 255)),
              346: ((230, 120, 30, 255), (40, 40, 120, 255), True, (150, 60, 20, 255))}
    for ident, (shirt, legs, woman, hair) in people.items():
        c = Canvas()
        person(c, shirt, legs, woman, hair)
        yield ident, c

    c = Canvas()  # machine
    c.rect(5, 6, 25, 28, (120, 120, 130, 255))
    c.rect(8, 9, 22, 17, WHITE)
    for x in (9, 14, 19):
        c.disc(x + 1.5, 13, 2, (200, 40, 40, 255))
    c.rect(26, 8, 28, 18, dark)
    c.disc(27, 7, 2.5, (200, 40, 40, 255))
    yield 262, c
    c = Canvas()  # mortarboard
    c.polygon([(2, 12), (16, 6), (30, 12), (16, 18)], dark)
    c.rect(10, 15, 22, 24, dark)
    c.line(27, 12, 27, 22, 1.2, (220, 180, 30, 255))
    yield 320, c
    yield 321, shape(BLACK, True)
    yield 322, shape(BLACK, False)
    c = Canvas()  # ball
    c.disc(16, 16, 12, (220, 90, 30, 255))
    c.line(4, 16, 28, 16, 1.2, dark)
    c.line(16, 4, 16, 28, 1.2, dark)
    yield 323, c
    c = Canvas()  # bird
    c.disc(14, 17, 8, (70, 130, 210, 255))
    c.disc(22, 11, 5, (70, 130, 210, 255))
    c.polygon([(26, 10), (31, 12), (26, 13)], (240, 170, 20, 255))
    c.disc(23, 10, 1, BLACK)
    c.polygon([(8, 13), (2, 8), (10, 18)], (40, 90, 170, 255))
    c.line(13, 24, 12, 29, 1, dark)
    c.line(17, 24, 18, 29, 1, dark)
    yield 324, c
    for ident, body in ((325, (200, 40, 40, 255)), (326, (40, 80, 200, 255))):
        c = Canvas()  # cars
        c.rect(3, 15, 29, 23, body)
        c.polygon([(8, 15), (11, 9), (21, 9), (25, 15)], body)
        c.rect(12, 11, 20, 15, (200, 230, 250, 255))
        c.disc(9, 23, 3.5, dark)
        c.disc(23, 23, 3.5, dark)
        yield ident, c
    c = Canvas()  # cat
    c.disc(16, 20, 9, (230, 150, 60, 255))
    c.disc(16, 11, 6, (230, 150, 60, 255))
    c.polygon([(10, 9), (11, 2), (15, 7)], (230, 150, 60, 255))
    c.polygon([(22, 9), (21, 2), (17, 7)], (230, 150, 60, 255))
    c.disc(14, 10, 1, BLACK)
    c.disc(18, 10, 1, BLACK)
    yield 327, c
    c = Canvas()  # corn
    c.polygon([(16, 2), (22, 10), (20, 26), (12, 26), (10, 10)], (240, 210, 50, 255))
    c.polygon([(8, 30), (12, 14), (16, 30)], (60, 160, 60, 255))
    c.polygon([(24, 30), (20, 14), (16, 30)], (60, 160, 60, 255))
    yield 328, c
    c = Canvas()  # dog
    c.rect(6, 14, 24, 22, (140, 90, 50, 255))
    c.disc(24, 11, 5, (140, 90, 50, 255))
    c.polygon([(20, 7), (18, 14), (22, 12)], (90, 50, 20, 255))
    c.disc(27, 12, 1.2, BLACK)
    for x in (7, 11, 18, 22):
        c.rect(x, 22, x + 2, 29, (140, 90, 50, 255))
    c.line(6, 15, 2, 10, 1.5, (140, 90, 50, 255))
    yield 329, c
    c = Canvas()  # earth
    c.disc(16, 16, 13, (40, 100, 210, 255))
    c.disc(11, 12, 5, (60, 160, 60, 255))
    c.disc(20, 21, 5, (60, 160, 60, 255))
    yield 330, c
    c = Canvas()  # frog
    c.disc(16, 19, 9, (60, 170, 60, 255))
    c.disc(11, 10, 4, (60, 170, 60, 255))
    c.disc(21, 10, 4, (60, 170, 60, 255))
    c.disc(11, 10, 1.5, BLACK)
    c.disc(21, 10, 1.5, BLACK)
    c.line(11, 21, 21, 21, 1, dark)
    yield 331, c
    c = Canvas()  # house
    c.polygon([(4, 15), (16, 4), (28, 15)], (180, 50, 40, 255))
    c.rect(7, 15, 25, 28, (230, 220, 190, 255))
    c.rect(14, 20, 18, 28, (120, 80, 40, 255))
    yield 332, c
    c = Canvas()  # fence
    for x in (4, 11, 18, 25):
        c.polygon([(x, 28), (x, 9), (x + 2, 6), (x + 4, 9), (x + 4, 28)], (160, 110, 60, 255))
    c.rect(2, 13, 30, 15, (120, 80, 40, 255))
    c.rect(2, 21, 30, 23, (120, 80, 40, 255))
    yield 333, c
    c = Canvas()  # houses
    for x, colour in ((2, (180, 50, 40, 255)), (16, (60, 90, 170, 255))):
        c.polygon([(x, 15), (x + 7, 8), (x + 14, 15)], colour)
        c.rect(x + 2, 15, x + 12, 27, (230, 220, 190, 255))
        c.rect(x + 6, 20, x + 9, 27, (120, 80, 40, 255))
    yield 334, c
    c = Canvas()  # land
    c.rect(0, 0, 32, 18, (170, 210, 240, 255))
    c.rect(0, 18, 32, 32, (90, 170, 70, 255))
    c.disc(8, 20, 6, (70, 150, 60, 255))
    yield 335, c
    c = Canvas()  # mountain
    c.polygon([(1, 28), (12, 8), (19, 18), (23, 12), (31, 28)], (120, 110, 100, 255))
    c.polygon([(9, 13), (12, 8), (15, 13)], WHITE)
    yield 339, c
    c = Canvas()  # pie
    c.disc(16, 16, 12, (210, 150, 60, 255))
    c.polygon([(16, 16), (16, 3), (28, 10)], WHITE)
    c.line(16, 16, 16, 4, 1, dark)
    c.line(16, 16, 27, 10, 1, dark)
    yield 340, c
    c = Canvas()  # rabbit
    c.disc(16, 21, 8, (200, 200, 200, 255))
    c.disc(16, 12, 5, (200, 200, 200, 255))
    c.rect(12, 1, 15, 10, (200, 200, 200, 255))
    c.rect(17, 1, 20, 10, (200, 200, 200, 255))
    c.disc(14, 11, 1, BLACK)
    c.disc(18, 11, 1, BLACK)
    yield 341, c
    c = Canvas()  # saturn
    c.disc(16, 16, 8, (220, 180, 90, 255))
    c.ring(16, 16, 14, 2, (160, 120, 60, 255))
    yield 342, c
    c = Canvas()  # skyline
    for x0, x1, top in ((2, 8, 14), (8, 13, 6), (13, 20, 11), (20, 25, 4), (25, 30, 16)):
        c.rect(x0, top, x1, 30, (70, 70, 100, 255))
        for y in range(top + 2, 28, 4):
            c.rect(x0 + 2, y, x1 - 2, y + 1, (240, 220, 120, 255))
    yield 343, c
    colours = ((347, (150, 150, 150, 255)), (349, (40, 80, 210, 255)), (351, (40, 160, 60, 255)),
               (353, (240, 210, 40, 255)), (355, (140, 60, 180, 255)), (357, (210, 40, 40, 255)))
    for ident, colour in colours:
        yield ident, shape(colour, True)
        yield ident + 1, shape(colour, False)
    for pips in range(1, 7):
        yield 358 + pips, die(pips)
    for ident, heads in ((365, True), (366, False)):
        c = Canvas()
        c.disc(16, 16, 13, (150, 120, 40, 255))
        c.disc(16, 16, 11.5, (230, 195, 80, 255))
        if heads:
            c.disc(16, 13, 4, (150, 120, 40, 255))
            c.rect(11, 17, 21, 23, (150, 120, 40, 255))
        else:
            c.rect(10, 14, 22, 18, (150, 120, 40, 255))
            c.rect(14, 10, 18, 22, (150, 120, 40, 255))
        yield ident, c
    c = Canvas()  # sun
    for i in range(8):
        a = i * math.pi / 4
        c.line(16 + 8 * math.cos(a), 16 + 8 * math.sin(a), 16 + 14 * math.cos(a), 16 + 14 * math.sin(a), 2,
               (240, 170, 20, 255))
    c.disc(16, 16, 7, (250, 210, 30, 255))
    yield 367, c
    c = Canvas()  # clouds
    for x, y, r in ((10, 18, 6), (17, 13, 7), (23, 18, 6)):
        c.disc(x, y, r, (180, 180, 190, 255))
    c.rect(6, 18, 27, 24, (180, 180, 190, 255))
    yield 368, c
    c = Canvas()  # rain
    for x, y, r in ((10, 11, 5), (16, 8, 6), (22, 11, 5)):
        c.disc(x, y, r, (140, 140, 155, 255))
    for x in (9, 15, 21):
        c.line(x + 2, 18, x, 28, 1.5, (40, 100, 220, 255))
    yield 369, c
    for ident, closed in ((373, True), (374, False)):
        c = Canvas()  # locks
        c.ring(16, 12, 7, 2.5, (120, 120, 120, 255))
        if not closed:
            c.rect(16, 10, 24, 16, CLEAR)
        c.rect(7, 14, 25, 29, (200, 160, 40, 255))
        c.disc(16, 20, 2, dark)
        c.rect(15, 20, 17, 25, dark)
        yield ident, c


for ident, canvas in named_icons():
    canvas.save(os.path.join(HERE, "..", "icons", "%d.png" % ident))
