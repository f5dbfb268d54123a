// The advanced dunning on the application: "Opérations" > "Relances" > "Relances
// Avancées..." opens the dunning window, whose list prints the letters and the due-date
// schedules of its customers and opens their payments. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallDunning(CTarlenApp& app);

} // namespace tx::shell
