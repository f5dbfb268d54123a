// Linked into every test program: the address sanitizer's defaults (ASAN_OPTIONS still adds to
// them and overrides them). The runtime's watch over `__tls_get_addr` is off: when a library with
// thread-local storage (libjpeg, loaded by Qt's image plugin) has the main thread's block handed
// out from the sanitizer's heap exactly 16 bytes past a page, this runtime takes the chunk header
// before it for glibc's own block header and records a range of some 32 GiB, which the leak check
// then reads and dies on ("Tracer caught signal 11"), one heap layout in about a hundred. A block
// at any other place is not recorded by this runtime anyway, so no leak is missed: a leaked block
// is still reported.
extern "C" const char* __asan_default_options();

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
