// The daily due-date and turnover statistics recomputed whole: one record per day with the
// customer amount falling due that day (invoice due dates) and the turnover invoiced that day,
// both in the dossier's currency at today's rates.
#pragma once

class IProgressDlg;

namespace tx::stats {

// `progress` (may be null) advances one step per due date and invoice read. `rangeSet`: the
// dashboard's window, whose range its caller set and which names the turnover pass; otherwise
// the range is set here first. Runs in one transaction: a cancel from the progress window
// or a failure of the engine rolls everything back and leaves the table as it was. False when
// the rebuild did not complete.
bool RebuildStatEch(IProgressDlg* progress, bool rangeSet = false);

} // namespace tx::stats
