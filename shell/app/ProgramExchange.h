// The exchange of sales documents between installations on the application: its commands.
// Installed at start-up.
#pragma once

namespace tx::shell {

void InstallProgramExchange();

} // namespace tx::shell
