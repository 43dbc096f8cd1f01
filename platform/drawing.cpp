// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/drawing.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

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

DeviceContext::DeviceContext(std::int32_t width, std::int32_t height, std::int32_t ratio)
    : ratio_(ratio), image_(width * ratio, height * ratio, QImage::Format_RGB32)
{
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
    setClip(std::nullopt);
}

void DeviceContext::setClip(const std::optional<Rect>& clip)
{
    clip_ = clip;
    deviceClip_ = deviceRect(clip.value_or(Rect{0, 0, image_.width() / ratio_, image_.height() / ratio_}));
}

Pen DeviceContext::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::selectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
RasterOp DeviceContext::setRasterOp(RasterOp op) { return std::exchange(op_, op); }

Colour DeviceContext::pixel(std::int32_t x, std::int32_t y) const
{
    const QRgb rgb = image_.pixel(x * ratio_, y * ratio_);
    return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
            static_cast<std::uint8_t>(qBlue(rgb))};
}

// The rectangle in device pixels, cut to the image and the clip.
Rect DeviceContext::deviceRect(const Rect& rect) const
{
    Rect area{std::max(rect.left * ratio_, 0), std::max(rect.top * ratio_, 0),
              std::min(rect.right * ratio_, image_.width()), std::min(rect.bottom * ratio_, image_.height())};
    if (clip_) {
        area.left = std::max(area.left, clip_->left * ratio_);
        area.top = std::max(area.top, clip_->top * ratio_);
        area.right = std::min(area.right, clip_->right * ratio_);
        area.bottom = std::min(area.bottom, clip_->bottom * ratio_);
    }
    return area;
}

void DeviceContext::plot(std::int32_t x, std::int32_t y, Colour colour)
{
    if (x < deviceClip_.left || y < deviceClip_.top || x >= deviceClip_.right || y >= deviceClip_.bottom) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    line[x] = op_ == RasterOp::invert ? (~line[x] & 0x00FFFFFFu) | 0xFF000000u : toRgb(colour);
}

void DeviceContext::fillRect(const Rect& rect, const Brush& brush)
{
    const QRgb rgb = toRgb(brush.colour);
    const Rect area = deviceRect(rect);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + area.left, line + std::max(area.left, area.right), rgb);
    }
}

// The outline is a ring of the pen's width along the box's ellipse: a one-pixel
// pen stays inside the box, a wider one straddles the ellipse. Every pixel of the
// figure is painted exactly once, either by the pen or by the brush. Worked out
// in device pixels, so that the circle's edge is as fine as they are.
void DeviceContext::ellipse(const Rect& box) { drawEllipse(box, true); }
void DeviceContext::ring(const Rect& box) { drawEllipse(box, false); }

void DeviceContext::drawEllipse(const Rect& box, bool filled)
{
    const double k = ratio_;
    const double cx = k * (box.left + box.right) / 2.0, cy = k * (box.top + box.bottom) / 2.0;
    const double a = k * box.width() / 2.0, b = k * box.height() / 2.0;
    const double width = std::max(pen_.width, 1);
    const double outerGrow = k * (width - 1) / 2.0, innerShrink = k * (width + 1) / 2.0;
    const std::int32_t reach = static_cast<std::int32_t>(std::ceil(outerGrow)) + 1;
    for (std::int32_t y = box.top * ratio_ - reach; y < box.bottom * ratio_ + reach; ++y) {
        for (std::int32_t x = box.left * ratio_ - reach; x < box.right * ratio_ + reach; ++x) {
            if (!insideEllipse(x, y, cx, cy, a + outerGrow, b + outerGrow)) continue;
            const bool inner = insideEllipse(x, y, cx, cy, a - innerShrink, b - innerShrink);
            if (inner && !filled) continue;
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

// The logical pixels of the line, each one a block of device pixels.
void DeviceContext::drawThinLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const std::int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const std::int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int32_t error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        for (std::int32_t by = 0; by < ratio_; ++by)
            for (std::int32_t bx = 0; bx < ratio_; ++bx) plot(x0 * ratio_ + bx, y0 * ratio_ + by, pen_.colour);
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
// the bottom right. The segment joins the centres of its end pixels, which lie
// between device pixels at an even ratio.
void DeviceContext::drawWideLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const double k = ratio_;
    const double half = k * pen_.width / 2.0;
    const double shift = pen_.width % 2 == 0 ? 0.5 : 0.0;
    auto toDevice = [k, shift](std::int32_t v) { return k * (v + shift + 0.5) - 0.5; };
    const double ax = toDevice(x0), ay = toDevice(y0), bx = toDevice(x1), by = toDevice(y1);
    const double vx = bx - ax, vy = by - ay, length2 = vx * vx + vy * vy;
    const auto from = [half](double p, double q) { return static_cast<std::int32_t>(std::floor(std::min(p, q) - half)); };
    const auto to = [half](double p, double q) { return static_cast<std::int32_t>(std::ceil(std::max(p, q) + half)); };
    for (std::int32_t y = from(ay, by); y <= to(ay, by); ++y) {
        for (std::int32_t x = from(ax, bx); x <= to(ax, bx); ++x) {
            double t = length2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / length2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double ex = x - (ax + t * vx), ey = y - (ay + t * vy);
            if (ex * ex + ey * ey <= half * half) plot(x, y, pen_.colour);
        }
    }
}

void DeviceContext::text(const Rect& box, const QString& text, std::int32_t pixelHeight, int alignment)
{
    QPainter painter(&image_);
    // The device clip in logical pixels: image_ carries its ratio.
    painter.setClipRect(QRectF(deviceClip_.left / double(ratio_), deviceClip_.top / double(ratio_),
                               deviceClip_.width() / double(ratio_), deviceClip_.height() / double(ratio_)));
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, pixelHeight));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(pen_.colour.red, pen_.colour.green, pen_.colour.blue));
    painter.drawText(QRect(box.left, box.top, box.width(), box.height()), alignment, text);
}

void DeviceContext::copyFrom(const DeviceContext& source, const Rect& rect)
{
    const Rect area = deviceRect(rect);
    const std::int32_t right = std::min(area.right, source.image_.width());
    const std::int32_t bottom = std::min(area.bottom, source.image_.height());
    for (std::int32_t y = area.top; y < bottom; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.image_.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::copy(from + area.left, from + std::max(area.left, right), to + area.left);
    }
}
