#pragma once
#include <QImage>

#include <cstdint>

// Pixel-exact drawing into an image, with the rules the field's drawing is built
// on: a selected pen and brush, rectangles that exclude their right and bottom
// edges, lines that leave out their end pixel, and an inverting mode in which a
// figure drawn twice leaves the image as it was. No antialiasing anywhere.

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
    // A fresh image is black, as a new bitmap is.
    DeviceContext(std::int32_t width, std::int32_t height);

    Pen selectPen(const Pen& pen);        // returns the pen it replaces
    Brush selectBrush(const Brush& brush); // returns the brush it replaces
    RasterOp setRasterOp(RasterOp op);     // returns the one it replaces

    // Fills with the given brush; the raster operation does not apply.
    void fillRect(const Rect& rect, const Brush& brush);
    // The ellipse inscribed in the box, outlined with the pen and filled with the brush.
    void ellipse(const Rect& box);
    void moveTo(std::int32_t x, std::int32_t y);
    // One-pixel lines leave out their end pixel; wider ones have round ends.
    void lineTo(std::int32_t x, std::int32_t y);
    // Copies the rectangle of source into the same place of this image.
    void copyFrom(const DeviceContext& source, const Rect& rect);

    const QImage& image() const { return image_; }
    Colour pixel(std::int32_t x, std::int32_t y) const;

private:
    void plot(std::int32_t x, std::int32_t y, Colour colour);
    void drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    void drawWideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);

    QImage image_;
    Pen pen_{{0, 0, 0}, 1};
    Brush brush_{{255, 255, 255}};
    RasterOp op_ = RasterOp::copyPen;
    std::int32_t penX_ = 0, penY_ = 0;
};
