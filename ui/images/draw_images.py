#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program's pictures into this folder: icon107.png (the program's
icon, a ball on a piece of green field), bitmap117.png (two players passing
a ball, on white, which the picture control treats as transparent) and
animation115.png (the clip of the connect dialog: a ball rolling from one end to
the other, pencilling its way behind it, on a transparent ground; its frames
stacked from top to bottom) and rules118.png (the field of ../screenshots/rules.png
without the captions above and below it, which the How to play dialog shows as
texts of its own, in the user's language).

Only the standard library is used. Run it again after changing a drawing."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def write_png(path, width, height, pixels, alpha):
    """pixels: rows of (r, g, b, a) tuples."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for p in row:
            raw.extend(p[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def read_png(path):
    """The rows of (r, g, b, a) tuples of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour_type in (2, 6) and interlace == 0, path
        elif kind == b"IDAT":
            idat += body
    channels = 4 if colour_type == 6 else 3
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + ((a + b) >> 1)) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        rows.append([tuple(line[x:x + channels]) + ((255,) if channels == 3 else ())
                     for x in range(0, stride, channels)])
    return width, height, rows


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


class Canvas:
    """Shapes are tests on a point; each pixel takes the colour of the last
    shape that covers its centre (or, with supersampling, a blend by coverage)."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.shapes = []
        self.background = background

    def add(self, colour, inside):
        self.shapes.append((colour, inside))

    def colour_at(self, x, y):
        colour = self.background
        for c, inside in self.shapes:
            if inside(x, y):
                colour = c
        return colour

    def render(self, samples):
        rows = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(samples):
                    for sx in range(samples):
                        r, g, b, a = self.colour_at(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
                        acc[0] += r * a
                        acc[1] += g * a
                        acc[2] += b * a
                        acc[3] += a
                n = samples * samples
                a = acc[3] / n
                if a == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append(tuple(round(v / acc[3]) for v in acc[:3]) + (round(a),))
            rows.append(row)
        return rows


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def rounded_box(left, top, right, bottom, radius):
    def inside(x, y):
        if not (left <= x < right and top <= y < bottom):
            return False
        cx = min(max(x, left + radius), right - radius)
        cy = min(max(y, top + radius), bottom - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def stroke(points, width):
    segments = list(zip(points, points[1:]))
    return lambda x, y: any(distance_to_segment(x, y, *a, *b) <= width / 2 for a, b in segments)


# The program's icon on a square of 32 units, as figures that both a raster
# drawing (here) and the scalable one of packaging/draw_icons.py understand:
#   ("box", colour, (left, top, right, bottom, corner radius))
#   ("line", colour, (width, [points]))    round ends and joins
#   ("disc", colour, (centre x, centre y, radius))
ICON_GRID = (120, 196, 120, 255)
ICON = (
    [("box", (46, 139, 60, 255), (1, 1, 31, 31, 5))]
    + [("box", ICON_GRID, (i - 0.5, 1, i + 0.5, 31, 0)) for i in (8.5, 16.5, 24.5)]
    + [("box", ICON_GRID, (1, i - 0.5, 31, i + 0.5, 0)) for i in (8.5, 16.5, 24.5)]
    + [
        ("line", (255, 255, 255, 255), (2.2, [(8.5, 24.5), (16.5, 16.5), (16.5, 8.5)])),
        ("disc", (20, 20, 20, 255), (16.5, 8.5, 6.0)),
        ("disc", (242, 53, 115, 255), (16.5, 8.5, 4.8)),
        ("disc", (255, 190, 210, 255), (15.0, 7.0, 1.4)),
    ]
)


def draw_figures(canvas, figures, scale):
    """Adds the figures to the canvas, their units scaled to pixels."""
    for kind, colour, args in figures:
        if kind == "box":
            left, top, right, bottom, radius = (v * scale for v in args)
            canvas.add(colour, rounded_box(left, top, right, bottom, radius))
        elif kind == "line":
            width, points = args
            canvas.add(colour, stroke([(x * scale, y * scale) for x, y in points], width * scale))
        elif kind == "disc":
            cx, cy, r = (v * scale for v in args)
            canvas.add(colour, disc(cx, cy, r))


def render_icon(size):
    """The icon as rows of pixels, size pixels square, edges blended."""
    c = Canvas(size, size, (0, 0, 0, 0))
    draw_figures(c, ICON, size / 32)
    return c.render(4)


def draw_icon():
    write_png(os.path.join(HERE, "icon107.png"), 32, 32, render_icon(32), alpha=True)


def player(c, left, shirt, facing):
    """A small figure 14 pixels wide standing on the bottom line; facing is +1 or -1."""
    skin, shorts, shoes = (222, 172, 130, 255), (30, 30, 30, 255), (60, 40, 20, 255)
    cx = left + 7
    c.add(skin, disc(cx, 7.5, 3.6))
    c.add(shirt, box(cx - 4, 12, cx + 4, 23))
    c.add(shirt, stroke([(cx - 3.5, 13.5), (cx - 6.5 * facing, 19.5)], 2.6))
    c.add(shirt, stroke([(cx + 3.5, 13.5), (cx + 6.0 * facing, 17.5)], 2.6))
    c.add(shorts, box(cx - 4, 23, cx + 4, 27))
    c.add(skin, stroke([(cx - 2, 27), (cx - 2, 34)], 2.6))
    c.add(skin, stroke([(cx + 2, 27), (cx + 2 + 5 * facing, 33)], 2.6))
    c.add(shoes, box(cx - 4, 34, cx + 1, 37))
    c.add(shoes, stroke([(cx + 2 + 5 * facing, 33.5), (cx + 4 + 5 * facing, 34.5)], 2.6))


def draw_partners():
    white = (255, 255, 255, 255)
    c = Canvas(58, 39, white)
    c.add((110, 170, 90, 255), box(0, 37, 58, 39))
    player(c, 2, (50, 50, 180, 255), +1)
    player(c, 42, (200, 40, 40, 255), -1)
    # the ball in flight between them and the dashes of its way
    for x, y in ((19, 31), (23, 29)):
        c.add((150, 150, 150, 255), box(x, y, x + 2, y + 1))
    c.add((20, 20, 20, 255), disc(30.5, 25.5, 4.2))
    c.add((250, 250, 240, 255), disc(30.5, 25.5, 3.2))
    c.add((20, 20, 20, 255), box(30, 24, 32, 26))
    # one sample a pixel: no blended edges, so the only white is the background
    write_png(os.path.join(HERE, "bitmap117.png"), 58, 39, c.render(1), alpha=False)


CLIP_WIDTH, CLIP_HEIGHT, CLIP_FRAMES = 200, 15, 31


def draw_rolling_ball(frame):
    """One frame of the clip: the ball rolls from the left end to the right one over
    the frames, so that the loop starts each pass anew from the left."""
    radius, mid = 6.0, CLIP_HEIGHT / 2
    start, end = radius + 1, CLIP_WIDTH - radius - 1
    cx = start + (end - start) * frame / (CLIP_FRAMES - 1)
    c = Canvas(CLIP_WIDTH, CLIP_HEIGHT, (0, 0, 0, 0))
    # the way behind the ball: pencil dashes three pixels long, six apart
    c.add((90, 110, 170, 255), lambda x, y: 1 <= x < cx - radius and abs(y - mid) <= 0.75 and (x - 1) % 6 < 3)
    c.add((20, 20, 20, 255), disc(cx, mid, radius))
    c.add((250, 250, 240, 255), disc(cx, mid, radius - 1.0))
    # a patch on the ball turns as it rolls without slipping
    angle = (cx - start) / radius
    c.add((20, 20, 20, 255), disc(cx + 2.6 * math.sin(angle), mid - 2.6 * math.cos(angle), 1.8))
    return c.render(4)


def draw_clip():
    rows = []
    for frame in range(CLIP_FRAMES):
        rows.extend(draw_rolling_ball(frame))
    write_png(os.path.join(HERE, "animation115.png"), CLIP_WIDTH, CLIP_HEIGHT * CLIP_FRAMES, rows, alpha=True)


def draw_rules_field():
    """The rows of the field in the README's labelled picture: those whose first
    pixel is not the white of the captions' bands."""
    width, _, rows = read_png(os.path.join(HERE, "..", "screenshots", "rules.png"))
    field = [row for row in rows if row[0][:3] != (255, 255, 255)]
    write_png(os.path.join(HERE, "rules118.png"), width, len(field), field, alpha=False)


if __name__ == "__main__":
    draw_icon()
    draw_partners()
    draw_clip()
    draw_rules_field()
