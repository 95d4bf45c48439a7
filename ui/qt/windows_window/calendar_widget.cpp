// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/windows_window/calendar_widget.h"

#include <algorithm>
#include <cmath>

#include <QAbstractScrollArea>
#include <QPainter>

#include "ui/qt/windows_window/calendar_painter.h"

namespace velmorant {

namespace {

// The smallest scale at which a cell's figures (the application's font, about 13 px high) can
// still be read on screen: about 8 px.
constexpr double kReadableScale = 0.6;

}  // namespace

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(640, 320);
    // The scroll area asks the height for its width (heightForWidth).
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CalendarWidget::ShowCalendar(const std::vector<CalendarDay>& days) {
    days_ = days;
    updateGeometry();
    update();
}

int CalendarWidget::ViewHeight() const {
    // The height the scroll area gives without its scroll bars, so that a picture shown whole
    // never calls up a scroll bar by its own shrinking of the view.
    const QWidget* viewport = parentWidget();
    const auto* scrollArea =
        viewport != nullptr ? qobject_cast<const QAbstractScrollArea*>(viewport->parentWidget())
                            : nullptr;
    return scrollArea != nullptr ? scrollArea->contentsRect().height() : height();
}

CalendarWidget::Fit CalendarWidget::FitAt(int width) const {
    const QSize picture = CalendarPictureSize(days_.front().Date, DayCount());
    const double acrossScale = static_cast<double>(width) / picture.width();
    const double wholeScale =
        std::min(acrossScale, static_cast<double>(ViewHeight()) / picture.height());
    if (wholeScale >= kReadableScale) {
        return {wholeScale, true};
    }
    return {std::min(acrossScale, 1.0), false};
}

int CalendarWidget::heightForWidth(int width) const {
    if (days_.empty()) {
        return minimumHeight();
    }
    const Fit fit = FitAt(width);
    const double needed = CalendarPictureSize(days_.front().Date, DayCount()).height() * fit.Scale;
    // Shown whole, the picture takes no more than the view: rounding must not add the pixel that
    // would call up a scroll bar.
    return fit.Whole ? std::min(static_cast<int>(std::floor(needed)), ViewHeight())
                     : static_cast<int>(std::ceil(needed));
}

QPointF CalendarWidget::Origin() const {
    const QSizeF picture = QSizeF(CalendarPictureSize(days_.front().Date, DayCount())) * Scale();
    return QPointF((width() - picture.width()) / 2, (height() - picture.height()) / 2);
}

QRectF CalendarWidget::CellOnScreen(int dayIndex) const {
    if (days_.empty()) {
        return {};
    }
    const QRectF cell = CalendarCellRect(days_.front().Date, dayIndex);
    return QRectF(Origin() + cell.topLeft() * Scale(), cell.size() * Scale());
}

void CalendarWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (days_.empty()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(Origin());
    painter.scale(Scale(), Scale());
    PaintCalendar(painter, days_);
}

}  // namespace velmorant
