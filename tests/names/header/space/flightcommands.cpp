// A helper that takes the name of the dialogue box's Say for a meaning of its own.
#include <string>

static void Say(const std::string& text) { (void)text; }

void ToggleTurretAi() { Say("ALL TURRET AIs ON"); }
