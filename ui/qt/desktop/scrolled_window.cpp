// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/desktop/scrolled_window.h"

#include <utility>
#include <vector>

#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace velmorant {

namespace {

// A scroll area as large as its content wants (a plain one asks for at most 36 by 24 lines),
// and as small as a scroll bar's room.
class WholeScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        return widget() != nullptr ? widget()->sizeHint().expandedTo(widget()->minimumSize())
                                   : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override { return {1, 1}; }
};

}  // namespace

void ScrollWhenCut(QWidget& window) {
    auto* content = new QWidget;
    content->setObjectName(window.objectName() + QStringLiteral("Content"));
    if (QLayout* layout = window.layout(); layout != nullptr) {
        // The layout moves with every widget it holds.
        content->setLayout(layout);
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
    outer->addWidget(scroll);
}

}  // namespace velmorant
