#include "platform/hooks.h"

PlatformHookRecord PlatformHooks;
