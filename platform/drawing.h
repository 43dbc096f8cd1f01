// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

// Pixel-exact drawing into an image, with the rules the field's drawing is built
// on: a selected pen and brush, rectangles that exclude their right and bottom
// edges, lines that leave out their end pixel, and an inverting mode in which a
// figure drawn twice leaves the image as it was. No antialiasing anywhere.
//
// Coordinates, sizes and pen widths are logical pixels. The image has `ratio`
// device pixels to a logical pixel each way, and every figure is drawn with them:
// a rectangle, a circle or a wide line covers the same logical area at every
// ratio, with edges as fine as the device pixels. One-pixel lines, which lie on
// whole logical pixels anyway, are drawn as blocks of ratio × ratio. At ratio 1
// a device pixel is a logical one.

struct Colour {
    std::uint8_t red, green, blue;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Left and top included, right and bottom excluded.
struct Rect {
    std::int32_t left, top, right, bottom;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A solid pen; widths below 2 draw one-pixel lines.
struct Pen {
    Colour colour;
    std::int32_t width = 1;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Colour colour;
    friend bool operator==(const Brush&, const Brush&) = default;
};

enum class RasterOp {
    copyPen,  // pen and brush paint their colour
    invert,   // every pixel of the figure is inverted, whatever the colours
};

class DeviceContext {
public:
    // A fresh image is black, as a new bitmap is. Width and height are logical.
    DeviceContext(std::int32_t width, std::int32_t height, std::int32_t ratio = 1);

    std::int32_t ratio() const { return ratio_; }

    Pen selectPen(const Pen& pen);        // returns the pen it replaces
    Brush selectBrush(const Brush& brush); // returns the brush it replaces
    RasterOp setRasterOp(RasterOp op);     // returns the one it replaces

    // Fills with the given brush; the raster operation does not apply.
    void fillRect(const Rect& rect, const Brush& brush);
    // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
    void ellipse(const Rect& box);
    // Its outline only: what lies inside stays as it was.
    void ring(const Rect& box);
    // Nothing outside the clip is drawn, until it is set to none again.
    void setClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& clip() const { return clip_; }
    void moveTo(std::int32_t x, std::int32_t y);
    // One-pixel lines leave out their end pixel; wider ones have round ends.
    void lineTo(std::int32_t x, std::int32_t y);
    // Text in the box, aligned as Qt's alignment flags say, in the pen's colour,
    // of the pixel height given, in the application's font without antialiasing:
    // the same text comes out in the same pixels every time. The clip applies,
    // the raster operation does not.
    void text(const Rect& box, const QString& text, std::int32_t pixelHeight, int alignment);
    // Copies the rectangle of source, drawn at the same ratio, into the same place
    // of this image.
    void copyFrom(const DeviceContext& source, const Rect& rect);

    // In device pixels, its device pixel ratio set.
    const QImage& image() const { return image_; }
    // The colour of logical pixel (x, y): that of the first of its device pixels.
    Colour pixel(std::int32_t x, std::int32_t y) const;

private:
    Rect deviceRect(const Rect& rect) const;
    void plot(std::int32_t x, std::int32_t y, Colour colour);
    void drawEllipse(const Rect& box, bool filled);
    void drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void drawWideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

    std::int32_t ratio_;
    QImage image_;
    Pen pen_{{0, 0, 0}, 1};
    Brush brush_{{255, 255, 255}};
    RasterOp op_ = RasterOp::copyPen;
    std::int32_t penX_ = 0, penY_ = 0;
    std::optional<Rect> clip_;
    Rect deviceClip_;  // where plot may draw, in device pixels
};
