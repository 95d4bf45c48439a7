// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace velmorant {

// On a screen too small for a window's least size (a small screen, a large desktop scale), puts
// the window's content on a widget of its own inside a frameless scroll area that fills the
// window (named after the window: "scr" and its object name): the window takes the content's
// size where the screen has room and scrolls, rather than cuts, where it is made smaller than
// the content needs. Elsewhere the window stays as its form made it. What the window's layout holds
// moves with the layout; a window without a layout keeps its children at their places on a
// content of the window's size, and grows no larger than that and its scroll bars. Call it once,
// after the form is set up; every widget keeps its object name.
void ScrollWhenCut(QWidget& window);

}  // namespace velmorant
