#include "space/frame.h"
