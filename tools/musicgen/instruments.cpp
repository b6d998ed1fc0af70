/*
 * Preset voices for the music generator, one function per instrument. Each returns an
 * InstrumentRecord in which only the fields it sets differ from the record's defaults. Some
 * presets start from another and override a few fields: StabStrings from Strings, Horn from
 * Trumpet, Whistle from Flute, and Harp, Banjo and UprightBass from Guitar. A change to a base
 * preset therefore also reaches every preset built on it.
 */
#include "instruments.h"

InstrumentRecord Strings() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 3;
    i.Detune = 14;
    i.Spread = 0.6f;
    i.Amp = {0.35f, 1.0f, 0.85f, 0.9f};
    i.Cutoff = 1500;
    i.KeyTrack = 0.4f;
    i.FilterEnv = {0.5f, 2.0f, 0.7f, 0.9f};
    i.FilterAmount = 0.7f;
    i.VibratoCents = 7;
    i.VibratoRate = 5.2f;
    i.Gain = 0.45f;
    return i;
}

InstrumentRecord StabStrings() {
    // Keeps the saw shape, three detuned voices, spread, cutoff, key tracking and vibrato rate of
    // Strings; only the envelopes, filter amount, vibrato depth and gain change.
    InstrumentRecord i = Strings();
    i.Amp = {0.008f, 0.35f, 0.45f, 0.15f};
    i.FilterEnv = {0.005f, 0.25f, 0.4f, 0.15f};
    i.FilterAmount = 1.2f;
    i.VibratoCents = 0;
    i.Gain = 0.6f;
    return i;
}

InstrumentRecord WarmPad() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 4;
    i.Detune = 10;
    i.Spread = 0.8f;
    i.Amp = {0.9f, 2.0f, 0.9f, 1.6f};
    i.Cutoff = 800;
    i.KeyTrack = 0.3f;
    i.FilterEnv = {1.2f, 3.0f, 0.5f, 1.5f};
    i.FilterAmount = 0.8f;
    i.Gain = 0.4f;
    return i;
}

InstrumentRecord GlassPad() {
    InstrumentRecord i;
    i.Shape = Wave::Triangle;
    i.Unison = 4;
    i.Detune = 9;
    i.Spread = 0.9f;
    i.Amp = {1.2f, 3.0f, 0.8f, 2.5f};
    i.VibratoCents = 4;
    i.VibratoRate = 0.7f;
    // VibratoDelay is set to 0 here, as in ElectricPiano and Organ, rather than left at the
    // record's default.
    i.VibratoDelay = 0;
    i.Gain = 0.4f;
    // MaxSeconds is set only here and in Drone (16); every other preset keeps the default.
    i.MaxSeconds = 12;
    return i;
}

InstrumentRecord Choir() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 3;
    i.Detune = 12;
    i.Spread = 0.5f;
    i.Amp = {0.5f, 1.5f, 0.85f, 1.0f};
    i.Cutoff = 1000;
    i.KeyTrack = 0.2f;
    i.Resonance = 0.35f;
    i.VibratoCents = 12;
    i.VibratoRate = 4.8f;
    i.VibratoDelay = 0.2f;
    // Breath is set in four presets: Choir, Flute, Saxophone, and Whistle, which takes Flute's
    // value and lowers it to 0.06.
    i.Breath = 0.05f;
    i.Gain = 0.4f;
    return i;
}

InstrumentRecord Trumpet() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 2;
    i.Detune = 5;
    i.Amp = {0.025f, 0.5f, 0.8f, 0.15f};
    i.Cutoff = 900;
    i.KeyTrack = 0.6f;
    i.Resonance = 0.15f;
    i.FilterEnv = {0.04f, 0.4f, 0.55f, 0.2f};
    i.FilterAmount = 2.0f;
    i.VibratoCents = 10;
    i.VibratoRate = 5.5f;
    i.VibratoDelay = 0.3f;
    i.Gain = 0.5f;
    return i;
}

InstrumentRecord Horn() {
    // Horn keeps Trumpet's saw shape, two voices detuned by 5, key tracking 0.6, resonance 0.15
    // and vibrato rate and delay, and halves the cutoff from 900 to 450.
    InstrumentRecord i = Trumpet();
    i.Amp = {0.07f, 0.8f, 0.85f, 0.3f};
    i.Cutoff = 450;
    i.FilterEnv = {0.1f, 0.8f, 0.6f, 0.3f};
    i.FilterAmount = 1.3f;
    i.VibratoCents = 5;
    i.Gain = 0.45f;
    return i;
}

InstrumentRecord Tuba() {
    // Unison, Detune and vibrato stay at the defaults, unlike Trumpet and Horn.
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Amp = {0.03f, 0.6f, 0.8f, 0.12f};
    i.Cutoff = 280;
    i.KeyTrack = 0.8f;
    i.FilterEnv = {0.03f, 0.3f, 0.4f, 0.1f};
    i.FilterAmount = 1.2f;
    i.Gain = 0.8f;
    return i;
}

InstrumentRecord Flute() {
    InstrumentRecord i;
    i.Shape = Wave::Triangle;
    i.Amp = {0.06f, 0.6f, 0.85f, 0.18f};
    i.Cutoff = 2400;
    i.KeyTrack = 0.8f;
    i.Breath = 0.1f;
    i.VibratoCents = 14;
    i.VibratoRate = 5.0f;
    i.VibratoDelay = 0.25f;
    i.Gain = 0.6f;
    return i;
}

InstrumentRecord Whistle() {
    // Whistle keeps Flute's cutoff 2400, key tracking 0.8 and gain 0.6, and swaps the triangle
    // shape for a sine.
    InstrumentRecord i = Flute();
    i.Shape = Wave::Sine;
    i.Amp = {0.03f, 0.4f, 0.8f, 0.1f};
    i.Breath = 0.06f;
    i.VibratoCents = 18;
    i.VibratoRate = 6;
    i.VibratoDelay = 0.15f;
    return i;
}

InstrumentRecord Guitar() {
    InstrumentRecord i;
    i.Shape = Wave::Pluck;
    i.PluckDecay = 2.5f;
    i.PluckBright = 0.55f;
    i.Amp = {0.001f, 1.0f, 1.0f, 0.15f};
    i.Gain = 0.9f;
    return i;
}

InstrumentRecord Harp() {
    // Harp, Banjo and UprightBass change only PluckDecay, PluckBright, Amp.Release and, for the
    // last two, Gain; the other Amp values stay Guitar's 0.001, 1.0 and 1.0.
    InstrumentRecord i = Guitar();
    i.PluckDecay = 4.0f;
    i.PluckBright = 0.3f;
    i.Amp.Release = 0.8f;
    return i;
}

InstrumentRecord Banjo() {
    InstrumentRecord i = Guitar();
    i.PluckDecay = 1.1f;
    i.PluckBright = 0.95f;
    i.Amp.Release = 0.1f;
    i.Gain = 0.8f;
    return i;
}

InstrumentRecord UprightBass() {
    InstrumentRecord i = Guitar();
    i.PluckDecay = 1.6f;
    i.PluckBright = 0.2f;
    i.Amp.Release = 0.1f;
    // At 1.3 this is the largest Gain of any preset here.
    i.Gain = 1.3f;
    return i;
}

InstrumentRecord SynthBass() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Amp = {0.004f, 0.5f, 0.75f, 0.08f};
    i.Cutoff = 260;
    i.KeyTrack = 0.5f;
    i.Resonance = 0.3f;
    i.FilterEnv = {0.003f, 0.25f, 0.2f, 0.1f};
    i.FilterAmount = 2.3f;
    i.Gain = 0.7f;
    return i;
}

InstrumentRecord DeepBass() {
    InstrumentRecord i;
    i.Shape = Wave::Triangle;
    i.Amp = {0.01f, 1.0f, 0.8f, 0.15f};
    i.Cutoff = 350;
    i.KeyTrack = 0.5f;
    i.Gain = 0.9f;
    return i;
}

InstrumentRecord ElectricPiano() {
    InstrumentRecord i;
    i.Shape = Wave::Fm;
    i.FmRatio = 1;
    i.FmIndex = 1.6f;
    i.FmIndexEnd = 0.25f;
    i.FmIndexTime = 0.35f;
    // The four Fm presets are the only ones whose third Amp value is 0.0; every other preset sets
    // it above zero.
    i.Amp = {0.003f, 3.0f, 0.0f, 0.35f};
    i.VibratoCents = 3;
    i.VibratoRate = 4.5f;
    i.VibratoDelay = 0;
    i.Gain = 0.55f;
    return i;
}

InstrumentRecord Bell() {
    InstrumentRecord i;
    i.Shape = Wave::Fm;
    i.FmRatio = 3.5f;
    i.FmIndex = 2.2f;
    i.FmIndexEnd = 0.2f;
    i.FmIndexTime = 0.5f;
    i.Amp = {0.002f, 3.5f, 0.0f, 1.5f};
    i.Gain = 0.3f;
    return i;
}

InstrumentRecord Celesta() {
    InstrumentRecord i;
    i.Shape = Wave::Fm;
    i.FmRatio = 4;
    i.FmIndex = 1.0f;
    i.FmIndexEnd = 0.0f;
    i.FmIndexTime = 0.15f;
    i.Amp = {0.002f, 1.6f, 0.0f, 0.6f};
    i.Gain = 0.35f;
    return i;
}

InstrumentRecord Marimba() {
    InstrumentRecord i;
    i.Shape = Wave::Fm;
    i.FmRatio = 4;
    i.FmIndex = 1.5f;
    i.FmIndexEnd = 0.0f;
    // Marimba shares Celesta's ratio 4 and end index 0 but uses a higher start index, 1.5, and an
    // FmIndexTime of 0.04 instead of 0.15.
    i.FmIndexTime = 0.04f;
    i.Amp = {0.002f, 0.8f, 0.0f, 0.2f};
    i.Gain = 0.55f;
    return i;
}

InstrumentRecord Organ() {
    InstrumentRecord i;
    i.Shape = Wave::Organ;
    i.Amp = {0.012f, 1.0f, 1.0f, 0.08f};
    i.VibratoCents = 6;
    i.VibratoRate = 6.5f;
    i.VibratoDelay = 0;
    i.Gain = 0.35f;
    return i;
}

InstrumentRecord Accordion() {
    InstrumentRecord i;
    i.Shape = Wave::Square;
    // PulseWidth is set only in Accordion; SquareLead uses the same Square shape with the default
    // width.
    i.PulseWidth = 0.3f;
    i.Unison = 2;
    i.Detune = 9;
    i.Amp = {0.03f, 0.5f, 0.9f, 0.1f};
    i.Cutoff = 1400;
    i.KeyTrack = 0.7f;
    i.Gain = 0.3f;
    return i;
}

InstrumentRecord SquareLead() {
    InstrumentRecord i;
    i.Shape = Wave::Square;
    i.Unison = 2;
    i.Detune = 6;
    i.Amp = {0.008f, 0.4f, 0.75f, 0.12f};
    i.Cutoff = 1100;
    i.KeyTrack = 0.7f;
    i.FilterEnv = {0.005f, 0.3f, 0.4f, 0.1f};
    i.FilterAmount = 1.5f;
    i.VibratoCents = 12;
    i.VibratoRate = 5.5f;
    i.Gain = 0.32f;
    return i;
}

InstrumentRecord SawLead() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 3;
    i.Detune = 10;
    i.Spread = 0.3f;
    i.Amp = {0.005f, 0.3f, 0.8f, 0.1f};
    i.Cutoff = 1600;
    i.KeyTrack = 0.6f;
    i.Resonance = 0.25f;
    i.FilterEnv = {0.004f, 0.25f, 0.4f, 0.1f};
    i.FilterAmount = 1.2f;
    i.VibratoCents = 8;
    i.Gain = 0.35f;
    return i;
}

InstrumentRecord Drone() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 2;
    i.Detune = 4;
    i.Spread = 0.4f;
    i.Amp = {1.5f, 2.0f, 1.0f, 2.0f};
    // At 220 this is the lowest Cutoff of any preset here, paired with the slowest Amp values and
    // the longest MaxSeconds.
    i.Cutoff = 220;
    i.KeyTrack = 0.3f;
    i.Resonance = 0.2f;
    i.Gain = 0.6f;
    i.MaxSeconds = 16;
    return i;
}

InstrumentRecord Saxophone() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Amp = {0.04f, 0.5f, 0.85f, 0.12f};
    i.Cutoff = 1100;
    i.KeyTrack = 0.5f;
    i.Resonance = 0.3f;
    i.FilterEnv = {0.05f, 0.4f, 0.6f, 0.1f};
    i.FilterAmount = 1.0f;
    i.VibratoCents = 14;
    i.VibratoRate = 5.0f;
    i.VibratoDelay = 0.3f;
    i.Breath = 0.04f;
    i.Gain = 0.45f;
    return i;
}

InstrumentRecord Cello() {
    InstrumentRecord i;
    i.Shape = Wave::Saw;
    i.Unison = 2;
    i.Detune = 6;
    i.Spread = 0.2f;
    i.Amp = {0.15f, 1.0f, 0.9f, 0.5f};
    // Cello sets no FilterEnv or FilterAmount, so its 900 cutoff keeps the default filter envelope
    // settings.
    i.Cutoff = 900;
    i.KeyTrack = 0.5f;
    i.VibratoCents = 9;
    i.VibratoRate = 5.0f;
    i.VibratoDelay = 0.25f;
    i.Gain = 0.5f;
    return i;
}
