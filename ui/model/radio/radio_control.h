// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/ephemeris/doppler.h"
#include "run/realtime/real_time_pass.h"
#include "ui/model/radio/radio_link.h"
#include "ui/model/radio/radio_settings.h"

// The radio during a real-time display of the Moon: at every pass, while the operator has the
// radio enabled, keep the link to rigctld open, read the radio's frequencies, and then tune it
// for the Moon's Doppler shift of the pass's second at the sky frequency when the step rule says.
// Reading first means a turn of the dial since the last pass is seen before a tuning could
// overwrite it: the operator has moved the sky frequency, and tracking goes on from there. At
// STOP the radio is left on the sky frequency without correction and the link closes.
//
// What the radio makes of a tuning is learnt from the reading that follows it: a radio that tunes
// in steps (10 Hz, 1 kHz) answers with the rounded value, and that value, not the one sent, is
// where the radio stands (its resolution is taken from its readings: the coarsest power of ten,
// up to 1 kHz, that divides them all). A tuning of at least that resolution after which the radio
// still reads as before was not taken; after two in a row the link shows the fault and no more
// are sent until the radio reads otherwise. A reading that is neither the radio's own nor a
// frequency a dial gives (beyond the radio limits, or a sky frequency off the settings' band,
// WithinDialSpan) is a fault too, and nothing is sent while it lasts.

namespace velmorant {

class RadioControl {
  public:
    // One pass of the display. Nothing is tuned for an object other than the Moon, nor in Full
    // Doppler to DX while no DX station is displayed, nor without a sky frequency.
    void Pass(const RadioSettings& settings, const RealTimePassResult& pass, RadioLink& link);

    // STOP: the radio put on the sky frequency minus the offset, then the link closed, when
    // this display had opened it.
    void Stop(RadioLink& link);

    // The sky frequency tracking follows, hertz: the settings' until the operator tunes the
    // radio; none before the first pass of a display.
    std::optional<double> SkyFrequencyHz() const;

    // The operator's turns of the dial taken since the display started.
    int OperatorTunings() const { return operatorTunings_; }

    // The coarsest resolution a radio's readings may show, hertz: a radio with none finer tunes
    // in kilohertz (FM sets).
    static constexpr double kCoarsestResolutionHz = 1000;
    // Tunings in a row the radio may leave untaken before the link shows the fault.
    static constexpr int kUntakenTunings = 2;

  private:
    // What the latest pass found, kept until the radio's report is in.
    struct Due {
        double HomeRangeRateMps = 0;  // the Moon's, at the pass's second
        double DxRangeRateMps = 0;
        long long UtcSecond = 0;
    };
    void Reported(const RadioReport& report, long long tuningsAtAsk, RadioLink& link);
    // What a reading asked after the latest tuning says: the radio's own frequencies, or a turn
    // of the operator's dial taken as the new sky frequency; false when the radio is not to be
    // tuned (the reason gone to the link).
    bool Judge(const RadioFrequencies& reading, const MoonDopplerResult& shifts, RadioLink& link);
    // A new connection, or new settings: nothing is known of the radio.
    void ForgetTheRadio();

    RadioTuningPlan plan_;
    // The settings of the latest pass (STOP uses their offset and split).
    RadioSettings settings_;
    std::optional<Due> due_;
    bool open_ = false;
    int connections_ = 0;
    int refusals_ = 0;
    // Tunings sent on this connection: a report asked before the latest of them went out shows
    // the radio as it was, not the operator's dial.
    long long tuningsSent_ = 0;
    // The sky frequency in use, and the settings' value it started from: a new value in the
    // dialog wins over the operator's dial.
    std::optional<double> skyHz_;
    double settingsSkyHz_ = 0;
    int operatorTunings_ = 0;
    // Where the radio stands by its own reading, hertz: after a tuning it took (to its
    // resolution) or a turn of the dial; a later reading that differs is the operator's.
    std::optional<RadioFrequencies> held_;
    // The radio's reading before the latest tuning, while no reading has followed that tuning.
    std::optional<RadioFrequencies> beforeTuning_;
    double resolutionHz_ = kCoarsestResolutionHz;
    int untaken_ = 0;  // tunings in a row the radio did not take
};

}  // namespace velmorant
