// A shared library loaded by the dynamic loading tests.
extern "C" int tx_test_answer() {
    return 42;
}
