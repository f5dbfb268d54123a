/*
 * Runs the sales and purchase journals through one routine: it builds a job for the given side,
 * opens the dialog on it and hands it to the report callback. The four entry points differ only in
 * the side and the optional variant they pass. Without a variant, the job keeps what its
 * constructor set, and the preview title comes from the side.
 */
#include "print/framework/lists/PrintJournal.h"

#include "core/ResourceText.h"
#include "print/framework/lists/JournalDialog.h"
#include "print/framework/lists/JournalJob.h"
#include "print/framework/lists/JournalReport.h"
#include "resources/StringIds.h"

#include <memory>
#include <optional>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// What tells the sales journals apart: the models' family, the kind listed, the titles and
// whether only the invoices that carry discounts are listed.
struct JournalVariant {
    const char* family;
    int8_t kind;
    uint32_t title, previewTitle;
    bool discountsOnly;
};

bool PrintJournal(const JournalSide& side, const std::optional<JournalVariant>& variant) {
    auto job = std::make_unique<SPrintJal>(side);
    // The variant goes into the job before the title is read from it and before the dialog opens
    // on it, so both see the variant's values.
    if (variant) {
        job->ReportName = variant->family;
        job->List.kind = variant->kind;
        job->Title = variant->title;
        job->DiscountsOnly = variant->discountsOnly;
    }
    const Chaine title = tx::core::ResourceText(job->Title);
    CDlgPrintJournal dialog(job.get());
    job->EndCode = dialog.DoModal();
    // On this return the unique_ptr still owns the job and deletes it.
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    const uint32_t previewTitle = variant ? variant->previewTitle : side.previewTitle;
    const Chaine runTitle =
        job->EndCode == kEndPreview ? tx::core::ResourceText(previewTitle) : title;
    // After release() the pointer is null and no longer deletes the job, so EndCode has to be read
    // for runTitle before this line.
    job.release()->Run(&PrintJournalCallback, runTitle, nullptr, index);
    return true;
}

} // namespace

bool PrintJalVente() {
    return PrintJournal(SalesJournalSide(), std::nullopt);
}

bool PrintJalRemisesVentes() {
    return PrintJournal(SalesJournalSide(),
                        JournalVariant{"Journal Rem Ventes", tx::documents::kFacture,
                                       ids::kJournalRemisesVentes, ids::kApercuJournalRemisesVentes,
                                       true});
}

bool PrintJalFacturesAcompte() {
    return PrintJournal(SalesJournalSide(),
                        JournalVariant{"Journal des FA", tx::documents::kFactureAcompte,
                                       ids::kJournalFacturesAcompte,
                                       ids::kApercuJournalFacturesAcompte, false});
}

bool PrintJalAchat() {
    return PrintJournal(PurchaseJournalSide(), std::nullopt);
}

} // namespace tx::print
