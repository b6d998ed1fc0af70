#include "world/baseprofiles.h"

#include "world/namekeys.h"
#include "world/starmap.h"

uint8_t BaseClass = 0;
uint8_t BaseNationality = 0;
uint8_t BasePopulationMin = 0;
uint8_t BasePopulationMax = 0;
uint8_t BaseSecurity = 0;

namespace {

struct BaseProfileRecord {
    uint8_t Class, Nationality, PopulationMin, PopulationMax, Security;
};

constexpr uint8_t Civil = CivilSecurity, Military = MilitarySecurity, Lawless = LawlessSecurity;

// Bases 1..46 in order (the star map's names in the comments).
constexpr BaseProfileRecord BaseProfiles[BaseNumberCount] = {
    {0, American, 15, 25, Military},  // 1 Loye Naval Base
    {4, American, 8, 12, Civil},      // 2 Pyrdion
    {1, American, 5, 8, Civil},       // 3 Andingmen
    {2, American, 4, 8, Civil},       // 4 Basin
    {0, Chinese, 40, 60, Civil},      // 5 New Beijing
    {1, American, 10, 16, Civil},     // 6 Hooper's Hope
    {1, American, 6, 10, Civil},      // 7 Guamao
    {3, Chinese, 3, 8, Civil},        // 8 Xidan
    {2, French, 8, 15, Civil},        // 9 Marnhelm
    {2, French, 10, 20, Civil},       // 10 Sedavin
    {5, American, 10, 20, Lawless},   // 11 Munroe
    {1, American, 8, 12, Civil},      // 12 Sisyphus
    {3, American, 3, 6, Civil},       // 13 Aeolus
    {3, Russian, 5, 10, Civil},       // 14 Ragozin
    {3, Russian, 4, 8, Civil},        // 15 Slavnova
    {1, Russian, 15, 25, Civil},      // 16 Novy Norilsk
    {0, American, 25, 40, Civil},     // 17 Ganim
    {2, American, 5, 10, Civil},      // 18 Euris
    {1, American, 3, 6, Civil},       // 19 Callis
    {9, American, 0, 0, Military},    // 20 Trou: the prison has no patrons
    {5, American, 10, 20, Lawless},   // 21 Bounty
    {3, American, 3, 6, Civil},       // 22 Daedalus
    {1, American, 5, 10, Civil},      // 23 Minos
    {4, American, 10, 15, Civil},     // 24 Chi-Chi One
    {4, American, 10, 15, Civil},     // 25 Chi-Chi Two
    {10, Russian, 2, 4, Civil},       // 26 XNN-26
    {10, French, 2, 4, Civil},        // 27 BPD-89
    {2, American, 6, 10, Civil},      // 28 Hecuba
    {1, American, 15, 20, Civil},     // 29 Priam
    {0, German, 40, 50, Civil},       // 30 New Frankfurt
    {3, German, 5, 9, Civil},         // 31 Planck
    {3, American, 3, 6, Civil},       // 32 Totem
    {2, American, 4, 8, Civil},       // 33 Bloom
    {1, American, 5, 8, Civil},       // 34 Sneferu
    {1, American, 8, 12, Civil},      // 35 Mimas
    {3, American, 3, 6, Civil},       // 36 Dione
    {5, American, 10, 20, Lawless},   // 37 Bellamy: a pirate base to its own screens
    {11, American, 0, 0, Military},   // 38 Acorn
    {0, American, 15, 25, Military},  // 39 Haack Naval Base
    {3, American, 3, 6, Civil},       // 40 Trichinas
    {1, American, 15, 20, Civil},     // 41 Nuk's End
    {4, American, 10, 15, Civil},     // 42 Iridion
    {2, American, 4, 8, Civil},       // 43 Tranton
    {0, German, 10, 15, Civil},       // 44 Stille
    {2, American, 6, 10, Civil},      // 45 Alasdair Mor
    {0, American, 40, 60, Civil},     // 46 Port Newton
};

}  // namespace

void LoadBaseProfile(uint8_t baseNumber) {
    if (baseNumber < 1 || baseNumber > BaseNumberCount) return;
    const BaseProfileRecord& p = BaseProfiles[baseNumber - 1];
    BaseClass = p.Class;
    BaseNationality = p.Nationality;
    BasePopulationMin = p.PopulationMin;
    BasePopulationMax = p.PopulationMax;
    BaseSecurity = p.Security;
}
