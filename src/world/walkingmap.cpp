#include "world/walkingmap.h"

BaseFieldRecord WalkingMap[WalkingMapWidth + 2][WalkingMapHeight + 2];
