// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QRect>

class QLabel;
class QWidget;

namespace velmorant {

// The real-time window's header band above the map. Its widgets go in blocks that keep the
// form's layout among themselves (the stations' table with its buttons, the clock and the
// object's name, degradation and polarization, the local clock with the topocentric and Doppler
// figures, the echo's figures, the Sun-Moon angle); a label whose text is wider than its place
// grows, pushing the widgets after it on its line to the right.
//
// Where the window is as wide as the form and every block keeps clear of the others, the band
// is the form's, centred across the window; the device strip's texts (clock check, WSJT-X,
// radio, rotator) lie right of the object's name when they fit there on one line, else in lines
// of their own below the band. In a narrower window, or where a text outgrew its place, the
// blocks follow one another in rows as wide as the window (a block nothing of which is shown
// takes no room), the strip's texts after them, each wrapped where it is wider than the window.
// Nothing is cut at any width from NarrowestWidth() up.
class HeaderBand {
  public:
    // The band is made of `window`'s direct children other than `map`, at the places the form
    // gives them now; `name` is the object's name, right of which the strip begins; `strip` are
    // the labels sharing the strip, from its left to its right end.
    HeaderBand(QWidget& window, const QWidget& map, const QLabel& name, std::vector<QLabel*> strip);

    // Lays the band out across a window `width` logical pixels wide; returns the band's height,
    // where the map begins, in logical pixels.
    int LayOut(int width);

    // The narrowest window in which no block is cut: the widest block and the margins, logical
    // pixels.
    int NarrowestWidth() const;

  private:
    struct Item {
        QWidget* Widget = nullptr;
        QRect Design;  // where the form puts it, logical pixels in the window
    };
    // A block's widgets, each at its design place, grown to its text; where they lie relative
    // to the design when the band is the form's.
    std::vector<QRect> Grown(const std::vector<Item>& block) const;
    // Whether the form's layout holds at `width` with the blocks grown as `grown` says.
    bool FormHolds(int width, const std::vector<std::vector<QRect>>& grown) const;
    // The strip's texts in the form's strip right of the object's name; false when they do not
    // fit there on one line.
    bool PlaceStripBesideName(int offset);
    // The strip's shown texts in lines from (`left`, `top`) up to `right` (one past the last
    // column), starting at `x` on the first line whose height is `lineHeight` so far; returns
    // one past the last row used.
    int FlowStrip(int left, int right, int x, int top, int lineHeight);

    QWidget& window_;
    const QLabel& name_;
    std::vector<std::vector<Item>> blocks_;
    std::vector<QLabel*> strip_;
    QRect stripArea_;       // the form's strip, logical pixels
    int designWidth_ = 0;   // the form's width, logical pixels
    int designHeight_ = 0;  // the form's band height, where its map begins, logical pixels
    int designLeft_ = 0;    // the form's left column, logical pixels
};

}  // namespace velmorant
