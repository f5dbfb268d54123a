// The data purge command ("&Suppression des données...", 6280): the limit date from the last
// accounting transfer, the user's right, the dossier's backup and archive under its exclusive
// use, the wizard, the run behind its progress window, then the recalculation, the report and
// its entry in the event log, and the zip of the PDF copies.
#pragma once

class PurgeHost;

namespace tx::maintenance {

inline constexpr unsigned kDataPurgeCommand = 6280;

void OnSuppressionDonnees(PurgeHost& host);

} // namespace tx::maintenance
