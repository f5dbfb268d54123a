// Reaching a table through a chain of links: each link of the chain is opened once, read-only,
// in the database of the table it starts from, and read with that table's record, so that the
// table at the end of the chain always holds the record linked to the current one (none when a
// link's target is missing).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class EDataTable;

// The table reached from `table` through the link variables `links` (a link of `table` first,
// then a link of the table it leads to, and so on), the links already added reused; the tables
// opened go to `opened`, which must outlive their use by `table`. Null when a link is not one of
// its table's or its target cannot be opened.
EDataTable* AddLinkAndSubLink(EDataTable& table, const std::vector<uint32_t>& links,
                              std::vector<std::unique_ptr<EDataTable>>& opened);
