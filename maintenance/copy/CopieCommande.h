// The dossier data copy command ("Re&copier...", 20072): the wizard when the installation has
// another dossier, the copy behind its progress window under the open dossier's exclusive use,
// then the recalculation and the summary of what was copied and removed.
#pragma once

class CopieHost;

namespace tx::maintenance {

inline constexpr unsigned kDataCopyCommand = 20072;

void OnRecopieDonnees(CopieHost& host);
// Whether the installation holds a dossier other than the open one.
bool HasOtherDossier(CopieHost& host);

} // namespace tx::maintenance
