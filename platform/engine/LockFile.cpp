// Byte-range locks on a database's lock file.
#include "platform/engine/LockFile.h"

#include <fcntl.h>

namespace tx::engine {

bool LockFileByte(int fd, uint64_t offset, short type) {
    struct flock fl = {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(offset);
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

} // namespace tx::engine
