// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/real_time/header_band.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>
#include <utility>

#include <QLabel>
#include <QWidget>

namespace velmorant {

namespace {

// Room around the blocks where they follow one another in rows, logical pixels.
constexpr int kMarginPx = 8;
// Between two blocks, or two of the strip's texts, on one row, logical pixels.
constexpr int kGapPx = 8;
// Between two rows of blocks or of the strip's texts, logical pixels.
constexpr int kRowGapPx = 4;

// The blocks that move as one, by the form's names, in the order they follow one another.
// A widget of the band in none of them is a block of its own, after these.
const std::initializer_list<std::initializer_list<const char*>> kBlocks = {
    {"lblStation", "lblAz", "lblEl", "lblCallsignHome", "lblUAZ", "lblUEL", "lblCallsignDX",
     "lblYAZ", "lblYEL", "cmdRotator", "cmdStopRT"},
    {"Label2", "lblTime", "lblDate", "lblCelestial", "cmdRadio"},
    {"lblDegredation", "picdB", "lblPol", "lblPolDeg"},
    {"lbComputerTime", "lblLocalTime", "lblLocalDate", "lblTopocentric", "lblGHA", "lblGHAT",
     "lblDEC", "lblDECT", "lblDoppler", "lblEcho", "lblEchoDoppler", "lblDopplerDX",
     "lblDXDoppler"},
    {"lblSpread", "lblSpreadEcho", "lblEchoSpread", "lblSpreadDX", "lblDXSpread"},
    {"lblRate", "lblDopplerRate", "lblDelay", "lblEchoDelay"},
    {"lblSunMoon", "lblSunMoonAngle"},
};

// Two places on one line of the form: they share more than half the shorter one's height (the
// form's rows, 24 pixels apart, overlap by a pixel).
bool SameLine(const QRect& a, const QRect& b) {
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return shared > std::min(a.height(), b.height()) / 2;
}

// The width a label's text takes on one line in its own font (set by its style sheet).
int OneLineWidth(QLabel* label) {
    label->ensurePolished();
    if (label->wordWrap()) {
        label->setWordWrap(false);
    }
    return label->sizeHint().width();
}

bool Shown(const QLabel* label, const QWidget& window) {
    return label->isVisibleTo(&window) && !label->text().isEmpty();
}

QRect Bounds(const std::vector<QRect>& rects) {
    return std::accumulate(rects.begin(), rects.end(), QRect(),
                           [](const QRect& sum, const QRect& rect) { return sum.united(rect); });
}

}  // namespace

HeaderBand::HeaderBand(QWidget& window, const QWidget& map, const QLabel& name,
                       std::vector<QLabel*> strip)
    : window_(window),
      name_(name),
      strip_(std::move(strip)),
      designWidth_(window.width()),
      designHeight_(map.geometry().top()) {
    std::vector<QWidget*> rest;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != &map && std::find(strip_.begin(), strip_.end(), child) == strip_.end()) {
            rest.push_back(child);
        }
    }
    for (const auto& names : kBlocks) {
        std::vector<Item> block;
        for (const char* wanted : names) {
            const auto found = std::find_if(rest.begin(), rest.end(), [wanted](QWidget* widget) {
                return widget->objectName() == QLatin1String(wanted);
            });
            if (found != rest.end()) {
                block.push_back({*found, (*found)->geometry()});
                rest.erase(found);
            }
        }
        if (!block.empty()) {
            blocks_.push_back(std::move(block));
        }
    }
    std::stable_sort(rest.begin(), rest.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* widget : rest) {
        blocks_.push_back({Item{widget, widget->geometry()}});
    }
    if (!strip_.empty()) {
        stripArea_ = strip_.back()->geometry();
    }
    designLeft_ = designWidth_;
    for (const auto& block : blocks_) {
        for (const Item& item : block) {
            designLeft_ = std::min(designLeft_, item.Design.x());
        }
    }
}

int HeaderBand::NarrowestWidth() const {
    int widest = 0;
    for (const auto& block : blocks_) {
        std::vector<QRect> places;
        for (const Item& item : block) {
            places.push_back(item.Design);
        }
        widest = std::max(widest, Bounds(places).width());
    }
    return widest + 2 * kMarginPx;
}

std::vector<QRect> HeaderBand::Grown(const std::vector<Item>& block) const {
    std::vector<size_t> order(block.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&block](size_t a, size_t b) {
        return block[a].Design.x() < block[b].Design.x();
    });
    std::vector<QRect> rects(block.size());
    std::vector<bool> placed(block.size(), false);
    for (const size_t i : order) {
        const QRect& design = block[i].Design;
        int width = design.width();
        if (auto* label = qobject_cast<QLabel*>(block[i].Widget);
            label != nullptr && Shown(label, window_)) {
            width = std::max(width, OneLineWidth(label));
        }
        // A widget keeps its distance from the one before it on its line, which may have grown
        // or moved (the form's places may overlap by a pixel: so may these).
        int x = design.x();
        for (size_t j = 0; j < block.size(); ++j) {
            const QRect& before = block[j].Design;
            if (placed[j] && before.x() < design.x() && SameLine(before, design)) {
                x = std::max(x, design.x() + rects[j].right() - before.right());
            }
        }
        rects[i] = QRect(x, design.y(), width, design.height());
        placed[i] = true;
    }
    return rects;
}

bool HeaderBand::FormHolds(int width, const std::vector<std::vector<QRect>>& grown) const {
    if (width < designWidth_) {
        return false;
    }
    for (size_t a = 0; a < grown.size(); ++a) {
        for (const QRect& rect : grown[a]) {
            if (rect.right() >= designWidth_) {
                return false;
            }
            // The form's rows overlap by a pixel; two blocks side by side may too.
            const QRect inner = rect.adjusted(0, 1, 0, -1);
            for (size_t b = a + 1; b < grown.size(); ++b) {
                for (const QRect& other : grown[b]) {
                    if (inner.intersects(other.adjusted(0, 1, 0, -1))) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

bool HeaderBand::PlaceStripBesideName(int offset) {
    const QRect area = stripArea_.translated(offset, 0);
    // The object's name is one line at the top of its taller box, centred; the strip runs on
    // below its box's right part only.
    const int nameRight = name_.geometry().center().x() +
                          (name_.fontMetrics().horizontalAdvance(name_.text()) + 1) / 2 + kGapPx;
    const int left = std::max(area.left(), nameRight);
    std::vector<std::pair<QLabel*, int>> shown;
    int total = 0;
    for (QLabel* label : strip_) {
        if (Shown(label, window_)) {
            const int width = OneLineWidth(label);
            total += (shown.empty() ? 0 : kGapPx) + width;
            shown.emplace_back(label, width);
        }
    }
    if (left + total > area.right() + 1) {
        return false;
    }
    // From the strip's right end leftwards: the rotator, the radio, WSJT-X, the clock check.
    int right = area.right() + 1;
    for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
        at->first->setGeometry(right - at->second, area.top(), at->second, area.height());
        right -= at->second + kGapPx;
    }
    return true;
}

int HeaderBand::FlowStrip(int left, int right, int x, int top, int lineHeight) {
    for (QLabel* label : strip_) {
        if (!Shown(label, window_)) {
            continue;
        }
        int width = OneLineWidth(label);
        int height = std::max(stripArea_.height(), label->sizeHint().height());
        // Wider than a whole line: wrapped at its blanks, as tall as that takes.
        if (width > right - left) {
            label->setWordWrap(true);
            width = right - left;
            height = std::max(height, label->heightForWidth(width));
        }
        if (x > left && x + width > right) {
            top += lineHeight + kRowGapPx;
            x = left;
            lineHeight = 0;
        }
        label->setGeometry(x, top, width, height);
        x += width + kGapPx;
        lineHeight = std::max(lineHeight, height);
    }
    return top + lineHeight;
}

int HeaderBand::LayOut(int width) {
    std::vector<std::vector<QRect>> grown;
    for (const auto& block : blocks_) {
        grown.push_back(Grown(block));
    }
    if (FormHolds(width, grown)) {
        const int offset = (width - designWidth_) / 2;
        for (size_t b = 0; b < blocks_.size(); ++b) {
            for (size_t i = 0; i < blocks_[b].size(); ++i) {
                blocks_[b][i].Widget->setGeometry(grown[b][i].translated(offset, 0));
            }
        }
        if (PlaceStripBesideName(offset)) {
            return designHeight_;
        }
        // Lines of their own below the band, from the form's left column to its right.
        const int left = offset + designLeft_;
        const int right = offset + designWidth_ - designLeft_;
        return FlowStrip(left, right, left, designHeight_, 0) + kRowGapPx;
    }
    const int right = width - kMarginPx;
    int x = kMarginPx;
    int y = kMarginPx;
    int lineHeight = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const bool anyShown =
            std::any_of(blocks_[b].begin(), blocks_[b].end(),
                        [this](const Item& item) { return item.Widget->isVisibleTo(&window_); });
        if (!anyShown) {
            continue;
        }
        const QRect bounds = Bounds(grown[b]);
        if (x > kMarginPx && x + bounds.width() > right) {
            y += lineHeight + kRowGapPx;
            x = kMarginPx;
            lineHeight = 0;
        }
        const QPoint shift = QPoint(x, y) - bounds.topLeft();
        for (size_t i = 0; i < blocks_[b].size(); ++i) {
            blocks_[b][i].Widget->setGeometry(grown[b][i].translated(shift));
        }
        x += bounds.width() + kGapPx;
        lineHeight = std::max(lineHeight, bounds.height());
    }
    return FlowStrip(kMarginPx, right, x, y, lineHeight) + kRowGapPx;
}

}  // namespace velmorant
