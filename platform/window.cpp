// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QIcon>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int showTimeoutMs = 2000;

} // namespace

class FrameWidget : public QWidget {
public:
    explicit FrameWidget(Window& owner)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
          owner_(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        owner_.send({msgClose});
    }

private:
    Window& owner_;
};

class ClientWidget : public QWidget {
public:
    ClientWidget(Window& owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override { owner_.paintNow(event->region()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) mouse(msgLeftButtonDown, event);
        if (event->button() == Qt::RightButton) mouse(msgRightButtonDown, event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) mouse(msgLeftButtonDoubleClick, event);
        if (event->button() == Qt::RightButton) mouse(msgRightButtonDoubleClick, event);
    }
    void mouseMoveEvent(QMouseEvent* event) override { mouse(msgMouseMove, event); }

private:
    void mouse(MessageId id, QMouseEvent* event)
    {
        const QPoint p = event->position().toPoint();
        owner_.send({id, 0, packPosition(p.x(), p.y())});
    }
    Window& owner_;
};

Window::Window(WindowProcedure procedure)
    : procedure_(std::move(procedure)), port_([this](const Message& m) {
          if (!destroyed_) dispatch(m);
      })
{
    frame_ = std::make_unique<FrameWidget>(*this);
    auto* layout = new QVBoxLayout(frame_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new ClientWidget(*this, frame_.get());
    layout->addWidget(client_);
}

Window::~Window() = default;

WindowHandle Window::handle() const { return port_.handle(); }

MessageResult Window::dispatch(const Message& message) { return procedure_(*this, message); }

MessageResult Window::send(const Message& message)
{
    if (message.id == msgPaint && painter_ == nullptr) {
        updateNow();
        return 0;
    }
    return dispatch(message);
}

void Window::destroy()
{
    if (destroyed_) return;
    destroyed_ = true;
    port_.close();
    dispatch({msgDestroy});
    frame_->hide();
}

void Window::discardPosted(MessageId id) { port_.discard(id); }

void Window::setTitle(const QString& title) { frame_->setWindowTitle(title); }
void Window::setIcon(const QIcon& icon) { frame_->setWindowIcon(icon); }

void Window::setMenuBar(QMenuBar* menuBar)
{
    menuBar->setParent(frame_.get());
    frame_->layout()->setMenuBar(menuBar);
}

void Window::setClientSize(std::int32_t width, std::int32_t height)
{
    client_->setFixedSize(width, height);
    frame_->layout()->activate();
    frame_->adjustSize();
}

QSize Window::clientSize() const { return client_->size(); }

// The frame's decorations are known once the window system has put them on; the
// menu bar's height is known from the start.
QSize Window::nonClientSize() const
{
    const QSize decorations = frame_->frameGeometry().size() - frame_->size();
    const QWidget* menuBar = frame_->layout()->menuBar();
    return decorations + QSize(0, menuBar ? menuBar->sizeHint().height() : 0);
}

void Window::moveTo(std::int32_t x, std::int32_t y) { frame_->move(x, y); }

QRect Window::outerRect() const { return frame_->frameGeometry(); }

void Window::show()
{
    validateAll();
    frame_->show();
    QElapsedTimer timer;
    timer.start();
    while (!(frame_->windowHandle() && frame_->windowHandle()->isExposed()) && timer.elapsed() < showTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Window::invalidate(const Rect& rect) { invalidateRegion(QRegion(rect.left, rect.top, rect.width(), rect.height())); }

void Window::invalidateRegion(const QRegion& region)
{
    validated_ -= region;
    pending_ += region;
    client_->update(region);
}

void Window::invalidateAll() { invalidate({0, 0, client_->width(), client_->height()}); }

void Window::validateAll()
{
    validated_ = QRegion(client_->rect());
    pending_ = QRegion();
}

void Window::updateNow()
{
    if (pending_.isEmpty()) return;
    const QRegion region = pending_;
    pending_ = QRegion();
    client_->repaint(region);
}

void Window::paintNow(const QRegion& region)
{
    pending_ -= region;
    const QRegion area = region - validated_;
    if (area.isEmpty()) return;
    QPainter painter(client_);
    const QRect box = area.boundingRect();
    painter_ = &painter;
    paintRegion_ = area;
    paintArea_ = {box.left(), box.top(), box.left() + box.width(), box.top() + box.height()};
    dispatch({msgPaint});
    painter_ = nullptr;
}

Rect Window::paintArea() const { return paintArea_; }

void Window::paintFrom(const DeviceContext& source)
{
    if (painter_ == nullptr) return;
    // Piece by piece: the area is often many small pieces (the reveal's tiles),
    // and one copy clipped to all of them at once costs far more.
    painter_->setCompositionMode(QPainter::CompositionMode_Source);
    // The whole picture cut to the area rather than the area's part of it, so
    // that where Qt scales it, each screen pixel comes out the same whichever
    // area is painted.
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& piece : paintRegion_) {
        painter_->setClipRect(piece);
        painter_->drawImage(QPointF(0, 0), source.image());
    }
}

std::int32_t Window::drawingRatio() const
{
    // A ratio a hair above a whole one is taken for it, not drawn at the next.
    constexpr double tolerance = 1.0 / 64;
    return std::max(1, static_cast<std::int32_t>(std::ceil(client_->devicePixelRatioF() - tolerance)));
}

QWidget* Window::frameWidget() const { return frame_.get(); }
QWidget* Window::clientWidget() const { return client_; }

MessageResult defaultProcedure(Window& window, const Message& message)
{
    if (message.id == msgClose) window.destroy();
    return 0;
}
