// Loading a scene of the running quest: "quests/<n>.scn" read into the scene
// tables, its ONLOAD statements run as they are reached.
#pragma once
#include <string>

// Replaces the current scene by scene `name`. `start` says the quest starts,
// with the screen its pictures return to already saved. A scene cut short, or
// with a line too long, keeps what was read and shows one error box.
void LoadScene(bool start, const std::string& name);
// The same from the scene's plain text, with no file and no box: true when it
// was read whole, to its "/SCENE" line.
bool LoadSceneText(bool start, const std::string& text);
