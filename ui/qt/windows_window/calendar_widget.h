// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QRectF>
#include <QWidget>

#include "run/passes/calendar_days.h"

// The EME calendar on screen (picCalendar of the WINDOWS window), in a scroll area: the calendar
// painter's picture whole, its proportions kept, centred, while its writing stays readable so (a
// month or two); else as wide as the view, never above its own size, and the view scrolls (a
// year). White without dates.
namespace velmorant {

class CalendarWidget : public QWidget {
    Q_OBJECT

  public:
    explicit CalendarWidget(QWidget* parent = nullptr);

    void ShowCalendar(const std::vector<CalendarDay>& days);
    int DayCount() const { return static_cast<int>(days_.size()); }
    // Where the cell of the date `dayIndex` dates after the first stands on the widget, pixels.
    QRectF CellOnScreen(int dayIndex) const;

    // The height the picture needs at the width `width`, pixels, for the scroll area.
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // How the picture is shown at the width `width`: its scale, and whether it is whole in the
    // view (else it scrolls).
    struct Fit {
        double Scale;
        bool Whole;
    };
    Fit FitAt(int width) const;
    // The picture's scale at the widget's width and its top-left corner on the widget.
    double Scale() const { return FitAt(width()).Scale; }
    // The height of the view the widget is shown in, without scroll bars, pixels.
    int ViewHeight() const;
    QPointF Origin() const;

    std::vector<CalendarDay> days_;
};

}  // namespace velmorant
