// The agenda on the application: "Outils" > "Agenda" opens the agenda window (one at a time),
// whose users are the program's login users. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallAgenda(CTarlenApp& app);

} // namespace tx::shell
