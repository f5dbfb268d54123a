#include "print/framework/lists/PrintJournal.h"

#include "core/ResourceText.h"
#include "print/framework/lists/JournalDialog.h"
#include "print/framework/lists/JournalJob.h"
#include "print/framework/lists/JournalReport.h"
#include "resources/StringIds.h"

#include <memory>

namespace tx::print {

namespace {

bool PrintJournal(const JournalSide& side) {
    auto job = std::make_unique<SPrintJal>(side);
    const Chaine title = tx::core::ResourceText(side.title);
    CDlgPrintJournal dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    const Chaine runTitle =
        job->EndCode == kEndPreview ? tx::core::ResourceText(side.previewTitle) : title;
    job.release()->Run(&PrintJournalCallback, runTitle, nullptr, index);
    return true;
}

} // namespace

bool PrintJalVente() {
    return PrintJournal(SalesJournalSide());
}

bool PrintJalAchat() {
    return PrintJournal(PurchaseJournalSide());
}

} // namespace tx::print
