// The checked build's sanitizer settings, compiled into each of its test programs
// so that they hold however a test is started (make test, ctest, by hand).
// Leak checking is off: the only leaks it finds are in the graphics, sound and
// D-Bus drivers, which are unloaded before it runs, so no suppression can name them.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:detect_stack_use_after_return=1:strict_string_checks=1";
}
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
