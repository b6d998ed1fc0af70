#include "world/routing.h"

std::vector<uint16_t> ChartedCourse;
uint16_t ChartedCourseLength = 0;
