/*
 * Ends a report, or tells the user when there is nothing to print. EndOrTellNothing decides from
 * the report's run and calls TellNothingToPrint before it returns 1.
 */
#include "print/framework/NothingToPrint.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/report/PrintBase.h"
#include "platform/report/ReportRun.h"
#include "platform/report/TReport.h"
#include "resources/StringIds.h"

namespace tx::print {

void TellNothingToPrint() {
    TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kRienAImprimer), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
}

uint32_t EndOrTellNothing(tx::report::TReport& report) {
    const tx::report::ReportRun* run = report.Job() != nullptr ? report.Job()->GetRun() : nullptr;
    // A missing job or run counts as nothing played, and End is then skipped.
    if (run == nullptr || !run->HasPlayed()) {
        TellNothingToPrint();
        return 1;
    }
    report.End();
    return 0;
}

} // namespace tx::print
