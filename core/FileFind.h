// What a file query tells about the first directory entry a path names (the path's last
// component may hold the wildcards '*' and '?', matched without regard to case).
#pragma once

#include "core/Chaine.h"

#include <cstdint>

constexpr uint32_t kFileAttributeReadOnly = 0x01;
constexpr uint32_t kFileAttributeDirectory = 0x10;
constexpr uint32_t kFileAttributeNormal = 0x80;

struct FileFindData {
    uint32_t attributes = 0;
    // 100-nanosecond units since 1 January 1601 (UTC); creation is the birth time where the
    // file system keeps one, else the last write.
    uint64_t creationTime = 0;
    uint64_t lastAccessTime = 0;
    uint64_t lastWriteTime = 0;
    uint64_t size = 0;
    Chaine fileName;          // as stored on disk, letter case included
    Chaine alternateFileName; // the 8.3 name; always empty here (no such names on this system)
};
