// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/desktop/scrolled_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDialog>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/qt/desktop/window_placer.h"

namespace velmorant {

namespace {

// `size` made tall enough for a wrapped text of `content` at `width`.
QSize WithWrappedHeight(const QWidget& content, QSize size, int width) {
    if (content.hasHeightForWidth()) {
        size.setHeight(std::max(size.height(), content.heightForWidth(width)));
    }
    return size;
}

// Where a window may lie on its screen: the available area less a usual frame.
QSize Room(const QScreen& screen) {
    return screen.availableGeometry().marginsRemoved(kUsualFrame).size();
}

// A scroll area as large as its content wants (a plain one asks for at most 36 by 24 lines),
// and as small as a scroll bar's room.
class WholeScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        const QWidget* content = widget();
        if (content == nullptr) {
            return QScrollArea::sizeHint();
        }
        const QSize whole = content->sizeHint()
                                .expandedTo(content->minimumSizeHint())
                                .expandedTo(content->minimumSize());
        return WithWrappedHeight(*content, whole, whole.width());
    }
    QSize minimumSizeHint() const override { return {1, 1}; }

  protected:
    // Once shown, its fonts are final: a dialog grows to what the content needs, as far as its
    // screen allows (a size worked out before may fall a few pixels short). Other windows keep
    // the size the operator gave them.
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        QWidget* top = window();
        const QWidget* content = widget();
        const QScreen* screen = top->screen();
        if (content == nullptr || screen == nullptr || event->spontaneous() ||
            qobject_cast<QDialog*>(top) == nullptr) {
            return;
        }
        const QSize need =
            content->sizeHint().expandedTo(content->minimumSizeHint()) + (top->size() - size());
        const QSize grown = top->size().expandedTo(need.boundedTo(Room(*screen)));
        if (grown != top->size()) {
            top->resize(grown);
        }
    }
    // No scroll bar the way the content fits (a scroll bar shown for a moment would take the
    // room it needs).
    void resizeEvent(QResizeEvent* event) override {
        if (const QWidget* content = widget(); content != nullptr) {
            const QSize least = WithWrappedHeight(
                *content, content->minimumSizeHint().expandedTo(content->minimumSize()),
                event->size().width());
            setHorizontalScrollBarPolicy(least.width() <= event->size().width()
                                             ? Qt::ScrollBarAlwaysOff
                                             : Qt::ScrollBarAsNeeded);
            setVerticalScrollBarPolicy(least.height() <= event->size().height()
                                           ? Qt::ScrollBarAlwaysOff
                                           : Qt::ScrollBarAsNeeded);
        }
        QScrollArea::resizeEvent(event);
    }
};

}  // namespace

void ScrollWhenCut(QWidget& window) {
    // Where the screen holds the window's least size, the window stays as its form made it.
    window.ensurePolished();
    const QScreen* screen = window.screen();
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (screen == nullptr || Room(*screen).expandedTo(least) == Room(*screen)) {
        return;
    }
    auto* content = new QWidget;
    content->setObjectName(window.objectName() + QStringLiteral("Content"));
    if (QLayout* layout = window.layout(); layout != nullptr) {
        // The layout moves with every widget it holds, keeping the window's margins (a child's
        // are narrower).
        const QMargins margins = layout->contentsMargins();
        content->setLayout(layout);
        layout->setContentsMargins(margins);
    } else {
        std::vector<std::pair<QWidget*, bool>> children;
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            children.emplace_back(child, !child->isHidden());
        }
        for (const auto& [child, shown] : children) {
            const QRect place = child->geometry();
            child->setParent(content);
            child->setGeometry(place);
            child->setVisible(shown);
        }
        content->setFixedSize(window.size());
        window.setMinimumSize(0, 0);
        // Room for the scroll bars where it is cut.
        const int scrollBar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        window.setMaximumSize(window.size() + QSize(scrollBar, scrollBar));
        window.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    auto* scroll = new WholeScrollArea(&window);
    scroll->setObjectName(QStringLiteral("scr") + window.objectName());
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // The window's own background shows through, as before.
    content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    // The window may be made as small as the operator likes: the content scrolls.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    outer->addWidget(scroll);
}

}  // namespace velmorant
