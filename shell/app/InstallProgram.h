// Every part of the program installed on the application, as the executable starts it: the
// lists, documents, prints, payments, stock, accounting, exchanges, maintenance, dashboards
// and customer relations. Called once, before the application starts; a test that runs the
// program's commands as a user meets them calls it on its own application.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallProgram(CTarlenApp& app);

} // namespace tx::shell
