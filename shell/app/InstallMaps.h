// The map the lists and the document windows show an address on: the cartography program's,
// offered while that program is installed. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallMaps(CTarlenApp& app);

} // namespace tx::shell
