// Where a line of quest text stands: between scenes (the header, the compiled
// pictures), in a scene, or in one of a scene's blocks, which only its own
// closing line ends. The compiler, the split of a compiled quest and the check
// walk their lines through it, so that a bartender's "Scene of the crime" or a
// "/scene" said in a dialogue never opens or closes a scene.
#pragma once
#include <cstdint>
#include <string>

enum QuestLinePlace : uint8_t {
    LineBetweenScenes,  // outside every scene
    LineOpensScene,     // a SCENE line between scenes
    LineInScene,        // a line of a scene outside its blocks
    LineClosesScene,    // the scene's "/SCENE", in any case
    LineOpensBlock,     // a block's keyword in a scene
    LineInBlock,
    LineClosesBlock,    // the block's own closing line
};

// The walk so far: where the next line stands and what closes the open block.
struct QuestPlaceRecord {
    bool InScene = false;
    std::string Closing;        // the open block's closing word; empty: no block
    bool WholeLineCloses = false;  // a dialogue ends only at its closing line, exactly
};

// The place of the line (as the quest line reader delivers it) after the lines
// walked before it; moves the walk on past it.
QuestLinePlace PlaceQuestLine(QuestPlaceRecord& walk, const std::string& line);
// The first word of a line, upper-cased: up to a blank or ':'.
std::string QuestLineKeyword(const std::string& line);
