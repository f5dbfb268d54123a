// What the payments windows register with the program: the payments window of a customer or a
// supplier opened from its list ("Saisie des règlements"), and the write-off of payment
// differences of the application's command 6326.
#pragma once

#include <cstdint>
#include <functional>

class CDocTemplate;
class CWnd;
class EDataTable;

namespace tx::payments {

// Hands `registrar` the opener of the payments window of the customers' and the suppliers'
// lists, over `masterFiles` (the master-file template, which must outlive the openers). While
// the side's remittance runs elsewhere the opener says so, opens nothing and ends the
// application's wait for the window.
using WindowOpener = std::function<void(EDataTable& table, int32_t pos)>;
using WindowRegistrar = std::function<void(uint32_t table, WindowOpener opener)>;
void RegisterPaymentWindows(CDocTemplate& masterFiles, const WindowRegistrar& registrar);

// "&Ecart de règlements..." (6326): the write-off dialog, its mode and period offered with
// `interne`; "Générer les Prélèvements/Virements des factures échues..." (20495): the payment
// generation wizard. False for any other command.
bool RunPaymentCommand(unsigned id, bool interne, CWnd* parent);

} // namespace tx::payments
