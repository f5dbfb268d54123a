// The font library keeps part of its parsed configuration for the life of the process, which the
// leak checker reports when the tests point the user's configuration folder somewhere new; it is
// the library's own and not the program's.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
