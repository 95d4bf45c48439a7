// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/radio/radio_control.h"

#include <cmath>
#include <string>

#include "core/ephemeris/doppler.h"
#include "ui/model/radio/radio_status.h"
#include "ui/model/rotator/rotator_control.h"

namespace velmorant {

namespace {

// Readings are whole hertz: the same reading agrees to half a hertz.
constexpr double kSameReadingHz = 0.5;

// Whether two sets of the radio's frequencies agree within toleranceHz in what the split reads:
// the receive frequency, and with Radio split the transmit one.
bool Agree(const RadioFrequencies& a, const RadioFrequencies& b, RadioSplit split,
           double toleranceHz) {
    return std::abs(a.ReceiveHz - b.ReceiveHz) < toleranceHz &&
           (split != RadioSplit::Radio || std::abs(a.TransmitHz - b.TransmitHz) < toleranceHz);
}

std::string Hertz(double hz) {
    return HertzText(hz) + " Hz";
}

}  // namespace

std::optional<double> RadioControl::SkyFrequencyHz() const {
    return skyHz_;
}

void RadioControl::ForgetTheRadio() {
    plan_.Forget();
    held_.reset();
    beforeTuning_.reset();
    resolutionHz_ = kCoarsestResolutionHz;
    untaken_ = 0;
}

void RadioControl::Pass(const RadioSettings& settings, const RealTimePassResult& pass,
                        RadioLink& link) {
    if (!settings.Enabled || settings.Mode == DopplerTuningMode::Off || !settings.SkyFrequencyHz) {
        // Turned off in the dialog during the display, or no sky frequency saved yet: nothing is
        // sent, and the radio stays where the operator left it.
        Stop(link);
        return;
    }
    link.Open(settings.Host, settings.Port);
    if (!open_ || link.Connections() != connections_) {
        ForgetTheRadio();
        connections_ = link.Connections();
        refusals_ = 0;
        tuningsSent_ = 0;
    }
    if (!open_ || *settings.SkyFrequencyHz != settingsSkyHz_) {
        skyHz_ = settings.SkyFrequencyHz;
        settingsSkyHz_ = *settings.SkyFrequencyHz;
        // A frequency typed in the dialog is worth a tuning, whatever the radio did before.
        untaken_ = 0;
    }
    open_ = true;
    settings_ = settings;
    if (!pass.Moon || (settings.Mode == DopplerTuningMode::FullDx && !pass.Frame.ShowDX)) {
        // Only the Moon's shift is known, and the DX path's only with a DX station.
        due_.reset();
        return;
    }
    due_ = Due{pass.Doppler.HomeRangeRateMps, pass.Doppler.DXRangeRateMps, PassSecond(pass)};
    const long long tuningsAtAsk = tuningsSent_;
    link.AskReport(settings.Split, [this, tuningsAtAsk, &link](const RadioReport& report) {
        Reported(report, tuningsAtAsk, link);
    });
}

bool RadioControl::Judge(const RadioFrequencies& reading, const MoonDopplerResult& shifts,
                         RadioLink& link) {
    const RadioSplit split = settings_.Split;
    for (const double hz : {reading.ReceiveHz, reading.TransmitHz}) {
        const long long whole = std::llround(hz);
        while (RadioCanBeOn(hz) && resolutionHz_ > 1 &&
               whole % static_cast<long long>(resolutionHz_) != 0) {
            resolutionHz_ /= 10;
        }
    }
    const std::string untaken = "the radio took none of the last " +
                                std::to_string(kUntakenTunings) + " tunings: not tuned";
    // What the reading is compared with, and to what tolerance: the latest tuning, to the
    // radio's resolution, when this is the first reading since; otherwise the radio's own.
    std::optional<RadioFrequencies> reference = held_;
    double toleranceHz = kSameReadingHz;
    const auto last = plan_.LastSent();
    if (beforeTuning_ && last) {
        const RadioFrequencies before = *beforeTuning_;
        beforeTuning_.reset();
        if (Agree(reading, before, split, kSameReadingHz) &&
            !Agree(*last, before, split, resolutionHz_)) {
            // The radio stays where it was though asked to move a step of its own or more.
            held_ = reading;
            if (++untaken_ < kUntakenTunings) {
                plan_.Forget();  // asked once more
                return true;
            }
            link.NotTuned(untaken);
            return false;
        }
        reference = *last;
        toleranceHz = resolutionHz_;
        if (!Agree(reading, *last, split, toleranceHz)) {
            // Tuned, then turned: later readings are compared with the tuning.
            held_ = *last;
        }
    }
    if (!reference || Agree(reading, *reference, split, toleranceHz)) {
        // The radio's own frequencies (the first reading of a connection is the radio's too).
        if (untaken_ >= kUntakenTunings) {
            link.NotTuned(untaken);
            return false;
        }
        if (reference && toleranceHz != kSameReadingHz) {
            untaken_ = 0;  // the tuning was taken
        }
        held_ = reading;
        return true;
    }
    // A turn of the operator's dial, when a dial can give it: the receive frequency moved, or
    // with the radio's own split the transmit one alone.
    const DopplerTuningMode mode = settings_.Mode;
    const double offsetHz = settings_.TransverterOffsetHz;
    const bool receiveMoved = std::abs(reading.ReceiveHz - reference->ReceiveHz) >= toleranceHz;
    const double radioHz = receiveMoved ? reading.ReceiveHz : reading.TransmitHz;
    const double skyHz =
        receiveMoved
            ? SkyFrequencyForReceive(mode, reading.ReceiveHz, shifts.EchoHz, shifts.DXHz, offsetHz)
            : SkyFrequencyForTransmit(mode, reading.TransmitHz, shifts.EchoHz, shifts.DXHz,
                                      offsetHz);
    const auto beyond = FrequencyBeyondRadioLimits(reading, split);
    if (beyond || !WithinDialSpan(skyHz, settingsSkyHz_)) {
        link.NotTuned("the radio reports " + Hertz(beyond.value_or(radioHz)) +
                      ", off the band: not tuned");
        return false;
    }
    skyHz_ = skyHz;
    ++operatorTunings_;
    held_ = reading;
    untaken_ = 0;
    return true;
}

void RadioControl::Reported(const RadioReport& report, long long tuningsAtAsk, RadioLink& link) {
    if (!open_ || !due_) {
        return;
    }
    const RadioSplit split = settings_.Split;
    const double stepHz = settings_.StepHz;
    // The shifts scale with the carrier: the pass's range rates give them at the sky frequency
    // (a turn of the dial moves it by far too little to change them).
    const MoonDopplerResult shifts =
        MoonDopplerAtCarrier(due_->HomeRangeRateMps, due_->DxRangeRateMps, *skyHz_);
    const RadioFrequencies reading{report.VfoHz, report.SplitHz};
    if (report.Refusals != refusals_) {
        // rigctld refused a frequency: the radio is not where it was sent, through no turn of the
        // dial; the next tuning goes out whatever was sent before.
        refusals_ = report.Refusals;
        plan_.Forget();
        beforeTuning_.reset();
        held_ = reading;
    } else if (tuningsAtAsk == tuningsSent_ && !Judge(reading, shifts, link)) {
        return;
    }
    const RadioFrequencies wanted = *DopplerTunedFrequencies(
        settings_.Mode, *skyHz_, shifts.EchoHz, shifts.DXHz, settings_.TransverterOffsetHz);
    if (split == RadioSplit::None && report.Transmitting) {
        // One VFO: many radios cannot retune while they transmit, and the receive frequency
        // is not the one to transmit on.
        return;
    }
    const RadioFrequencies vfo =
        split == RadioSplit::None ? RadioFrequencies{wanted.ReceiveHz, wanted.ReceiveHz} : wanted;
    if (const auto tuning = plan_.Due(vfo, split, stepHz, due_->UtcSecond)) {
        if (const auto beyond = FrequencyBeyondRadioLimits(*tuning, split)) {
            // In words that stay the same from one second to the next: the fault is told once.
            link.NotTuned(*beyond > 0 ? "the radio would be tuned above " +
                                            HertzText(kHighestRadioFrequencyHz / 1e9) +
                                            " GHz, beyond any radio: not tuned"
                                      : "the radio would be tuned to 0 Hz or below: not tuned");
            return;
        }
        if (link.Send(TuningRequests(*tuning, split))) {
            plan_.Sent(*tuning, due_->UtcSecond);
            ++tuningsSent_;
            beforeTuning_ = held_.value_or(reading);
        }
    }
}

void RadioControl::Stop(RadioLink& link) {
    if (open_) {
        // The radio stays where the operator can find the DX: on the sky frequency, without
        // a correction (nothing when that is beyond the radio limits).
        const double radioHz = *skyHz_ - settings_.TransverterOffsetHz;
        link.Close(TuningRequests(RadioFrequencies{radioHz, radioHz}, settings_.Split));
    }
    open_ = false;
    ForgetTheRadio();
    due_.reset();
}

}  // namespace velmorant
