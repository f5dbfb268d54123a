// The commands of particular lists that act on the selected records through other subsystems:
// the assembly of a stocked composed item (items), the copy of commission formulas
// (representatives), the default warehouse (warehouses), and the party the application's new
// documents take from the customers' and suppliers' lists. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallListCommands();

} // namespace tx::shell
