// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "platform/drawing.h"
#include "platform/message_port.h"
#include "platform/messages.h"

#include <QColor>
#include <QRegion>
#include <QSize>

#include <functional>
#include <memory>

class QIcon;
class QLabel;
class QMenuBar;
class QPainter;
class QWidget;

class Window;
using WindowProcedure = std::function<MessageResult(Window&, const Message&)>;

// A top-level window: a frame (title, icon, optional menu bar, a status line)
// around a client area, whose input, painting and posted messages go to one
// window procedure. GUI thread only, except for the handle.
//
// The client area shows a picture, centred in it, on a plain margin where the
// client is larger. The positions of mouse messages, invalidated and validated
// areas and the area to paint are all in the picture's pixels. Until a picture
// size is set, the picture is the whole client area. The user may resize the
// window down to its minimum client size; the procedure hears of each new size
// by msgSize.
class Window {
public:
    explicit Window(WindowProcedure procedure);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowHandle handle() const;
    // Runs the window procedure at once. Sending msgPaint paints the area that
    // waits for painting before it returns.
    MessageResult send(const Message& message);
    // The first call sends msgDestroy and hides the window; from then on posted
    // messages are dropped. Later calls do nothing.
    void destroy();
    bool destroyed() const { return destroyed_; }
    // Drops the posted messages with this id that have not been delivered yet.
    void discardPosted(MessageId id);
    // While held, the posted messages wait in their order (discardPosted still
    // reaches them) and are delivered once let go; what the window system sends
    // (input, painting, sizes, a close) still arrives.
    void holdPosted(bool held);

    void setTitle(const QString& title);
    void setIcon(const QIcon& icon);
    void setMenuBar(QMenuBar* menuBar);  // the window takes it over
    // Resizes the window so that its client area has this size.
    void setClientSize(std::int32_t width, std::int32_t height);
    QSize clientSize() const;
    void setMinimumClientSize(std::int32_t width, std::int32_t height);
    void setPictureSize(std::int32_t width, std::int32_t height);
    QSize pictureSize() const;
    // Where the picture's top left corner lies in the client area.
    QPoint pictureOrigin() const;
    void setMarginColour(const QColor& colour);
    // What the window adds around its client area: frame, title, menu bar and
    // status line.
    QSize nonClientSize() const;
    // The status line under the client area: a message at its left and a
    // detail at its right.
    void setStatus(const QString& message, const QString& detail);
    QString statusMessage() const;
    QString statusDetail() const;
    void setFullScreen(bool fullScreen);
    bool isFullScreen() const;
    // Moves the outer corner of the window, frame included, in screen pixels.
    void moveTo(std::int32_t x, std::int32_t y);
    // The window's outer rectangle in screen pixels.
    QRect outerRect() const;
    // Shows the window without painting it (the first picture is the program's
    // to draw) and waits, for at most two seconds, until it is on the screen.
    void show();

    // Painting. An invalidated area is painted later by msgPaint, or at once by
    // updateNow (or sending msgPaint). A validated area is not painted until it
    // is invalidated again.
    void invalidate(const Rect& rect);
    void invalidateRegion(const QRegion& region);
    void invalidateAll();
    void validateAll();
    void updateNow();
    // Only while msgPaint is handled: the bounding box of the area to paint, and
    // the copy of that area (not of the whole box) to the screen.
    Rect paintArea() const;
    void paintFrom(const DeviceContext& source);
    // The whole number of device pixels to a logical one at which to draw for
    // this window: its screen's ratio, a fractional one rounded up. Pictures
    // drawn at it are copied to a screen of a whole ratio pixel for pixel, and
    // scaled down smoothly to one of a fractional ratio.
    std::int32_t drawingRatio() const;

    QWidget* frameWidget() const;
    QWidget* clientWidget() const;

private:
    friend class FrameWidget;
    friend class ClientWidget;
    MessageResult dispatch(const Message& message);
    void paintNow(const QRegion& region);
    void clientResized();
    QRect pictureRect() const;  // in the client area

    WindowProcedure procedure_;
    bool destroyed_ = false;
    MessagePort port_;
    std::unique_ptr<QWidget> frame_;
    QWidget* client_ = nullptr;
    QWidget* status_ = nullptr;
    QLabel* statusMessage_ = nullptr;
    QLabel* statusDetail_ = nullptr;
    QSize pictureSize_;  // none: the whole client area
    QPoint shownOrigin_;
    QColor marginColour_{Qt::black};
    QRegion pending_, validated_;
    QPainter* painter_ = nullptr;
    QRegion paintRegion_;
    Rect paintArea_{0, 0, 0, 0};
};

// What a window does with a message its procedure does not handle: a close
// request destroys the window; everything else is ignored.
MessageResult defaultProcedure(Window& window, const Message& message);
