// The quest picture editor: drawing, saving and opening the pictures a quest shows.
#pragma once

// D R A W   I M A G E of the quest maker; returns when the player leaves the editor.
void RunImageEditor();
