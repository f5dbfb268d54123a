// What the customer relations windows register with the program: the action history of a
// customer, opened from the customers list ("Relation Client"), and the deal assignment of the
// sales document lists.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class CDocTemplate;
class CWnd;
class EDataTable;

namespace tx::crm {

// Hands `registrar` the opener of the customers list's action history, over `masterFiles`
// (the master-file template, which must outlive the opener).
using WindowOpener = std::function<void(EDataTable& table, int32_t pos)>;
using WindowRegistrar = std::function<void(uint32_t table, WindowOpener opener)>;
void RegisterCrmWindows(CDocTemplate& masterFiles, const WindowRegistrar& registrar);

// The deal and subject asked for and given to the documents at `positions` (and their sale
// actions); true when the user confirmed and every document was done.
bool AssignDeal(const std::vector<int32_t>& positions, CWnd* parent);
// The same asked for the line record `line` of the document being entered, or for its
// document record `piece` when `line` is null; the caller saves the record.
bool AssignRecordDeal(unsigned char* line, unsigned char* piece, CWnd* parent);

} // namespace tx::crm
