// The lines a list print plays under one of its records: the records of another table whose key
// begins with the record's code, each played by one section of the model, between a header
// section before the first and a footer section after the last.
#pragma once

#include <string>

namespace tx::report {
class TReport;
}
class EDataTable;

namespace tx::print {

struct NestedSections {
    int header = -1; // -1: none
    int entry = 1;
    int footer = -1;             // -1: none
    bool footerWhenNone = false; // the footer also closes a record without lines
    bool headerCounts = true;    // a header that fails stops the report
    int second = -1;             // a second section after each line's own; -1: none
};

// Plays the records of `lines` whose key `key` begins with the bytes of `prefix`, in key
// order. 0 when a play that counts failed or was cancelled.
int PlayNestedRecords(tx::report::TReport& report, EDataTable& lines, int key,
                      const std::string& prefix, const NestedSections& sections);
// `code` in a key segment of `width` bytes, padded with zero bytes.
std::string KeySegment(const std::string& code, size_t width);

} // namespace tx::print
