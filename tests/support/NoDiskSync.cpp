// Linked into every test program: the system's file syncs return at once, so the tests no longer
// wait for the disk at each commit (on a busy or slow disk most of their time). Nothing a test
// checks needs a sync: a process a test kills leaves what it wrote in the system's cache, where
// the next process reads it, and a full disk refuses the write itself; only a power cut would
// tell, and no test makes one. The program, its journeys and the benchmarks sync as they must.
#include <unistd.h>

extern "C" int fsync(int) {
    return 0;
}

extern "C" int fdatasync(int) {
    return 0;
}
