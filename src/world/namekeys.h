// A person's identity as one text, the name key: First/Last/G/N1/N2 (first and
// last name, gender digit "0" a man or "1" a woman, and the NationalityCode of
// each name). Rescued pilots travel under plain full names without "/".
#pragma once
#include <string>

// The first two fields joined by one space; a text without "/" is its own full name.
std::string NameKeyFullName(const std::string& key);
// The second field; empty for a text without "/".
std::string NameKeyLastName(const std::string& key);
