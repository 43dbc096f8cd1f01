#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quillet developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the desktop icons of the game into icons/: the program's icon (the
figures of ui/images/draw_images.py) as PNG files of the sizes a desktop asks
the hicolor theme for, and as one scalable SVG drawn from the same figures.

Only the standard library is used. Run it again after changing the icon."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "ui", "images"))
import draw_images  # noqa: E402

NAME = "org.quillet.Quillet"
SIZES = (16, 24, 32, 48, 64, 128, 256)


def svg_colour(colour):
    r, g, b, a = colour
    assert a == 255, "the icon's figures are opaque"
    return "#%02x%02x%02x" % (r, g, b)


def svg_figure(kind, colour, args):
    if kind == "box":
        left, top, right, bottom, radius = args
        corner = ' rx="%g"' % radius if radius else ""
        return '<rect x="%g" y="%g" width="%g" height="%g"%s fill="%s"/>' % (
            left, top, right - left, bottom - top, corner, svg_colour(colour))
    if kind == "line":
        width, points = args
        return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%g" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (
                    " ".join("%g,%g" % p for p in points), svg_colour(colour), width))
    if kind == "disc":
        cx, cy, r = args
        return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, svg_colour(colour))
    raise ValueError(kind)


def write_svg(path):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
             "  <title>Quillet</title>"]
    lines += ["  " + svg_figure(*figure) for figure in draw_images.ICON]
    lines.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    for size in SIZES:
        folder = os.path.join(HERE, "icons", "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        draw_images.write_png(os.path.join(folder, NAME + ".png"), size, size,
                              draw_images.render_icon(size), alpha=True)
    folder = os.path.join(HERE, "icons", "hicolor", "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    write_svg(os.path.join(folder, NAME + ".svg"))


if __name__ == "__main__":
    main()
