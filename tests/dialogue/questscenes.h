// Quest scenes stored for the dialogue tests as the compiler stores them.
#pragma once
#include <string>
#include <vector>

// Scrambles "SCENE <name>", the lines and "/SCENE" into quests/<name>.scn of the
// current folder (a TestFolder's).
void StoreQuestScene(const std::string& name, const std::vector<std::string>& lines);
