// The check of quest sources: one table of sources and the fault each shows
// (or none), read from the compile screen's result rows; the lists a passing
// check leaves; the limits that keep a compiled quest sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/ioresult.h"
#include "platform/picturefile.h"
#include "platform/screen.h"
#include "quests/questcheck.h"
#include "quests/questcompiler.h"
#include "quests/questlexer.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

using LineList = std::vector<std::string>;

// Joins the lines into one source text, each line followed by a newline, the last one included.
// For example, {"A", "B"} becomes "A\nB\n", and an empty list gives an empty text.
std::string Lines(const LineList& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Appends b to a copy of a and returns it, so a source is built by chaining lists left to right,
// as in Top + {"SCENE Start"} + body + Ending. Neither operand is changed.
LineList operator+(LineList a, const LineList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const LineList Top = {"AUTHOR : Jane", "TITLE : First Steps"};
const LineList Ending = {"TRIGGER", "EVENT : LANDED :", "RESULT : QUESTDONE", "/TRIGGER", "/SCENE"};

// The eight-line quest with more lines in its scene: the first of them is line 4.
std::string Body(const LineList& body) { return Lines(Top + LineList{"SCENE Start"} + body + Ending); }
// The same with more header lines: the first of them is line 3.
std::string Header(const LineList& extra) { return Lines(Top + extra + LineList{"SCENE Start"} + Ending); }
// A block in the scene: its opening line is line 4, its own lines from 5.
LineList Block(const char* opening, const LineList& lines, const char* closing) {
    return LineList{opening} + lines + LineList{closing};
}
// The SHIP, CHARACTER, TRIGGER and ONLOAD openings carry nothing after the keyword. The cases that
// fault at such a block's close report the closing line.
LineList Ship(const LineList& lines) { return Block("SHIP", lines, "/SHIP"); }
LineList Person(const LineList& lines) { return Block("CHARACTER", lines, "/CHARACTER"); }
LineList Trigger(const LineList& lines) { return Block("TRIGGER", lines, "/TRIGGER"); }
LineList OnLoad(const LineList& lines) { return Block("ONLOAD", lines, "/ONLOAD"); }
LineList Mission(const LineList& lines) { return Block("MISSION Smuggle Run", lines, "/MISSION"); }
LineList Talk(const LineList& lines) { return Block("SHIPDIALOGUE Black Widow", lines, "/SHIPDIALOGUE"); }
// Character dialogues take STEP, IF, ELSE and REPLY lines; the cases show REPLY faults as
// unexpected inside a ship dialogue.
LineList Chat(const LineList& lines) { return Block("CHARACTERDIALOGUE Ann Lee", lines, "/CHARACTERDIALOGUE"); }

// The four lines a ship needs to pass: type, faction, system and nav point. "a whole ship" passes
// with just these, while dropping SYSTEM and NAV faults at the closing /SHIP.
const LineList GoodShip = {"TYPE : TESSARN", "FACTION : PIRATE", "SYSTEM : Loye", "NAV : 1"};
// A ship block whose line 5 is the line under test.
LineList ShipWith(const std::string& line) { return Ship(LineList{line} + GoodShip); }
LineList PersonWith(const std::string& line) { return Person({line, "FIRSTNAME : Ann"}); }
// A trigger whose line 5 is the line under test.
LineList EventLine(const std::string& line) { return Trigger({line, "RESULT : QUESTDONE"}); }
LineList ResultLine(const std::string& line) { return Trigger({line, "EVENT : LANDED :"}); }

// Builds a run of n copies of c, to place a field just at or just past a length limit. For
// example, Repeat('a', 20) passes as an author and Repeat('a', 21) faults.
std::string Repeat(char c, size_t n) { return std::string(n, c); }

// One table row: a source and what the check must show on the screen for it.
struct CheckCase {
    // The label streamed after each failing expectation, so a failing row names itself among the
    // many run in one test.
    const char* Why;
    // The whole source text, written to quests/check.txt before each check.
    std::string Source;
    int Line;             // 0: the source passes
    // The expectation adds the "Error on line <n>: " prefix itself and cuts the result to the row
    // width before comparing.
    std::string Message;  // the fault after "Error on line <n>: "
};

std::vector<CheckCase> Cases() {
    // A header variable line that declares GOLD. The rows show that variable names match in any
    // case: "GOLD : 2" after it is a duplicate, "v3" repeats "V3", and "gold" in a VARIABLE event
    // finds a variable declared as "GOLD".
    const std::string gold = "Gold : 5";
    return {
        // The language, the header and the scenes.
        {"the eight-line quest", Body({}), 0, ""},
        {"keywords in any case", Lines({"author : Jane", "Title : First Steps", "scene Start", "trigger", "event : landed :",
                                        "result : questdone", "/trigger", "/Scene"}), 0, ""},
        {"no scene at all", Lines(Top), 3, "Unexpected end of file"},
        {"a scene without a name, before a header fault",
         Lines({"AUTHOR : Jane", "Gold five", "SCENE Start", "/SCENE", "SCENE", "/SCENE"}), 5, "No name given to scene"},
        {"two scenes differing in case", Lines(Top + LineList{"SCENE Start"} + Ending + LineList{"SCENE START", "/SCENE"}),
         9, "Duplicate scene name 'START'"},
        {"a header line opening with the separator", Header({": Gold"}), 3, "Unexpected ':'"},
        {"AUTHOR without separator", Lines(LineList{"AUTHOR Jane", "TITLE : T", "SCENE S"} + Ending), 1,
         "Expected separator ':' not found"},
        {"an author of 20", Lines(LineList{"AUTHOR : " + Repeat('a', 20), "TITLE : T", "SCENE S"} + Ending), 0, ""},
        {"an author of 21", Lines(LineList{"AUTHOR : " + Repeat('a', 21), "TITLE : T", "SCENE S"} + Ending), 1,
         "Author name too long (max. 20 characters)"},
        {"a title of 41", Lines(LineList{"AUTHOR : A", "TITLE : " + Repeat('t', 41), "SCENE S"} + Ending), 2,
         "Title too long (max. 40 characters)"},
        {"numbered achievement of 200", Header({"ACHIEVEMENT : 3 : " + Repeat('x', 200)}), 0, ""},
        {"achievement of 201", Header({"ACHIEVEMENT : " + Repeat('x', 201)}), 3, "Achievement too long (max. 200 characters)"},
        {"a required quest", Header({"REQUIRED : The Prequel : Abe"}), 0, ""},
        {"required without title", Header({"REQUIRED : : Abe"}), 3, "No title given for required quest"},
        {"required without author", Header({"REQUIRED : The Prequel"}), 3, "No author given for required quest"},
        {"official quest", Header({"OFFICIALQUEST"}), 0, ""},
        {"official before the title", Lines(LineList{"AUTHOR : A", "OFFICIALQUEST", "TITLE : T", "SCENE S"} + Ending), 2,
         "Author and title must come before variables"},
        {"a variable before the author", Lines(LineList{gold} + Top + LineList{"SCENE S"} + Ending), 1,
         "Author and title must come before variables"},
        {"an empty author", Lines(LineList{"AUTHOR :", "TITLE : T", gold, "SCENE S"} + Ending), 3,
         "Author and title must come before variables"},
        {"no author", Lines(LineList{"AUTHOR :", "TITLE : T", "SCENE S"} + Ending), 3, "You must give an author's name"},
        {"no title", Lines(LineList{"AUTHOR : A", "SCENE S"} + Ending), 2, "Your quest has no title"},
        {"a variable twice", Header({gold, "GOLD : 2"}), 4, "Duplicate variable 'GOLD'"},
        {"ten variables", Header({"V1 : 1", "V2 : 1", "V3 : 1", "V4 : 1", "V5 : 1", "V6 : 1", "V7 : 1", "V8 : 1", "V9 : 1",
                                  "V10 : 1"}), 0, ""},
        {"an eleventh variable", Header({"V1 : 1", "V2 : 1", "V3 : 1", "V4 : 1", "V5 : 1", "V6 : 1", "V7 : 1", "V8 : 1",
                                         "V9 : 1", "V10 : 1", "V11 : 1"}), 13, "Too many variables (max. 10)"},
        {"an eleventh that repeats one", Header({"V1 : 1", "V2 : 1", "V3 : 1", "V4 : 1", "V5 : 1", "V6 : 1", "V7 : 1",
                                                 "V8 : 1", "V9 : 1", "V10 : 1", "v3 : 1"}), 13, "Duplicate variable 'v3'"},
        {"a variable name of 41", Header({Repeat('v', 41) + " : 1"}), 3, "Variable name too long (max. 40 characters)"},
        {"a variable without separator", Header({"Gold 5"}), 3, "Expected separator ':' not found"},
        {"a variable that is no number", Header({"Gold : five"}), 3, "Illegal value assigned to variable"},
        {"negative and hexadecimal values", Header({"Gold : -3", "Silver : $10"}), 0, ""},
        {"a word between scenes", Lines(Top + LineList{"SCENE Start"} + Ending + LineList{"FOO"}), 9,
         "Unexpected identifier 'FOO'"},
        // A line with no keyword outside a scene would end the compiled quest's
        // split there, hiding every later scene and picture.
        {"a separator line between scenes",
         Lines(Top + LineList{"SCENE Start"} + Ending + LineList{":: the hunt goes on", "SCENE Two", "/SCENE"}), 9,
         "Unexpected ':'"},
        {"a lone separator after the last scene", Lines(Top + LineList{"SCENE Start"} + Ending + LineList{"", ":"}), 10,
         "Unexpected ':'"},
        {"an indented separator line after the last scene",
         Lines(Top + LineList{"SCENE Start"} + Ending + LineList{"   :/ comment"}), 9, "Unexpected ':'"},
        {"no /SCENE at the end", Lines(Top + LineList{"SCENE Start", "TRIGGER", "EVENT : LANDED :", "RESULT : QUESTDONE",
                                                      "/TRIGGER"}), 7, "Unexpected end of file"},
        {"SCENE inside a scene", Body({"SCENE Two"}), 4, "Unexpected identifier 'SCENE'"},
        {"a word at scene level", Body({"Explode"}), 4, "Unexpected identifier 'Explode'"},
        // A long source names the true line, past what 16 bits can count.
        {"a fault on line 40000", Body(LineList(39996, "") + LineList{"Explode"}), 40000,
         "Unexpected identifier 'Explode'"},
        {"a fault on line 200088", Body(LineList(200084, "// filler") + LineList{"Explode"}), 200088,
         "Unexpected identifier 'Explode'"},
        {"a line without keyword in a scene", Body(LineList{": Explode", "SHIP", ": x"} + GoodShip + LineList{"/SHIP"}), 0, ""},
        {"a line of 255 characters", Body({"// " + Repeat('x', 250), Repeat('y', 255)}), 5, "Line too long"},
        {"a ship dialogue without ship", Body({"SHIPDIALOGUE"}), 4, "No ship name specified for dialogue"},
        {"a character dialogue without name", Body({"CHARACTERDIALOGUE"}), 4, "No character name specified for dialogue"},
        {"a mission without name", Body({"MISSION"}), 4, "Mission has no name"},
        {"a mission name of 41", Body({"MISSION " + Repeat('m', 41)}), 4, "Mission name too long (max. 40 characters)"},
        {"a change to a scene of two words",
         Lines(Top + LineList{"SCENE Harbour now"} + ResultLine("RESULT : CHANGESCENE : harbour NOW") + Ending), 0, ""},
        {"a change to the first word of a scene of two words",
         Lines(Top + LineList{"SCENE Harbour"} + ResultLine("RESULT : CHANGESCENE : Harbour now") + Ending), 5,
         "Unknown scene 'Harbour now'"},
        {"a change to a later scene",
         Lines(Top + LineList{"SCENE Start"} + ResultLine("RESULT : CHANGESCENE : finale") + Ending +
               LineList{"SCENE Finale", "/SCENE"}), 0, ""},
        {"a picture and its time", Body(OnLoad({"SHOWIMAGE : Intro : 0", "SHOWIMAGE : INTRO : 65000"})), 0, ""},
        {"a missing picture", Body(OnLoad({"SHOWIMAGE : Outro : 10"})), 5, "Unable to find image file 'Outro.img'"},
        {"a picture from another folder", Body(OnLoad({"SHOWIMAGE : ../quests/intro : 10"})), 5,
         "Unable to find image file '../quests/intro.img'"},
        {"a picture behind a backslash", Body(OnLoad({"SHOWIMAGE : quests\\intro : 10"})), 5,
         "Unable to find image file 'quests\\intro.img'"},
        {"a picture time of 65001", Body(OnLoad({"SHOWIMAGE : Intro : 65001"})), 5,
         "Image time must be 1 - 65000 tenths of a second (10 = 1 second)"},
        {"a negative picture time", Body(OnLoad({"SHOWIMAGE : Intro : -1"})), 5,
         "Image time must be 1 - 65000 tenths of a second (10 = 1 second)"},
        {"a picture without time", Body(OnLoad({"SHOWIMAGE : Intro"})), 5, "Expected separator ':' not found"},

        // SHIP blocks.
        {"a whole ship", Body(Ship(GoodShip)), 0, ""},
        {"a ship without system", Body(Ship({"TYPE : TESSARN", "FACTION : PIRATE"})), 7, "No system specified for ship"},
        {"a template ship", Body(Ship({"TYPE : TESSARN", "FACTION : PIRATE", "TEMPLATE : 1"})), 0, ""},
        {"a ship with a crew", Body(Ship({"TYPE : TESSARN", "FACTION : PIRATE", "SPAWNCHARACTERS : 1"})), 0, ""},
        {"template 0 frees nothing", Body(Ship({"TYPE : TESSARN", "FACTION : PIRATE", "TEMPLATE : 0"})), 8,
         "No system specified for ship"},
        {"a ship without nav point", Body(Ship({"TYPE : TESSARN", "FACTION : PIRATE", "SYSTEM : Nowhere"})), 8,
         "No nav point specified for ship"},
        {"a ship without type", Body(Ship({"FACTION : PIRATE", "SYSTEM : Loye", "NAV : 9"})), 8, "Ship type not specified"},
        {"a ship without faction", Body(Ship({"TYPE : tessarn", "SYSTEM : Loye", "NAV : 9"})), 8,
         "Ship's faction not specified"},
        {"nav point 0", Body(ShipWith("NAV : 0")), 5, "Illegal nav point"},
        {"nav point 10", Body(ShipWith("NAV : 10")), 5, "Illegal nav point"},
        {"an empty nav point", Body(ShipWith("NAV :")), 5, "No nav point specified for ship"},
        {"an empty system", Body(ShipWith("SYSTEM :")), 5, "No system specified for ship"},
        {"X at the edge", Body(ShipWith("X : 46000")), 0, ""},
        {"X past the edge", Body(ShipWith("X : 46001")), 5, "Illegal X value"},
        {"a negative X", Body(ShipWith("X : -1")), 5, "Illegal X value"},
        {"an empty X", Body(ShipWith("X :")), 5, "No X coordinate value specified"},
        {"an empty Y", Body(ShipWith("Y :")), 5, "No Y coordinate value specified"},
        {"Y past the edge", Body(ShipWith("Y : 99999")), 5, "Illegal Y value"},
        {"an empty attitude", Body(ShipWith("ATTITUDE :")), 5, "No attitude specified for ship"},
        {"an empty template", Body(ShipWith("TEMPLATE :")), 5, "No template number specified"},
        {"template 256", Body(ShipWith("TEMPLATE : 256")), 5, "Illegal template value (must be 0-255)"},
        {"an empty type", Body(ShipWith("TYPE :")), 5, "No ship type specified"},
        {"a type of two words", Body(ShipWith("TYPE : TESSARN II")), 5, "Illegal ship type"},
        {"an empty faction", Body(ShipWith("FACTION :")), 5, "No faction specified"},
        {"police ships", Body(ShipWith("FACTION : POLICE")), 5, "Illegal faction specified"},
        {"a ship's order", Body(ShipWith("ORDER : escort3")), 0, ""},
        {"an unknown order", Body(ShipWith("ORDER : FLEE")), 5, "Invalid order"},
        {"a gun of two words", Body(ShipWith("GUN : mass driver")), 0, ""},
        {"a gun with two blanks", Body(ShipWith("TURRETLEFT : MASS  DRIVER")), 5, "Invalid gun"},
        {"an unknown experience", Body(ShipWith("EXPERIENCE : LEGEND")), 5, "Invalid experience"},
        {"an unknown missile", Body(ShipWith("MISSILETYPE : NUKE")), 5, "Invalid missile type"},
        {"an unknown morale", Body(ShipWith("MORALE : BRAVE")), 5, "Invalid morale"},
        {"an empty crew", Body(ShipWith("SPAWNCHARACTERS :")), 5, "No amount specified"},
        {"a crew of 101", Body(ShipWith("SPAWNCHARACTERS : 101")), 5,
         "Illegal number of characters to spawn (must be 0-100)"},
        {"a ship name of 31", Body(ShipWith("NAME : " + Repeat('n', 31))), 5, "Ship name too long (max. 30 characters)"},
        {"a fitting without separator", Body(ShipWith("ORDERTARGET PLAYER")), 5, "Expected separator ':' not found"},
        {"a fitting is not read", Body(ShipWith("ARMOR : plenty")), 0, ""},
        {"a character's line in a ship", Body(ShipWith("FIRSTNAME : Ann")), 5, "Unexpected identifier 'FIRSTNAME'"},
        {"a ship left open", Body({"SHIP", "TYPE : TESSARN", "/SCENE"}), 6, "Unexpected identifier '/SCENE'"},

        // CHARACTER blocks.
        {"a whole character", Body(Person({"FIRSTNAME : Ann", "LASTNAME : Lee", "FACTION : police", "HOMETYPE : base",
                                           "GENDER : female", "MOVEMENT : global", "ORDER : talk", "ORDERTARGET : PLAYER",
                                           "EQUIPMENTLEFTHAND : Knife", "HEALTHTORSO : 100", "HEALTHTOTAL : 1",
                                           "SPEED : 255", "CRITICALWOUNDS : -2", "COLOR : 12", "X : 5", "Y : 7"})),
         0, ""},
        {"a character without first name", Body(Person({"LASTNAME : Smith"})), 6, "No first name specified for character"},
        {"an empty first name counts", Body(Person({"FIRSTNAME :"})), 0, ""},
        {"a first name of 21", Body(PersonWith("FIRSTNAME : " + Repeat('f', 21))), 5,
         "First name too long (max. 20 characters)"},
        {"a last name of 21", Body(PersonWith("LASTNAME : " + Repeat('l', 21))), 5,
         "Last name too long (max. 20 characters)"},
        {"an unknown home", Body(PersonWith("HOMETYPE : CAVE")), 5, "Invalid home type"},
        {"an unknown gender", Body(PersonWith("GENDER : ROBOT")), 5, "Invalid gender"},
        {"an unknown movement", Body(PersonWith("MOVEMENT : FAST")), 5, "Invalid movement value"},
        {"an unknown character order", Body(PersonWith("ORDER : FLEE")), 5, "Invalid order for character"},
        {"a target without separator", Body(PersonWith("ORDERTARGET PLAYER")), 5, "No target specified"},
        {"an unknown faction", Body(PersonWith("FACTION : ALIEN")), 5, "Invalid faction"},
        {"an empty hand", Body(PersonWith("EQUIPMENTRIGHTHAND :")), 5, "No item specified"},
        {"a torso of 101", Body(PersonWith("HEALTHTORSO : 101")), 5, "Health must be from 0 to 100"},
        {"an empty head", Body(PersonWith("HEALTHHEAD :")), 5, "Health must be from 0 to 100"},
        {"total health 124", Body(PersonWith("HEALTHTOTAL : 124")), 0, ""},
        {"total health 0", Body(PersonWith("HEALTHTOTAL : 0")), 5, "Total health must be from 1 to 124"},
        {"total health 125", Body(PersonWith("HEALTHTOTAL : 125")), 5, "Total health must be from 1 to 124"},
        {"a precision of 256", Body(PersonWith("PRECISION : 256")), 5, "Value must be from 0 to 255"},
        {"wounds that are no number", Body(PersonWith("CRITICALWOUNDS : many")), 5, "Invalid number of critical wounds"},
        {"a ship's line in a character", Body(PersonWith("TYPE : TESSARN")), 5, "Unexpected identifier 'TYPE'"},
        {"a colour without separator", Body(PersonWith("COLOR 4")), 5, "Expected separator ':' not found"},

        // ONLOAD, BARTENDER, MISSION and CLEARNAV blocks.
        {"every ONLOAD action", Lines(Top + LineList{"gold : 0", "SCENE S"} +
                                      OnLoad({"VARIABLE : Gold : +5", "TIMER : 9 : START", "MARKNAVPOINT : Loye : 3",
                                              "REMOVENAVPOINTMARK : ALL", "REMOVEMISSION : Smuggle Run",
                                              "SHOWIMAGE : Intro : 10"}) + Ending), 0, ""},
        {"an undeclared variable", Body(OnLoad({"VARIABLE : Gold : +5"})), 5, "Unknown variable 'Gold'"},
        {"a timer without separator", Body(OnLoad({"TIMER 1 START"})), 5, "Expected separator ':' not found"},
        {"an unknown action", Body(OnLoad({"EXPLODE : now"})), 5, "Unexpected identifier 'EXPLODE'"},
        {"bartenders with one message", Body(Block("BARTENDER", {"Watch out for pirates."}, "/BARTENDER")), 0, ""},
        {"bartenders with an exemption only", Body(Block("BARTENDER", {"EXEMPTION : Some Base"}, "/BARTENDER")), 6,
         "No message specified for bartenders"},
        {"an exemption without separator", Body(Block("BARTENDER", {"EXEMPTION Loye", "Hi"}, "/BARTENDER")), 5,
         "Expected separator ':' not found"},
        {"a whole mission", Body(Mission({"DESCRIPTION : Carry it", "OBJECTIVE : " + Repeat('o', 196) + " : 2",
                                          "EXPIRATION : 0", "EXPIRATION : 255"})), 0, ""},
        {"a mission without description", Body(Mission({"OBJECTIVE : Go"})), 6, "No mission description"},
        {"a mission without objective", Body(Mission({"DESCRIPTION : Go"})), 6, "Mission has no objectives"},
        {"an objective of 201", Body(Mission({"DESCRIPTION : Go", "OBJECTIVE : " + Repeat('o', 201)})), 6,
         "Objective text too long (max. 200 characters)"},
        {"a negative expiration", Body(Mission({"EXPIRATION : -1"})), 5, "Illegal expiration time"},
        {"an expiration in words", Body(Mission({"EXPIRATION : soon"})), 5, "Illegal expiration time"},
        {"an expiration past a byte", Body(Mission({"EXPIRATION : 256"})), 5, "Illegal expiration time"},
        {"a description without separator", Body(Mission({"DESCRIPTION Go"})), 5, "Expected separator ':' not found"},
        {"a line whose first word is DESCRIPTION", Body(Mission({"Description of the job..."})), 5,
         "Expected separator ':' not found"},
        {"a mission's unknown line", Body(Mission({"REWARD : 500"})), 5, "Unexpected identifier 'REWARD'"},
        {"cleared nav points", Body(Block("CLEARNAV", {"Proxima : 3", "New Hope : 3"}, "/CLEARNAV")), 0, ""},
        {"nav point 12 cleared", Body(Block("CLEARNAV", {"New Hope : 12"}, "/CLEARNAV")), 5, "Illegal nav point"},
        {"nav point 0 cleared", Body(Block("CLEARNAV", {"Proxima : 0"}, "/CLEARNAV")), 5, "Illegal nav point"},
        {"a cleared nav point without separator", Body(Block("CLEARNAV", {"Proxima 3"}, "/CLEARNAV")), 5,
         "Expected separator ':' not found"},

        // TRIGGER blocks.
        {"five events", Body(Trigger({"EVENT : LANDED :", "EVENT : SHIPDESTROYED :", "EVENT : AREAENTERED : bar",
                                      "EVENT : TIMER : 9 : > 5", "EVENT : DOCKED :", "RESULT : QUESTDONE"})), 0, ""},
        {"six events", Body(Trigger({"EVENT : LANDED :", "EVENT : LANDED :", "EVENT : LANDED :", "EVENT : LANDED :",
                                     "EVENT : LANDED :", "EVENT : LANDED :", "RESULT : QUESTDONE"})), 10,
         "Too many events (max. 5 per trigger)"},
        {"six results", Body(Trigger({"EVENT : LANDED :", "RESULT : TIMER : 1 : START", "RESULT : TIMER : 1 : START",
                                      "RESULT : TIMER : 1 : START", "RESULT : TIMER : 1 : START",
                                      "RESULT : TIMER : 1 : START", "RESULT : TIMER : 1 : START"})), 11,
         "Too many results (max. 5 per trigger)"},
        {"an event without separator", Body(EventLine("EVENT LANDED :")), 5, "Expected separator ':' not found"},
        {"an event kind without separator", Body(EventLine("EVENT : SHIPDESTROYED")), 5,
         "Expected separator ':' not found"},
        {"an unknown area", Body(EventLine("EVENT : AREAENTERED : CANTINA")), 5, "Invalid area"},
        {"an undeclared variable event", Body(EventLine("EVENT : VARIABLE : Gold : > 10")), 5, "Unknown variable 'Gold'"},
        {"a declared variable event", Lines(Top + LineList{"GOLD : 1", "SCENE S"} + EventLine("EVENT : VARIABLE : gold : >10") +
                                            Ending), 0, ""},
        {"an unknown event", Body(EventLine("EVENT : EXPLODE :")), 5, "Unexpected identifier 'EXPLODE'"},
        {"results only", Body(Trigger({"RESULT : QUESTDONE"})), 6, "No event specified for trigger"},
        {"events only", Body(Trigger({"EVENT : LANDED :"})), 6, "No result specified for trigger"},
        {"achievements 0 and 20 and the message", Body(Trigger({"EVENT : LANDED :", "RESULT : QUESTDONE : 0",
                                                                "RESULT : QUESTDONE : 20",
                                                                "RESULT : QUESTDONE : showmessage"})), 0, ""},
        {"achievement 21", Body(ResultLine("RESULT : QUESTDONE : 21")), 5, "Achievement to add must be 1 - 20"},
        {"achievement -1", Body(ResultLine("RESULT : QUESTDONE : -1")), 5, "Achievement to add must be 1 - 20"},
        {"an item", Body(ResultLine("RESULT : CREATEITEM : 1 : Golden Key : 500")), 0, ""},
        {"an item of 28 without weight", Body(ResultLine("RESULT : CREATEITEM : 4 : " + Repeat('k', 28))), 0, ""},
        {"an item without slot", Body(ResultLine("RESULT : CREATEITEM")), 5, "No item slot number specified"},
        {"item slot 5", Body(ResultLine("RESULT : CREATEITEM : 5 : Key")), 5, "Item number slot must be 1-4"},
        {"an item without name", Body(ResultLine("RESULT : CREATEITEM : 1 :")), 5, "Item isn't given a name"},
        {"an item slot alone", Body(ResultLine("RESULT : CREATEITEM : 1")), 5, "Item isn't given a name"},
        {"an item name of 29", Body(ResultLine("RESULT : CREATEITEM : 1 : " + Repeat('k', 29))), 5,
         "Item name too long (max. 28 characters)"},
        {"an item of 70000 grams", Body(ResultLine("RESULT : CREATEITEM : 1 : Golden Key : 70000")), 5,
         "Weight must be within 0 to 65000 grams"},
        {"no credits removed", Body(ResultLine("RESULT : REMOVECREDITS : 0")), 0, ""},
        {"negative credits removed", Body(ResultLine("RESULT : REMOVECREDITS : -5")), 5,
         "Illegal amount of credits to remove"},
        {"a ship order without order", Body(ResultLine("RESULT : CHANGESHIPORDER : Raider One")), 5,
         "Expected separator ':' not found"},
        {"a ship order", Body(ResultLine("RESULT : CHANGESHIPORDER : Raider One : ATTACK")), 0, ""},
        {"an unknown result", Body(ResultLine("RESULT : EXPLODE : x")), 5, "Unexpected identifier 'EXPLODE'"},
        {"an undeclared variable result", Body(ResultLine("RESULT : VARIABLE : Gold : + 1")), 5, "Unknown variable 'Gold'"},
        {"a result's picture", Body(ResultLine("RESULT : SHOWIMAGE : Intro : 50")), 0, ""},
        {"a result's missing picture", Body(ResultLine("RESULT : SHOWIMAGE : Outro : 50")), 5,
         "Unable to find image file 'Outro.img'"},
        {"repeats 1, 127, -1 and -128", Body(Trigger({"EVENT : LANDED :", "RESULT : QUESTDONE", "REPEATS : 1",
                                                      "REPEATS : 127", "REPEATS : -1", "REPEATS : -128"})), 0, ""},
        {"repeats 0", Body(ResultLine("REPEATS : 0")), 5, "Illegal number of repeats (1 - 127, or negative for no limit)"},
        {"repeats 200", Body(ResultLine("REPEATS : 200")), 5,
         "Illegal number of repeats (1 - 127, or negative for no limit)"},
        {"repeats -129", Body(ResultLine("REPEATS : -129")), 5,
         "Illegal number of repeats (1 - 127, or negative for no limit)"},
        {"repeats without separator", Body(ResultLine("REPEATS 3")), 5, "Expected separator ':' not found"},
        {"a trigger's unknown line", Body(ResultLine("WHEN : LANDED")), 5, "Unexpected identifier 'WHEN'"},

        // Dialogues.
        {"a ship dialogue", Body(Talk({"STEP 1", "SHIP : Halt!", "PLAYER : 2 : Why?", "/STEP", "STEP 2", "SHIP : Orders.",
                                       "TIMER : 1 : STOP", "GOTO : 1", "/STEP", "STEP", "/STEP"})), 0, ""},
        {"a ship dialogue without a first step", Body(Talk({"STEP 01", "SHIP : Halt!", "/STEP"})), 8,
         "No initial step specified for dialogue"},
        {"a ship dialogue closed in a step", Body(Talk({"STEP 0", "SHIP : Halt!"})), 7, "Unexpected end of dialogue block"},
        {"a step closed twice", Body(Talk({"STEP 0", "/STEP", "/STEP"})), 7, "Unexpected end of STEP block"},
        {"a ship dialogue closed in small letters", Body(Talk({"STEP 0", "/STEP", "/shipdialogue"})), 7,
         "Unexpected identifier '/shipdialogue'"},
        {"a player line without step", Body(Talk({"STEP 0", "PLAYER : : Why?", "/STEP"})), 6,
         "No goto step specified for player message"},
        {"a player line without text", Body(Talk({"STEP 0", "PLAYER : 2 :", "/STEP"})), 6, "No player message specified"},
        {"a player line without second separator", Body(Talk({"STEP 0", "PLAYER : 2", "/STEP"})), 6,
         "Expected separator ':' not found"},
        {"a ship line without separator", Body(Talk({"STEP 0", "SHIP Halt!", "/STEP"})), 6,
         "Expected separator ':' not found"},
        {"a goto without step", Body(Talk({"STEP 0", "GOTO :", "/STEP"})), 6, "No step specified to go to"},
        {"a reply in a ship dialogue", Body(Talk({"STEP 0", "REPLY : 2 : Yes", "/STEP"})), 6,
         "Unexpected identifier 'REPLY'"},
        {"an undeclared variable in a ship dialogue", Body(Talk({"STEP 0", "VARIABLE : Silver : + 1", "/STEP"})), 6,
         "Unknown variable 'Silver'"},
        {"an unknown scene in a ship dialogue", Body(Talk({"STEP 0", "CHANGESCENE : Nowhere", "/STEP"})), 6,
         "Unknown scene 'Nowhere'"},
        {"a character dialogue", Lines(Top + LineList{"Gold : 1", "SCENE S"} +
                                       Chat({"PORTRAIT : 3", "STEP 1", "IF Gold > 5", "CHARACTER : Rich!", "ELSE",
                                             "CHARACTER : Poor.", "/ELSE", "IF credits > 5", "PLAYER : Me.", "/IF",
                                             "REPLY : 3 : Sure.", "REPLY IF CREDITS > 100 : 3 : I can pay.",
                                             "REPLY : 3 : " + Repeat('r', 60), "ELSE", "STATSCHANGE 5", "FLUSH",
                                             "VARIABLE : gold : = 2", "CHANGESCENE : s", "TIMER : 1 : START", "GOTO : 1",
                                             "/STEP"}) + Ending), 0, ""},
        {"IF closed twice", Lines(Top + LineList{"Gold : 1", "SCENE S"} +
                                  Chat({"STEP 1", "IF Gold > 5", "/IF", "/ELSE", "/STEP"}) + Ending), 10,
         "Unexpected end of STEP block"},
        {"a step without number", Body(Chat({"STEP", "/STEP"})), 5, "Step has no number"},
        {"ELSE outside every step", Body(Chat({"ELSE"})), 5, "Unexpected ELSE statement"},
        {"/IF outside every IF", Body(Chat({"/IF"})), 5, "Unexpected end of IF block"},
        {"a character dialogue closed in a step", Body(Chat({"STEP 1"})), 6, "Unexpected end of dialogue block"},
        {"a reply without IF", Body(Chat({"STEP 1", "REPLY 3 : Sure.", "/STEP"})), 6, "Unexpected statement '3'"},
        {"a reply without step", Body(Chat({"STEP 1", "REPLY : : Sure.", "/STEP"})), 6, "No goto step specified for reply"},
        {"a reply without text", Body(Chat({"STEP 1", "REPLY : 3 :", "/STEP"})), 6, "No reply message specified"},
        {"a reply without second separator", Body(Chat({"STEP 1", "REPLY : 3 Sure.", "/STEP"})), 6,
         "Expected separator ':' not found"},
        {"a reply of 61", Body(Chat({"STEP 1", "REPLY : 3 : " + Repeat('r', 61), "/STEP"})), 6,
         "Reply message too long (max. 60 characters)"},
        {"a reply of short words over 60", Body(Chat({"STEP 1", "REPLY : 3 : " + Repeat('a', 30) + " " + Repeat('b', 30),
                                                      "/STEP"})), 6, "Reply message too long (max. 60 characters)"},
        {"an IF on an undeclared variable", Body(Chat({"STEP 1", "IF Silver > 5", "/IF", "/STEP"})), 6,
         "Unknown variable 'Silver'"},
        {"a line without words", Body(Chat({"STEP 1", "CHARACTER :", "/STEP"})), 6, "No dialogue specified"},
        {"a portrait without number", Body(Chat({"PORTRAIT :"})), 5, "No portrait number specified"},
        {"a ship line in a character dialogue", Body(Chat({"SHIP : Hello"})), 5, "Unexpected identifier 'SHIP'"},
        {"the quest done in a dialogue only",
         Lines(Top + LineList{"SCENE S"} + Talk({"STEP 1", "QUESTDONE : whenever", "/STEP"}) + LineList{"/SCENE"}), 0, ""},
    };
}

// Each test runs with a TestFolder member alive for its whole run and two picture files written
// before it. TearDown empties the scene and picture lists that a check leaves behind.
struct QuestCheckTest : ::testing::Test {
    TestFolder Folder{false};
    void SetUp() override {
        CreateUserFolders();
        // The picture's name as written names its file.
        for (const char* file : {"quests/Intro.img", "quests/intro.img"}) WriteWholeFile(file, "x3744c0 \n");
    }
    // The check fills these global lists and the pass test reads them. Clearing them here keeps
    // one test's scenes and pictures from reaching the next.
    void TearDown() override {
        QuestSceneList.clear();
        QuestImageList.clear();
    }
    // Writes the source where the check reads it and clears the screen first, so rows 40 and 41
    // hold only this check's output. The looping test needs this: a pass can show row 41 empty
    // only if no earlier row's fault is still on screen.
    void Check(const std::string& source) {
        WriteWholeFile("quests/check.txt", source);
        ClearScreen();
        CheckQuestSource("quests/check.txt");
    }
};

// A result row from column 5, without the blanks after it.
std::string ResultRow(int row) {
    // Reads the row text from column 5 through 79, which is 75 columns, the width the fault text
    // is cut to below.
    std::string text = ScreenRowText(row, 5, 79);
    // Drops trailing blanks. For an all-blank row, find_last_not_of gives npos, and npos + 1 wraps
    // to 0, so the result is the empty string the tests expect for an unused row.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

TEST_F(QuestCheckTest, EachSourceShowsItsFaultOrPasses) {
    // All rows share one fixture run. Check rewrites the source and clears the screen, and the
    // check starts its lists anew, so no row sees another row's output.
    for (const CheckCase& c : Cases()) {
        Check(c.Source);
        // For each row, row 39 shows the heading, pass or fail, and its first cell at column 5 has
        // colour 7.
        EXPECT_EQ(ResultRow(39), "Checking file for errors:") << c.Why;
        EXPECT_EQ(ScreenBuffer[5][39].Colour, 7) << c.Why;
        if (c.Line == 0) {
            // On an unexpected failure, the streamed row 41 shows which fault stopped the pass.
            EXPECT_TRUE(QuestCheckPassed) << c.Why << ": " << ResultRow(41);
            EXPECT_EQ(ResultRow(40), "No errors found.") << c.Why;
            EXPECT_EQ(ResultRow(41), "") << c.Why;
        } else {
            EXPECT_FALSE(QuestCheckPassed) << c.Why;
            // The screen cuts a long fault at its right edge.
            std::string shown = "Error on line " + std::to_string(c.Line) + ": " + c.Message;
            EXPECT_EQ(ResultRow(41), shown.substr(0, 75)) << c.Why;
            // A fault is shown in colour 4, against the heading's colour 7.
            EXPECT_EQ(ScreenBuffer[5][41].Colour, 4) << c.Why;
            // A failed check leaves the pass line's row empty, so "No errors found." never stands
            // beside a fault.
            EXPECT_EQ(ResultRow(40), "") << c.Why;
        }
    }
}

// The only trigger ends in a TIMER result and no QUESTDONE appears anywhere. The source is refused
// as a whole, and its fault carries no "Error on line" part.
TEST_F(QuestCheckTest, ASourceWithoutQuestDoneIsNotPassed) {
    Check(Lines(Top + LineList{"SCENE Start", "TRIGGER", "EVENT : LANDED :", "RESULT : TIMER : 1 : START", "/TRIGGER",
                               "/SCENE"}));
    EXPECT_FALSE(QuestCheckPassed);
    EXPECT_EQ(ResultRow(41), "Missing 'QuestDone'!");
    // The missing-QuestDone fault uses the same colour 4 as a line fault.
    EXPECT_EQ(ScreenBuffer[5][41].Colour, 4);
    EXPECT_EQ(ResultRow(40), "");
}

TEST_F(QuestCheckTest, APassLeavesTheScenesAndTheFoundPictures) {
    // The eight-line quest, checked first so the second check below can show the lists are
    // rebuilt.
    Check(Body({}));
    ASSERT_EQ(QuestSceneList.size(), 1u);
    // The scene name is stored upper-cased, "Start" becoming "START", and numbered 1 as the first
    // scene. No picture is listed, since none is shown.
    EXPECT_EQ(QuestSceneList[0].Name, "START");
    EXPECT_EQ(QuestSceneList[0].Number, 1);
    EXPECT_TRUE(QuestImageList.empty());

    // A second mention in other letters is not looked up again: the file may
    // be gone by then.
    Check(Lines(Top + LineList{"SCENE One", "/SCENE", "scene Two words"} +
                OnLoad({"SHOWIMAGE : Intro : 5"}) + ResultLine("RESULT : SHOWIMAGE : INTRO : 7") + Ending));
    // The second source has scene One, closed at once, and "scene Two words", which holds an
    // ONLOAD picture and a trigger result showing the same picture as INTRO. The ASSERT stops the
    // test here if there is a fault and prints it.
    ASSERT_TRUE(QuestCheckPassed) << ResultRow(41);
    // Exactly two scenes, not three, so the check starts its scene list anew rather than adding to
    // the one from the first Check.
    ASSERT_EQ(QuestSceneList.size(), 2u);
    // A scene name of several words is kept whole and upper-cased, and it is numbered by its
    // place: 2.
    EXPECT_EQ(QuestSceneList[1].Name, "TWO WORDS");
    EXPECT_EQ(QuestSceneList[1].Number, 2);
    // Intro and INTRO are one picture, kept once under the spelling seen first.
    ASSERT_EQ(QuestImageList.size(), 1u);
    EXPECT_EQ(QuestImageList[0].Name, "Intro");
}

// Scene numbers are 16-bit in a compiled quest; "SCENE" said inside a scene
// names no scene.
TEST_F(QuestCheckTest, ScenesAreCountedBetweenScenesUpTo32767) {
    std::string many = Lines(Top);
    for (int i = 1; i <= 32767; i++) many += "SCENE " + std::to_string(i) + "\n/SCENE\n";
    Check(many + "SCENE last\n");
    EXPECT_FALSE(QuestCheckPassed);
    EXPECT_NE(ResultRow(41).find(": Too many scenes (max. 32767)"), std::string::npos) << ResultRow(41);

    // SCENE written inside a bartender block is a message line, so this source has only one scene
    // and passes.
    Check(Lines(Top + LineList{"SCENE Start"} + Block("BARTENDER", {"SCENE of the crime"}, "/BARTENDER") + Ending));
    EXPECT_TRUE(QuestCheckPassed) << ResultRow(41);
    EXPECT_EQ(QuestSceneList.size(), 1u);
}

// A source that is no file of the maker's is refused unread: one larger than
// any quest's source (sparse here) with its size where a fault stands, a named
// pipe (whose reading would wait for a writer for ever), a device that never
// ends or a folder with the error box naming it. One of the largest size is
// read: its one long line is its fault.
TEST_F(QuestCheckTest, ASourceThatIsNoFileIsRefusedUnread) {
    // Goes through each kind MakeNoFile can make, one at a time at the same path, giving each the
    // largest quest source size.
    for (int kind = 0; kind < NoFileKinds; kind++) {
        // Names the kind in any failing expectation inside the loop.
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        MakeNoFile(NoFileKind(kind), "quests/no.txt", LargestQuestSourceBytes);
        ClearScreen();
        // Set to true first, so the EXPECT_FALSE below shows that the refusal itself clears the
        // flag.
        QuestCheckPassed = true;
        // Error boxes are written to stderr here; capturing it lets each kind be checked for
        // exactly one box or none.
        testing::internal::CaptureStderr();
        CheckQuestSource("quests/no.txt");
        std::string boxes = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(QuestCheckPassed);
        // Even a refused source gets the heading on row 39.
        EXPECT_EQ(ResultRow(39), "Checking file for errors:");
        EXPECT_EQ(ResultRow(40), "") << "no pass line";
        // The too-large kind is reported on the screen, in colour 4 with its size limit, and
        // raises no box.
        if (kind == TooLargeNoFile) {
            EXPECT_EQ(ResultRow(41), "Source file too large (max. 16 MB)");
            EXPECT_EQ(ScreenBuffer[5][41].Colour, 4);
            EXPECT_EQ(boxes, "");
        } else {
            // Each other kind leaves row 41 empty and raises one box, naming the path and the
            // IoCrcError message followed by the number 154.
            EXPECT_EQ(ResultRow(41), "");
            EXPECT_EQ(boxes, "Error: quests/no.txt: " + IoErrorMessage(IoCrcError) + " (154)\n");
        }
        // A refused source leaves no scenes and no pictures.
        EXPECT_TRUE(QuestSceneList.empty() && QuestImageList.empty());
        // remove_all takes the path away whatever kind was made, a folder included.
        fs::remove_all("quests/no.txt");
    }
    WriteWholeFile("quests/no.txt", "");
    fs::resize_file("quests/no.txt", LargestQuestSourceBytes);
    ClearScreen();
    CheckQuestSource("quests/no.txt");
    EXPECT_EQ(ResultRow(41), "Error on line 1: Line too long");
}

// A picture that is no file of the maker's is refused by the check at the line
// that shows it, unread, so "No errors found." never stands above an error:
// one larger than any picture (sparse here) for its size, a named pipe (whose
// reading would wait for a writer for ever), a device that never ends or a
// folder as not found. One of the largest size passes.
TEST_F(QuestCheckTest, APictureThatIsNoFileIsRefusedByTheCheckUnread) {
    const std::string source = Body(OnLoad({"SHOWIMAGE : Outro : 10"}));
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        MakeNoFile(NoFileKind(kind), "quests/Outro.img", LargestPictureFileBytes);
        // The too-large kind is named with the 1 MB limit. Each other kind reads as not found, the
        // same text a missing picture gives in the table.
        const std::string fault = "Error on line 5: " + std::string(kind == TooLargeNoFile
                                                                         ? "Image file 'Outro.img' too large (max. 1 MB)"
                                                                         : "Unable to find image file 'Outro.img'");
        // The check runs inside RunInChildWithin with 10, and the test expects an empty result.
        // The lambda returns whether everything matched, and when it does not, it first prints the
        // rows and captured boxes to stderr.
        EXPECT_EQ("", RunInChildWithin(10, [&] {
            testing::internal::CaptureStderr();
            Check(source);
            std::string boxes = testing::internal::GetCapturedStderr();
            // "Refused" here means: not passed, no pass line on row 40, the expected fault on row
            // 41 in colour 4, and no error box.
            bool refused = !QuestCheckPassed && ResultRow(40).empty() && ResultRow(41) == fault &&
                           ScreenBuffer[5][41].Colour == 4 && boxes.empty();
            if (!refused)
                std::fprintf(stderr, "row 40 \"%s\", row 41 \"%s\", boxes \"%s\"\n", ResultRow(40).c_str(),
                             ResultRow(41).c_str(), boxes.c_str());
            return refused;
        }));
        // remove_all clears the path whatever kind stood there, before the next kind is made.
        fs::remove_all("quests/Outro.img");
    }
    // A picture of exactly LargestPictureFileBytes is accepted, so this bound also admits a file
    // of exactly that size.
    WriteWholeFile("quests/Outro.img", "");
    fs::resize_file("quests/Outro.img", LargestPictureFileBytes);
    Check(source);
    EXPECT_TRUE(QuestCheckPassed) << ResultRow(41);
}

// A picture that reports no size but reads on (a link to such a file) is read by
// the check as the compile reads it, no further than the largest picture, and
// refused at its line for its size: the check never says "No errors found."
// where the compile then refuses the picture.
TEST_F(QuestCheckTest, APictureThatReadsOnIsRefusedByTheCheckAtItsBound) {
    // Places at the picture's path a link to a file that reports no size but keeps reading.
    MakeEndlessFileLink("quests/Outro.img");
    EXPECT_EQ("", RunInChildWithin(10, [&] {
        // BytesReadSoFar is sampled before and after the check, so only the check's own reads are
        // counted.
        std::uint64_t before = BytesReadSoFar();
        Check(Body(OnLoad({"SHOWIMAGE : Outro : 10"})));
        // The bound allows LargestPictureFileBytes plus 131072 bytes (2 * 65536). The check must
        // stop soon after passing the size limit rather than read on, and it must name the size
        // fault, not not-found.
        std::uint64_t read = BytesReadSoFar() - before;
        // The read stops within one buffer of the bound.
        bool refused = !QuestCheckPassed && ResultRow(40).empty() &&
                       ResultRow(41) == "Error on line 5: Image file 'Outro.img' too large (max. 1 MB)" &&
                       read <= LargestPictureFileBytes + 2 * 65536;
        if (!refused)
            std::fprintf(stderr, "row 40 \"%s\", row 41 \"%s\", %llu bytes read\n", ResultRow(40).c_str(),
                         ResultRow(41).c_str(), static_cast<unsigned long long>(read));
        return refused;
    }));
    // A plain remove suffices for the link made above.
    fs::remove("quests/Outro.img");
}
