// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_room.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace view {
namespace {

// The frame and caption the window manager adds, as placeWindow takes them.
constexpr int kFrameWidth = 8, kFrameHeight = 34;

} // namespace

QScrollArea* scrollOver(QWidget* window, QWidget* content) {
    auto* scroll = new QScrollArea(window);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    content->setObjectName(QStringLiteral("content"));
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}

QScrollArea* scrollDesignedLayout(QWidget* window) {
    if (auto* scroll = window->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        return scroll;
    QLayout* designed = window->layout();
    if (!designed)
        return nullptr;
    auto* content = new QWidget;
    content->setLayout(designed); // takes the layout and its widgets from the window
    return scrollOver(window, content);
}

bool withinScreen(const QWidget* window) {
    const QRect outer(window->pos(), window->size() + QSize(kFrameWidth, kFrameHeight));
    return window->screen()->availableGeometry().contains(outer);
}

void fitToScreen(QWidget* window, QScrollArea* scroll, bool grow) {
    if (!scroll || !scroll->widget() || !scroll->widget()->layout())
        return;
    QLayout* content = scroll->widget()->layout();
    const int width = scroll->viewport()->width();
    int needed = content->hasHeightForWidth() ? content->totalHeightForWidth(width)
                                              : content->totalMinimumSize().height();
    needed += window->height() - scroll->viewport()->height();
    const QRect room = window->screen()->availableGeometry();
    const int most = room.height() - kFrameHeight;
    const int wanted = qMin(grow ? qMax(window->height(), needed) : window->height(), most);
    const int widest = room.width() - kFrameWidth;
    if (wanted != window->height() || window->width() > widest)
        window->resize(qMin(window->width(), widest), wanted);
    // Within the screen, frame and caption included: a window placed or
    // grown past an edge comes back in, so that all of it can be reached.
    const int right = room.right() + 1 - kFrameWidth - window->width();
    const int bottom = room.bottom() + 1 - kFrameHeight - window->height();
    const QPoint within(qMax(room.left(), qMin(window->x(), right)),
                        qMax(room.top(), qMin(window->y(), bottom)));
    if (within != window->pos())
        window->move(within);
}

void settleLayouts() {
    // A content laid out anew changes its own size, which asks its scroll
    // area for a layout in turn.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace view
