#include "platform/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QRgb toRgb(Colour c) { return qRgb(c.red, c.green, c.blue); }

// Whether the centre of pixel (x, y) lies inside the ellipse of centre (cx, cy)
// and half-axes (a, b).
bool insideEllipse(double x, double y, double cx, double cy, double a, double b)
{
    if (a <= 0 || b <= 0) return false;
    const double dx = (x + 0.5 - cx) / a, dy = (y + 0.5 - cy) / b;
    return dx * dx + dy * dy <= 1.0;
}

} // namespace

DeviceContext::DeviceContext(std::int32_t width, std::int32_t height) : image_(width, height, QImage::Format_RGB32)
{
    image_.fill(Qt::black);
}

Pen DeviceContext::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
RasterOp DeviceContext::setRasterOp(RasterOp op) { return std::exchange(op_, op); }

Colour DeviceContext::pixel(std::int32_t x, std::int32_t y) const
{
    const QRgb rgb = image_.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

void DeviceContext::plot(std::int32_t x, std::int32_t y, Colour colour)
{
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    line[x] = op_ == RasterOp::invert ? (~line[x] & 0x00FFFFFFu) | 0xFF000000u : toRgb(colour);
}

void DeviceContext::fillRect(const Rect& rect, const Brush& brush)
{
    const QRgb rgb = toRgb(brush.colour);
    const std::int32_t left = std::max(rect.left, 0), right = std::min(rect.right, image_.width());
    const std::int32_t top = std::max(rect.top, 0), bottom = std::min(rect.bottom, image_.height());
    for (std::int32_t y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + left, line + std::max(left, right), rgb);
    }
}

// The outline is a ring of the pen's width along the box's ellipse: a one-pixel
// pen stays inside the box, a wider one straddles the ellipse. Every pixel of the
// figure is painted exactly once, either by the pen or by the brush.
void DeviceContext::ellipse(const Rect& box)
{
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double a = box.width() / 2.0, b = box.height() / 2.0;
    const double width = std::max(pen_.width, 1);
    const double outerGrow = (width - 1) / 2.0, innerShrink = outerGrow + 1;
    const std::int32_t reach = static_cast<std::int32_t>(std::ceil(outerGrow)) + 1;
    for (std::int32_t y = box.top - reach; y < box.bottom + reach; ++y) {
        for (std::int32_t x = box.left - reach; x < box.right + reach; ++x) {
            if (!insideEllipse(x, y, cx, cy, a + outerGrow, b + outerGrow)) continue;
            const bool inner = insideEllipse(x, y, cx, cy, a - innerShrink, b - innerShrink);
            plot(x, y, inner ? brush_.colour : pen_.colour);
        }
    }
}

void DeviceContext::moveTo(std::int32_t x, std::int32_t y)
{
    penX_ = x;
    penY_ = y;
}

void DeviceContext::lineTo(std::int32_t x, std::int32_t y)
{
    if (pen_.width < 2) drawThinLine(penX_, penY_, x, y);
    else drawWideLine(penX_, penY_, x, y);
    moveTo(x, y);
}

void DeviceContext::drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const std::int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const std::int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int32_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plot(x0, y0, pen_.colour);
        const std::int32_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Every pixel whose centre lies within half the pen's width of the segment. An
// even width cannot be centred on a pixel row, so it leans half a pixel towards
// the bottom right.
void DeviceContext::drawWideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const double half = pen_.width / 2.0;
    const double shift = pen_.width % 2 == 0 ? 0.5 : 0.0;
    const double ax = x0 + shift, ay = y0 + shift, bx = x1 + shift, by = y1 + shift;
    const double vx = bx - ax, vy = by - ay, length2 = vx * vx + vy * vy;
    const std::int32_t reach = pen_.width / 2 + 1;
    for (std::int32_t y = std::min(y0, y1) - reach; y <= std::max(y0, y1) + reach; ++y) {
        for (std::int32_t x = std::min(x0, x1) - reach; x <= std::max(x0, x1) + reach; ++x) {
            double t = length2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (ax + t * vx), ey = y - (ay + t * vy);
            if (ex * ex + ey * ey <= half * half) plot(x, y, pen_.colour);
        }
    }
}

void DeviceContext::copyFrom(const DeviceContext& source, const Rect& rect)
{
    const std::int32_t left = std::max({rect.left, 0}), top = std::max(rect.top, 0);
    const std::int32_t right = std::min({rect.right, image_.width(), source.image_.width()});
    const std::int32_t bottom = std::min({rect.bottom, image_.height(), source.image_.height()});
    for (std::int32_t y = top; y < bottom; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::copy(from + left, from + std::max(left, right), to + left);
    }
}
