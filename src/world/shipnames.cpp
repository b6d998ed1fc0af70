#include "world/shipnames.h"

#include "world/namekeys.h"
#include "platform/random.h"

namespace {

// A name that never fits (a list of long words, a missing list that keeps the
// same text) must not hold the game: after this many attempts the last draw is
// taken, cut to fit.
constexpr int MaxShipNameAttempts = 100;

enum class Word { Adjective, Animal, Colour, Noun, Suffix };

struct NameForm {
    Word Words[3];
    int Count;
};

// The forms that end in a suffix, chosen by random(6).
constexpr NameForm SuffixForms[6] = {
    {{Word::Adjective, Word::Animal, Word::Suffix}, 3}, {{Word::Colour, Word::Animal, Word::Suffix}, 3},
    {{Word::Animal, Word::Suffix}, 2},                 {{Word::Adjective, Word::Noun, Word::Suffix}, 3},
    {{Word::Colour, Word::Noun, Word::Suffix}, 3},     {{Word::Noun, Word::Suffix}, 2},
};
constexpr NameForm AdjectiveAnimal = {{Word::Adjective, Word::Animal}, 2};
constexpr NameForm ColourAnimal = {{Word::Colour, Word::Animal}, 2};
constexpr NameForm AnimalAlone = {{Word::Animal}, 1};
constexpr NameForm AdjectiveNoun = {{Word::Adjective, Word::Noun}, 2};
constexpr NameForm ColourNoun = {{Word::Colour, Word::Noun}, 2};
constexpr NameForm NounAlone = {{Word::Noun}, 1};

bool RandomWord(Word word, std::string& out) {
    switch (word) {
        case Word::Adjective: return RandomAdjective(out);
        case Word::Animal: return RandomAnimalWord(out);
        case Word::Colour: return RandomColourWord(out);
        case Word::Noun: return RandomNounWord(out);
        case Word::Suffix: return RandomSuffix(out);
    }
    return false;
}

// Draws every word of the form afresh and joins them with single spaces. False
// when a list could not be read.
bool ComposeName(const NameForm& form, std::string& name) {
    name.clear();
    bool read = true;
    for (int i = 0; i < form.Count; i++) {
        std::string word;
        read = RandomWord(form.Words[i], word) && read;
        if (i > 0) name += ' ';
        name += word;
    }
    return read;
}

const NameForm& ShipNameForm(int r) {
    switch (r) {
        case 0:
        case 1: return SuffixForms[Random(6)];
        case 2: return AdjectiveAnimal;
        case 3: return ColourAnimal;
        case 4: return AnimalAlone;
        case 5: return AdjectiveNoun;
        case 6: return ColourNoun;
        default: return NounAlone;
    }
}

const NameForm& FleetShipNameForm(int r) {
    switch (r) {
        case 0:
        case 1: return SuffixForms[Random(6)];
        case 2: return AdjectiveAnimal;
        case 3: return ColourAnimal;
        case 4: return AdjectiveNoun;
        default: return ColourNoun;
    }
}

// Draws names until one is no longer than a ship's name may be.
void DrawShipName(std::string& out, const NameForm& (*form)(int), int choices) {
    std::string name;
    for (int attempt = 1;; attempt++) {
        bool read = ComposeName(form(Random(choices)), name);
        if (name.size() <= ShipNameLength) break;
        // A missing list would show its error box again on every try.
        if (!read || attempt >= MaxShipNameAttempts) {
            name.resize(ShipNameLength);
            break;
        }
    }
    out = name;
}

}  // namespace

bool RandomAdjective(std::string& out) { return ReadRandomListEntry(out, "adjects.txt"); }
bool RandomAnimalWord(std::string& out) { return ReadRandomListEntry(out, "animals.txt"); }
bool RandomColourWord(std::string& out) { return ReadRandomListEntry(out, "colors.txt"); }
bool RandomNounWord(std::string& out) { return ReadRandomListEntry(out, "nouns.txt"); }
bool RandomSuffix(std::string& out) { return ReadRandomListEntry(out, "suffix.txt"); }
bool RandomNewsAnimal(std::string& out) { return ReadRandomListEntry(out, "animals.txt", NewsAnimalCount); }

void RandomShipName(std::string& out) { DrawShipName(out, ShipNameForm, 10); }
void RandomFleetShipName(std::string& out) { DrawShipName(out, FleetShipNameForm, 6); }
