// The quest maker: compiling quests and drawing their pictures.
#pragma once

// The QUEST MAKER screen of the main menu; returns on Esc.
void RunQuestMakerMenu();
