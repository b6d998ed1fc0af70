// The instrument sounds the tracks share.
#pragma once
#include "synth.h"

InstrumentRecord Strings();      // bowed ensemble, slow swell
InstrumentRecord StabStrings();  // bowed ensemble, short hard attack
InstrumentRecord WarmPad();      // soft synthetic pad
InstrumentRecord GlassPad();     // airy high pad for space
InstrumentRecord Choir();        // sung "ah"
InstrumentRecord Trumpet();      // bright brass lead
InstrumentRecord Horn();         // mellow brass, chords and counter-lines
InstrumentRecord Tuba();         // march bass
InstrumentRecord Flute();        // breathy lead
InstrumentRecord Whistle();      // thin high folk lead
InstrumentRecord Guitar();       // plucked steel string
InstrumentRecord Harp();         // soft plucked string
InstrumentRecord Banjo();        // bright short pluck
InstrumentRecord UprightBass();  // plucked double bass
InstrumentRecord SynthBass();    // filtered saw bass
InstrumentRecord DeepBass();     // round low sine bass
InstrumentRecord ElectricPiano();
InstrumentRecord Bell();
InstrumentRecord Celesta();
InstrumentRecord Marimba();
InstrumentRecord Organ();
InstrumentRecord Accordion();
InstrumentRecord SquareLead();   // chip-like synth lead
InstrumentRecord SawLead();      // hard synth lead
InstrumentRecord Drone();        // low held tone
InstrumentRecord Saxophone();    // breathy reed lead for the lounge
InstrumentRecord Cello();        // low bowed solo line
