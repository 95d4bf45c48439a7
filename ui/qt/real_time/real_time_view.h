// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "run/realtime/real_time_frame.h"
#include "ui/model/rotator/rotator_status.h"

namespace Ui {
class frmRT;
}

class QLabel;

namespace velmorant {

class HeaderBand;
class WorldMapView;

// The real-time window frmRT: the labels of the form file, the degradation box and the world
// map. It has no behaviour of its own; the real-time pass sets everything it shows. It opens at
// the form's size; when resized, the header band keeps the form's layout, centred across the
// window, where it is as wide as the form, and lays its blocks out again in more rows where it
// is narrower (HeaderBand); the map scales below it.
class RealTimeView : public QWidget {
    Q_OBJECT

  public:
    // `mapPicture` is the map's background picture file, or the program's folder that holds it
    // as WORLDMAP.PNG; without a readable picture the map is a plain light cyan area. The
    // window is a top-level window of its own even with a parent, and starts hidden.
    explicit RealTimeView(const std::filesystem::path& mapPicture, QWidget* parent = nullptr);
    ~RealTimeView() override;

    // Shows the window without blocking the main window and puts the object's name in it.
    void Open(const std::string& celestialCaption);

    // Copies one pass into the labels and the degradation box: texts, colours, visibility.
    void ShowPass(const RealTimeFrame& frame);

    // Draws the map of a map update and sets the topocentric labels.
    void ShowMapUpdate(const MapUpdateFrame& frame);

    // The STOP command's part: hides the station rows and the polarization items, then the
    // window. The other labels keep their state for the next run.
    void StopHide();

    // Removes the map drawing; the background picture stays.
    void ClearMap();

    WorldMapView& Map();

    // The rotator's label in the header band: its position, or the reason in red; hidden when
    // the text is empty.
    void ShowRotator(const DeviceDisplay& display);

    // The radio's label in the header band: the frequencies it reports, or the reason in red;
    // hidden when the text is empty.
    void ShowRadio(const DeviceDisplay& display);
    // WSJT-X as the operator follows it (an empty text hides the label).
    void ShowWsjtx(const DeviceDisplay& display);

    // Called when the operator presses the header band's Rotator button.
    std::function<void()> RotatorPressed;
    // Called when the operator presses the header band's Radio button.
    std::function<void()> RadioPressed;
    // Called when the operator presses the header band's STOP button or Escape.
    std::function<void()> StopPressed;
    // Called when the operator presses F1.
    std::function<void()> HelpPressed;

  protected:
    // Escape stops the display, F1 opens the manual, as in the main window.
    void keyPressEvent(QKeyEvent* event) override;
    // Lays the map out below the header band at the window's size.
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Lays the header band out across the window's width and the map below it; the window's
    // least height follows the band's.
    void Arrange();
    // Shows a device's text in its label of the strip.
    void ShowDevice(QLabel* label, const DeviceDisplay& display);

    Ui::frmRT* form_;
    std::unique_ptr<HeaderBand> band_;
    int headerHeight_ = 0;  // the header band above the map, logical pixels
};

}  // namespace velmorant
