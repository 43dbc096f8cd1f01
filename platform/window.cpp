// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Turns Qt's events into messages for one window procedure and controls when its picture is
// repainted. Input goes through send, posted messages come through the port, and both reach the
// procedure by dispatch on the GUI thread. Two regions in picture coordinates steer painting:
// pending_ holds what updateNow must repaint at once, validated_ what paintNow must leave alone
// even if Qt asks for it. The procedure can draw with paintFrom only while paintNow is dispatching
// msgPaint, since painter_ is set just for that time.
constexpr int showTimeoutMs = 2000;

} // namespace

class FrameWidget : public QWidget {
public:
    explicit FrameWidget(Window& owner)
        : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                               Qt::WindowCloseButtonHint),
          owner_(owner)
    {
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the frame, so that the procedure decides what a
        // close request leads to.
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
        // Qt then does not erase the widget before a paint. That matters because paintNow leaves
        // validated parts of the picture unpainted.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAutoFillBackground(false);
        // Without tracking, Qt would report moves only while a button is held.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override { owner_.paintNow(event->region()); }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) mouse(msgLeftButtonDown, event);
        if (event->button() == Qt::RightButton) mouse(msgRightButtonDown, event);
    }
    // Qt's base handler would call mousePressEvent. It is not called here, so this event gives the
    // double-click message alone.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton) mouse(msgLeftButtonDoubleClick, event);
        if (event->button() == Qt::RightButton) mouse(msgRightButtonDoubleClick, event);
    }
    void mouseMoveEvent(QMouseEvent* event) override { mouse(msgMouseMove, event); }
    void resizeEvent(QResizeEvent*) override { owner_.clientResized(); }

private:
    void mouse(MessageId id, QMouseEvent* event)
    {
        // Positions are sent relative to the picture and may be negative in the margin. With the
        // picture at (100, 20), a pointer at (90, 50) becomes (-10, 30); positionX restores the
        // sign from the 16-bit half.
        const QPoint p = event->position().toPoint() - owner_.pictureOrigin();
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
    // The frame is the Qt parent of the client and status widgets and deletes them; these pointers
    // do not own them.
    client_ = new ClientWidget(*this, frame_.get());
    client_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(client_, 1);
    status_ = new QWidget(frame_.get());
    auto* statusLayout = new QHBoxLayout(status_);
    statusLayout->setContentsMargins(6, 2, 6, 2);
    statusMessage_ = new QLabel(status_);
    statusDetail_ = new QLabel(status_);
    statusDetail_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusLayout->addWidget(statusMessage_, 1);
    statusLayout->addWidget(statusDetail_);
    // One line of text whatever it says, so that the field's room never changes.
    status_->setFixedHeight(statusMessage_->fontMetrics().height() + 4);
    layout->addWidget(status_);
}

Window::~Window() = default;

WindowHandle Window::handle() const { return port_.handle(); }

MessageResult Window::dispatch(const Message& message) { return procedure_(*this, message); }

MessageResult Window::send(const Message& message)
{
    // Painting needs the painter that paintNow sets up, so a msgPaint sent from elsewhere becomes
    // a repaint of what is pending. During a paint it goes straight to the procedure.
    if (message.id == msgPaint && painter_ == nullptr) {
        updateNow();
        return 0;
    }
    return dispatch(message);
}

void Window::destroy()
{
    if (destroyed_) return;
    // Set before the dispatch, so that a handler of msgDestroy that calls destroy again returns at
    // once. The port is closed before it too, so no posted message follows msgDestroy. The frame
    // is only hidden here, not deleted.
    destroyed_ = true;
    port_.close();
    dispatch({msgDestroy});
    frame_->hide();
}

void Window::discardPosted(MessageId id) { port_.discard(id); }

void Window::holdPosted(bool held) { port_.hold(held); }

void Window::setTitle(const QString& title) { frame_->setWindowTitle(title); }
void Window::setIcon(const QIcon& icon) { frame_->setWindowIcon(icon); }

void Window::setMenuBar(QMenuBar* menuBar)
{
    menuBar->setParent(frame_.get());
    frame_->layout()->setMenuBar(menuBar);
}

void Window::setClientSize(std::int32_t width, std::int32_t height)
{
    const QSize minimum = client_->minimumSize();
    // Fixing the client's size makes the layout's hint exactly this size plus the menu bar and
    // status line, and the frame is resized to that hint. The limits are then loosened so that the
    // window can be resized again.
    client_->setFixedSize(width, height);
    frame_->layout()->activate();
    frame_->resize(frame_->layout()->sizeHint());
    // The old minimum returns, but no larger than the new size: a minimum of 800 × 600 and a
    // request for 640 × 700 leave 640 × 600.
    client_->setMinimumSize(minimum.boundedTo(QSize(width, height)));
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

QSize Window::clientSize() const { return client_->size(); }

void Window::setMinimumClientSize(std::int32_t width, std::int32_t height) { client_->setMinimumSize(width, height); }

void Window::setPictureSize(std::int32_t width, std::int32_t height)
{
    pictureSize_ = QSize(width, height);
    // Both regions describe the old picture. With them empty, the update below paints the new one
    // in full.
    validated_ = QRegion();
    pending_ = QRegion();
    client_->update();
}

QSize Window::pictureSize() const { return pictureRect().size(); }

QPoint Window::pictureOrigin() const { return pictureRect().topLeft(); }

QRect Window::pictureRect() const
{
    if (!pictureSize_.isValid()) return client_->rect();
    const QSize room = client_->size() - pictureSize_;
    // A smaller picture is centred, a larger one starts at zero and is cut at the right or bottom.
    // A client of 1000 × 700 and a picture of 800 × 720 give the origin (100, 0).
    return {QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2)), pictureSize_};
}

void Window::setMarginColour(const QColor& colour) { marginColour_ = colour; }

// Where the picture has moved, the screen shows none of it where it now is.
void Window::clientResized()
{
    if (pictureOrigin() != shownOrigin_) {
        shownOrigin_ = pictureOrigin();
        validated_ = QRegion();
        pending_ = QRegion();
    }
    client_->update();
    if (!destroyed_) dispatch({msgSize, 0, packPosition(client_->width(), client_->height())});
}

// Painted at once, as a move is: the line may change just before a pause that
// holds the GUI thread.
void Window::setStatus(const QString& message, const QString& detail)
{
    if (message == statusMessage_->text() && detail == statusDetail_->text()) return;
    statusMessage_->setText(message);
    statusDetail_->setText(detail);
    if (status_->isVisible()) status_->repaint();
}

QString Window::statusMessage() const { return statusMessage_->text(); }
QString Window::statusDetail() const { return statusDetail_->text(); }

// Full screen comes and goes over the window's other state, so that a maximized
// window is maximized again after it.
void Window::setFullScreen(bool fullScreen)
{
    const Qt::WindowStates state = frame_->windowState();
    frame_->setWindowState(fullScreen ? state | Qt::WindowFullScreen : state & ~Qt::WindowFullScreen);
    frame_->show();
}

bool Window::isFullScreen() const { return frame_->isFullScreen(); }

// The frame's decorations are known once the window system has put them on; the
// menu bar's height is known from the start.
QSize Window::nonClientSize() const
{
    const QSize decorations = frame_->frameGeometry().size() - frame_->size();
    const QWidget* menuBar = frame_->layout()->menuBar();
    return decorations + QSize(0, (menuBar ? menuBar->sizeHint().height() : 0) + status_->height());
}

void Window::moveTo(std::int32_t x, std::int32_t y) { frame_->move(x, y); }

QRect Window::outerRect() const { return frame_->frameGeometry(); }

void Window::show()
{
    // Must precede showing: the first paint then fills only the margin, and the procedure gets no
    // msgPaint until something is invalidated.
    validateAll();
    frame_->show();
    QElapsedTimer timer;
    timer.start();
    // Events must be processed here for the window to become exposed, so posted messages can be
    // delivered before show returns. The timeout ends the wait on a system that never reports
    // exposure.
    while (!(frame_->windowHandle() && frame_->windowHandle()->isExposed()) && timer.elapsed() < showTimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Window::invalidate(const Rect& rect) { invalidateRegion(QRegion(rect.left, rect.top, rect.width(), rect.height())); }

void Window::invalidateRegion(const QRegion& region)
{
    // Taking the region out of validated_ allows it to be painted, and adding it to pending_ lets
    // updateNow do so at once. Otherwise the update scheduled below paints it from the event loop.
    validated_ -= region;
    pending_ += region;
    client_->update(region.translated(pictureOrigin()));
}

void Window::invalidateAll() { invalidate({0, 0, pictureSize().width(), pictureSize().height()}); }

void Window::validateAll()
{
    validated_ = QRegion(QRect(QPoint(0, 0), pictureSize()));
    // An update already scheduled with Qt may still arrive, but paintNow then finds nothing of the
    // picture to paint.
    pending_ = QRegion();
}

void Window::updateNow()
{
    if (pending_.isEmpty()) return;
    const QRegion region = pending_;
    // Cleared before the repaint, so that anything the procedure invalidates while painting stays
    // pending for the next call.
    pending_ = QRegion();
    client_->repaint(region.translated(pictureOrigin()));
}

// The region is the client area's; the margin around the picture is painted
// here, the picture by the procedure.
void Window::paintNow(const QRegion& region)
{
    const QRect picture = pictureRect();
    const QRegion margin = region - picture;
    QPainter painter(client_);
    for (const QRect& piece : margin) painter.fillRect(piece, marginColour_);
    // With the picture at (100, 20), a region 50 wide and 10 high at (90, 20) splits into 10
    // columns of margin and a picture part 40 wide at (0, 0).
    const QRegion inPicture = (region & picture).translated(-picture.topLeft());
    pending_ -= inPicture;
    const QRegion area = inPicture - validated_;
    if (area.isEmpty()) return;
    painter.translate(picture.topLeft());
    const QRect box = area.boundingRect();
    painter_ = &painter;
    paintRegion_ = area;
    // Rect excludes its right and bottom edges while QRect::right() is the last column inside,
    // hence left plus width. This is the bounding box, so it can cover more than paintRegion_.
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
        // Each call replaces the previous clip. The painter is already translated, so the pieces
        // are in picture coordinates.
        painter_->setClipRect(piece);
        painter_->drawImage(QPointF(0, 0), source.image());
    }
}

std::int32_t Window::drawingRatio() const
{
    // A ratio a hair above a whole one is taken for it, not drawn at the next.
    constexpr double tolerance = 1.0 / 64;
    // Rounding up gives the picture at least about the screen's resolution, and paintFrom scales
    // it down. 1.5 gives 2, while 1.01 less 1/64 is below 1 and gives 1.
    return std::max(1, static_cast<std::int32_t>(std::ceil(client_->devicePixelRatioF() - tolerance)));
}

QWidget* Window::frameWidget() const { return frame_.get(); }
QWidget* Window::clientWidget() const { return client_; }

MessageResult defaultProcedure(Window& window, const Message& message)
{
    // destroy sends msgDestroy to the window's own procedure before this call returns.
    if (message.id == msgClose) window.destroy();
    return 0;
}
