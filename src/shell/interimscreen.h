// interim: a placeholder screen for the parts of the game that are still being built.
#pragma once
#include <string>

// Shows the title over the stars with a note that this part is not ready, until Esc or a
// click on the close box.
void ShowInterimScreen(const std::string& title);
