// The prints of a list's selected records: each table's list print (and, for items, customers
// and suppliers, their labels), as the print subsystem registers it when it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Prints the records at `positions` in the grid's selection order; `labels` for the labels.
using ListPrinter = std::function<void(const std::vector<int32_t>& positions, bool labels)>;
void RegisterListPrinter(uint32_t table, ListPrinter printer);
ListPrinter FindListPrinter(uint32_t table);
// Whether the table's list prints labels (items, customers, suppliers).
bool PrintsListLabels(uint32_t table);
