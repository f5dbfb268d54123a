// Whether the dossier is open elsewhere: the record engine has no exclusive mode of its own, so
// a command that needs the dossier alone checks that no other workstation has it open.
#pragma once

namespace tx::shell {

// True when a workstation other than this one has the dossier open, or when that cannot be
// known.
bool OtherStationConnected();

} // namespace tx::shell
