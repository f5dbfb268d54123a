// The exchange of sales documents between installations and the web-shop link on the
// application: their commands.
// Installed at start-up.
#pragma once

namespace tx::shell {

void InstallExchange();

} // namespace tx::shell
