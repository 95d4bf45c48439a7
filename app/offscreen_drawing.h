// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

namespace velmorant {

// Runs `draw` (which saves a picture and returns the problem, empty when saved) with a Qt of its
// own on the offscreen platform, so that no display is needed.
QString DrawOffscreen(const std::function<QString()>& draw);

}  // namespace velmorant
