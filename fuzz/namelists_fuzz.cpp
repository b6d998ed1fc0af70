// The name and word lists as the game reads them (a count line, then the
// entries): any list, put in the place of all of them, gives people name keys
// whose full name fits, surnames, ship names that fit and news animals.
#include <cstdint>
#include <string>

#include "fuzzsupport.h"
#include "platform/random.h"
#include "world/characters.h"
#include "world/namekeys.h"
#include "world/shipnames.h"

namespace {

const char* const WordLists[] = {"adjects.txt", "animals.txt", "colors.txt", "nouns.txt", "suffix.txt"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string list = InputBytes(data, size);
    FuzzFolder();
    for (uint8_t nationality = 1; nationality <= NationalityCount; nationality++)
        for (uint8_t n = SurnameList; n <= WomensNameList; n++)
            WriteFuzzFile(DataListPath(NameListFile(nationality, n)), list);
    for (const char* file : WordLists) WriteFuzzFile(DataListPath(file), list);
    ForgetListFiles();
    SeedRandom(static_cast<uint32_t>(size));
    for (uint8_t nationality = 0; nationality <= NationalityCount + 1; nationality++) {
        std::string key;
        RandomNameKey(key, nationality);
        Require(NameKeyFullName(key).size() <= FullNameLimit);
        CharacterRecord person;
        TakeNameKey(person, key);
        Require(person.FirstName.size() <= 20 && person.LastName.size() <= 20);
        std::string surname;
        RandomSurname(surname, nationality);
    }
    std::string ship, fleetShip, animal;
    RandomShipName(ship);
    RandomFleetShipName(fleetShip);
    Require(ship.size() <= ShipNameLength && fleetShip.size() <= ShipNameLength);
    RandomNewsAnimal(animal);
    return 0;
}
