// Whether a failed write's error code means the disk (or the user's quota) is full, the cause
// the messages name as such.
#pragma once

#include <cerrno>

namespace tx::core {

inline bool IsDiskFullError(int error) {
    return error == ENOSPC || error == EDQUOT;
}

} // namespace tx::core
