/*
 * Starts the composite document of a run with the engine's LockAll held around StartNew; the job
 * gives the document, and its end code whether output is direct.
 */
#include "print/framework/CompositeOutput.h"

#include "platform/report/TReport.h"
#include "print/framework/PrintJob.h"

namespace tx::print {

tx::report::CompositeDoc* StartRunOutput(const Chaine& title, const SPrintOption& job) {
    tx::report::CompositeDoc::LockAll();
    tx::report::CompositeDoc* composite =
        tx::report::CompositeDoc::StartNew(title, job.Document, IsDirectOutput(job.EndCode));
    tx::report::CompositeDoc::UnlockAll();
    return composite;
}

} // namespace tx::print
