// Plain scene texts as the quest compiler writes them, shared by the benchmark of
// scene loading and the seeds of its fuzzing.
#pragma once
#include <string>
#include <vector>

// A scene that fills the tables: 30 ships, 10 characters, 25 triggers of 5 events
// and 5 results each, and an ONLOAD block.
std::string FullSceneText();
// Smaller scenes, each showing one rule of the loader: cut short, a line too
// long, a lower-case end, more blocks than the tables hold.
std::vector<std::string> SceneFixtureTexts();
