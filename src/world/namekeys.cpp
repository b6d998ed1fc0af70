#include "world/namekeys.h"

std::string NameKeyFullName(const std::string& key) {
    size_t first = key.find('/');
    if (first == std::string::npos) return key;
    size_t second = key.find('/', first + 1);
    std::string last = key.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return key.substr(0, first) + " " + last;
}

std::string NameKeyLastName(const std::string& key) {
    size_t first = key.find('/');
    if (first == std::string::npos) return "";
    size_t second = key.find('/', first + 1);
    return key.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
