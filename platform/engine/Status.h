// Status codes of the record engine, as callers test them through EData::IsError.
#pragma once

namespace tx::engine {

enum Status : int {
    kOk = 0,
    kIoError = 2,
    kNotOpen = 3,
    kKeyNotFound = 4,
    kDuplicateKey = 5,
    kBadKeyNumber = 6,
    kNoCurrentRecord = 8,
    kEndOfFile = 9,
    kFileNotFound = 12,
    kDiskFull = 18,
    kBadRecordLength = 22,
    kNotAValidFile = 30,
    kTransactionError = 39,
    kBadPosition = 43,
    kAccessDenied = 46,
    kBadName = 49,
    kStopped = 51,
    kConflict = 80,
    kRecordLocked = 84,
    kFileLocked = 85,
};

} // namespace tx::engine
