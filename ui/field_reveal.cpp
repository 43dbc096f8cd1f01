// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/field_reveal.h"

#include "game/random.h"
#include "platform/window.h"

#include <QRect>

#include <algorithm>
#include <numeric>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr std::int32_t revealColumns = 70;
constexpr std::int32_t tilesPerRevealPause = 100;
constexpr auto revealPause = 10ms;

// Tiles numbered row by row, 70 to a row; added in that order, a region grows
// at its end instead of being rebuilt for every tile.
QRegion regionOfTiles(std::vector<std::int32_t> tiles, std::int32_t tile)
{
    std::sort(tiles.begin(), tiles.end());
    QRegion region;
    for (const std::int32_t k : tiles) region += QRect(k % revealColumns * tile, k / revealColumns * tile, tile, tile);
    return region;
}

} // namespace

FieldReveal::FieldReveal(Window& window, After after) : window_(window), after_(std::move(after)) {}

void FieldReveal::start(std::function<void()> then)
{
    if (running_) {
        waiting_.push_back(std::move(then));
        return;
    }
    then_ = std::move(then);
    begin();
}

void FieldReveal::stop()
{
    ++serial_;
    running_ = false;
    then_ = nullptr;
    waiting_.clear();
    order_.clear();
    window_.holdPosted(false);
}

void FieldReveal::begin()
{
    running_ = true;
    ++serial_;
    window_.holdPosted(true);
    const QSize client = window_.pictureSize();
    tile_ = (client.width() + revealColumns - 1) / revealColumns;
    const std::int32_t rows = tile_ == 0 ? 0 : (client.height() - 1 + tile_) / tile_;
    order_.resize(static_cast<std::size_t>(rows * revealColumns));
    std::iota(order_.begin(), order_.end(), 0);
    for (std::size_t i = 1; i < order_.size(); ++i)
        std::swap(order_[i], order_[static_cast<std::size_t>(drawRandom()) % (i + 1)]);
    next_ = groupStart_ = 0;
    group_.clear();
    window_.validateAll();
    showGroups();
}

// The tiles between two pauses go to the window together and to the screen in
// one update: one by one they would cost more than the pauses themselves. Each
// group repaints the first tile of the one before, which the screen already
// shows: Qt's X11 backing store keeps every area it has sent until a repaint
// overlaps it, and would otherwise compare each group with them all.
void FieldReveal::showGroups()
{
    while (next_ < order_.size()) {
        const std::size_t i = next_++;
        group_.push_back(order_[i]);
        const bool pauseFollows = i % tilesPerRevealPause == 0;
        if (pauseFollows || next_ == order_.size()) {
            window_.invalidateRegion(regionOfTiles(group_, tile_));
            window_.updateNow();
            group_.assign(1, order_[groupStart_]);
            groupStart_ = next_;
        }
        if (pauseFollows) {
            after_(revealPause, [this, serial = serial_] {
                if (serial == serial_) showGroups();
            });
            return;
        }
    }
    finish();
}

// What follows the reveal sees the window take its posted messages again; a
// reveal that waited begins once it has run.
void FieldReveal::finish()
{
    running_ = false;
    window_.holdPosted(false);
    std::exchange(then_, nullptr)();
    if (running_ || waiting_.empty()) return;
    then_ = std::move(waiting_.front());
    waiting_.pop_front();
    begin();
}
