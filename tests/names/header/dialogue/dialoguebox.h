// A conversation's words, typed out in the dialogue box.
#pragma once
#include <string>

void Say(unsigned char speaker, const std::string& line);
