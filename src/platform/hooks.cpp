/*
 * Defines the shared platform hook record and what an empty hook call does in checked and plain
 * builds.
 */
#include "platform/hooks.h"

#include <cstdio>
#include <cstdlib>

PlatformHookRecord PlatformHooks;

void EmptyHookCalled(const char* name) {
#ifdef NDEBUG
    (void)name;
#else
    std::fprintf(stderr, "Empty hook called: %s\n", name);
    std::abort();
#endif
}
