/*
 * Builds the scene fixtures from keyword blocks. Block frames lines between a keyword and its
 * slash-prefixed closing line, and Ship, Character and Trigger each fill one block, putting their
 * number n into a name or a field. FullSceneText joins an ONLOAD block and numbered ships,
 * characters and triggers between "SCENE 1" and "/SCENE". SceneFixtureTexts cuts or recombines the
 * same pieces into smaller scenes.
 */
#include "scenefixtures.h"

namespace {

// Every line ends in a line feed, the keyword line and the closing line included: Block("SHIP",
// {"A : 1"}) gives "SHIP\nA : 1\n/SHIP\n".
std::string Block(const std::string& keyword, const std::vector<std::string>& lines) {
    std::string text = keyword + "\n";
    for (const std::string& line : lines) text += line + "\n";
    return text + "/" + keyword + "\n";
}

// n names the ship and sets its NAV line, so Ship(2) is Raven 2 at nav 2. Every ship's ORDERTARGET
// is Raven 1, which FullSceneText writes first.
std::string Ship(int n) {
    std::string id = std::to_string(n);
    return Block("SHIP", {"NAME : Raven " + id, "TYPE : CORVETTE", "FACTION : PIRATE", "ATTITUDE : -40",
                          "SYSTEM : NOWHERE", "NAV : " + id, "X : 1200", "Y : -300", "ORDER : ESCORT2",
                          "ORDERTARGET : Raven 1", "ARMOR : 3", "SHIELDS : 2", "GUN : PLASMA GUN",
                          "GUNBOOST : 1", "TURRETLEFT : LASER", "TURRETREAR : NONE", "MISSILETYPE : HEAT",
                          "MISSILEAMOUNT : 4", "EXPERIENCE : ACE", "MORALE : CONFIDENT", "SPAWNCHARACTERS : 3"});
}

// Only the first name carries n (Mara1, Mara2, ...); every other field is the same for each
// character.
std::string Character(int n) {
    std::string id = std::to_string(n);
    return Block("CHARACTER", {"FIRSTNAME : Mara" + id, "LASTNAME : Venn", "HOMENAME : Basin Station",
                               "HOMETYPE : BASE", "GENDER : FEMALE", "FACTION : KELVITE", "COLOR : 12",
                               "HEALTHTOTAL : 90", "HEALTHLEFTARM : 60", "PRECISION : 70", "SPEED : 40",
                               "X : 20", "Y : 31", "MOVEMENT : LOCAL", "ORDER : PROTECT", "ORDERTARGET : PLAYER",
                               "EQUIPMENTRIGHTHAND : C-244 PISTOL", "EQUIPMENTTORSO : ARAMID VEST : 80",
                               "EQUIPMENTLEFTBELT : C-244 CLIP"});
}

// Only the first event's TIMER line carries n, as ">n"; the other events, the results and REPEATS
// are the same in every trigger.
std::string Trigger(int n) {
    std::string id = std::to_string(n);
    return Block("TRIGGER", {"EVENT : TIMER : 1 : >" + id, "EVENT : VARIABLE : Gold : < 5",
                             "EVENT : JUMPED : TO : Loye", "EVENT : CARGOINHOLD : GLEAMTOY : >2",
                             "EVENT : AREAENTERED : BAR : Basin Station", "RESULT : CHANGESCENE : 2",
                             "RESULT : TIMER : 2 : SET : +30", "RESULT : PLACEITEM : Idol : Raven 1 : 12 : 7",
                             "RESULT : VARIABLE : GOLD : -1", "RESULT : CREATEITEM : 1 : Golden Idol : 700",
                             "REPEATS : 3"});
}

}  // namespace

std::string FullSceneText() {
    std::string text = "SCENE 1\n";
    text += Block("ONLOAD", {"TIMER : 1 : START", "TIMER : 2 : SET : 100", "VARIABLE : GOLD : +5",
                             "MARKNAVPOINT : NOWHERE : 3", "REMOVEMISSION : ESCORT"});
    for (int n = 1; n <= 30; n++) text += Ship(n);
    for (int n = 1; n <= 10; n++) text += Character(n);
    for (int n = 1; n <= 25; n++) text += Trigger(n);
    return text + "/SCENE\n";
}

std::vector<std::string> SceneFixtureTexts() {
    std::string full = FullSceneText();
    return {
        full,
        full.substr(0, full.size() / 2),                                        // cut inside a block
        "SCENE 1\n" + Ship(1) + std::string(255, 'x') + "\n" + Ship(2) + "/SCENE\n",  // a line too long
        "SCENE 1\n" + Ship(1) + "/scene\n" + Ship(2),                           // ends in lower case
        "SCENE 1\n" + Block("TRIGGER", {"EVENT : SUNRISE", "REPEATS : 256", "RESULT : TIMER : 1 : RESET"}) +
            Block("SHIPDIALOGUE", {"SHIP : Raven 1", "SAY : Hold still."}) + "/SCENE\n",
        "SCENE 1\n" + Block("ONLOAD", {"REMOVENAVPOINTMARK : ALL", "SHOWIMAGE : 1 : 5", "TIMER : 6 : START"}) +
            "/SCENE\n",
    };
}
