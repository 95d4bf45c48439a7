// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/offscreen_drawing.h"

#include <QGuiApplication>

namespace velmorant {

QString DrawOffscreen(const std::function<QString()>& draw) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int argc = 1;
    char name[] = "velmorant";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    return draw();
}

}  // namespace velmorant
