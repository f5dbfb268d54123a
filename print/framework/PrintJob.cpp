/*
 * Carries a print job from the dialog's choice to the report engine, and serves the callbacks that
 * feed the report. SetOutputForEndCode comes first, since it fills the output fields and the
 * preview document that StartReport reads. Run then stores what the job needs, resolves a sort key
 * and passes through StartReport and LancerEtat to the engine. While the report plays, the binding
 * helpers give the engine record buffers under structure names, and the table walkers read records
 * and play a section for each. Buffers copied for the engine are held by the job.
 */
#include "print/framework/PrintJob.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Entreprise.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EIxIndexer.h"
#include "platform/report/ReportRun.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tables/company/IdentiteImprimee.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tx::print {

// The returned pointer holds as long as the job does: when m_kept grows, the inner vectors are
// moved, not copied, so their bytes stay at the same address. Changing the container to one that
// copies its elements would leave earlier bindings pointing at freed memory.
unsigned char* SPrintOption::KeepRecord(const unsigned char* record, size_t length) {
    m_kept.emplace_back(record, record + length);
    return m_kept.back().data();
}

void SPrintOption::Run(tx::report::ReportCallback callback, const Chaine& title,
                       tx::report::CompositeDoc* composite, const EIxIndex* sortIndex) {
    Title = title;
    Callback = callback;
    CompositeDoc = composite;
    // A null or empty index, or table number 0, leaves KeyRange.key as the caller set it.
    // Otherwise the result replaces it even when it is -1, which ReadInJobOrder reads as key 0.
    if (sortIndex != nullptr && sortIndex->Count() > 0 && TableNumber != 0)
        KeyRange.key = SortKeyOf(TableNumber, *sortIndex);
    // Comes last because the job passes to the engine here: no member may be touched afterwards.
    StartReport();
}

int SortKeyOf(uint32_t tableNumber, const EIxIndex& order) {
    // The index engine answers at once here: the order's key exists when Get returns.
    struct Answer final : EIxINotify {
        // Stays -1 when the table does not open or the indexer reports an error, as OnError leaves
        // it alone.
        int key = -1;
        void OnDone(const EIxIndex& index) override { key = index.KeyNumber(); }
        void OnError(const EIxIndex&, int) override {}
    } answer;
    EDataTable table{int(tableNumber)};
    if (table.IsOpen()) {
        EIxIndexer indexer(&answer, table);
        indexer.Get(order);
        indexer.Deliver();
    }
    return answer.key;
}

int SPrintOption::StartReport() {
    // The document and the ownership test are put in locals before the launch, since the job may
    // no longer exist when LancerEtat returns.
    tx::report::PreviewTarget* preview = Document;
    if (preview != nullptr)
        preview->SetTitle(Title);
    // The preview this job opened for itself goes when its report printed nothing; a preview
    // shared with other reports (a composite, a window's own) stays.
    const bool ownPreview = OpensPreview && CompositeDoc == nullptr;
    const int printed = LancerEtat(Title, Callback, this, CompositeDoc, EndCode);
    if (printed == 0 && ownPreview && preview != nullptr)
        preview->CloseIfEmpty();
    return printed;
}

// An export is not direct output: kEndPrint makes LancerEtat pass 1 to the engine, kEndExport and
// kEndPreview make it pass 0.
bool IsDirectOutput(int endCode) {
    return endCode == kEndPrint || endCode == kEndPdf || endCode == kEndFax;
}

int LancerEtat(const Chaine& title, tx::report::ReportCallback callback, SPrintOption* job,
               tx::report::CompositeDoc* composite, int endCode) {
    return tx::report::CreateReport(Dictionary(), title, callback, job, composite,
                                    IsDirectOutput(endCode) ? 1 : 0) != 0;
}

// Start is delayed to the first record, so a run that finds no record never starts the report. A
// failed Start leaves m_started at 0, and the next call tries again.
int TReportTarlen::PlayRecord(int section) {
    if (m_started == 0) {
        m_started = Start();
        if (m_started == 0)
            return 0;
    }
    return Play(section);
}

// The result speaks for the "Infos" binding alone. A record whose structure is not in the
// dictionary is passed over without changing it.
int AddRecordToReport(SPrintOption* job, const void* record) {
    if (record != nullptr) {
        const DDico* dico = Dictionary();
        const DRubricTable* rubric =
            dico != nullptr ? dico->FindRubric(job->ReportName.c_str()) : nullptr;
        if (rubric != nullptr) {
            // The engine reads the record as it is now: a copy laid out by the structure.
            unsigned char* buffer = job->NewRubricStorage(rubric->GetBufferLength());
            // Copies the structure's full length, so the caller's record must be at least that
            // long.
            std::memcpy(buffer, record, rubric->GetBufferLength());
            tx::report::AddRubricToReport(job->ReportName, buffer, job->ActivePrint());
        }
    }
    GInfos infos;
    if (infos.RePos(kPositionIdentite) < 0)
        return 0;
    // infos is local to this call, so the engine is given a copy that the job keeps.
    return tx::report::AddRubricToReport(
        "Infos", job->KeepRecord(infos.GetBuffer(), infos.GetRubric()->GetBufferLength()),
        job->ActivePrint());
}

// Binds the shared table's own buffer, with no copy in the job. Gives 0 when the company table or
// its structure is absent.
int AddSocieteToReport(SPrintOption* job) {
    CSociete* societe = AppTables::Get().societe;
    if (societe == nullptr || societe->GetRubric() == nullptr)
        return 0;
    return tx::report::AddRubricToReport(societe->GetRubric()->GetName(), societe->GetBuffer(),
                                         job->ActivePrint());
}

int AddInfosToReport(SPrintOption* job) {
    // The result is dropped on purpose of the flow: missing dossier information does not keep the
    // identity and company record from being bound.
    AddRecordToReport(job, nullptr);
    const DDico* dico = Dictionary();
    if (const DRubricTable* identity = dico != nullptr ? dico->FindRubric("Entreprise") : nullptr) {
        // Sized for both users of the buffer: the setters write by the class layout, the engine
        // reads by the dictionary's. With a dictionary length of 300 and a class length of 320,
        // 320 zeroed bytes are taken.
        std::vector<unsigned char> record(
            std::max<size_t>(identity->GetBufferLength(), tx::rec::Entreprise::kBufferLength));
        tx::rec::Entreprise entreprise(record.data());
        // The company's name as the dossier file gives it.
        const Chaine name = GetPrintHost().companyName ? GetPrintHost().companyName() : Chaine();
        entreprise.SetRaisonSociale(name.c_str());
        CSociete* societe = AppTables::Get().societe;
        const std::string devise =
            societe != nullptr ? std::string(societe->Rec().CodeDevise()) : std::string();
        const IdentiteImprimee lines = ComposeIdentite(LitIdentiteDossier(), devise);
        // Stops at the shorter of the two: lines beyond kCoordonneesCount are dropped, and with
        // fewer lines the remaining slots are not set.
        for (size_t i = 0;
             i < lines.coordonnees.size() && i < size_t(tx::rec::Entreprise::kCoordonneesCount);
             ++i)
            entreprise.SetCoordonnees(int(i), lines.coordonnees[i]);
        entreprise.SetMentions(lines.mentions);
        // record ends with this block, hence the copy held by the job.
        tx::report::AddRubricToReport("Entreprise", job->KeepRecord(record.data(), record.size()),
                                      job->ActivePrint());
    }
    return AddSocieteToReport(job);
}

void TellNothingToPrint() {
    TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kRienAImprimer), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
}

// The result runs opposite to the play functions: 1 means nothing was played and the user was
// told, 0 means the report was ended normally.
uint32_t EndOrTellNothing(tx::report::TReport& report) {
    const tx::report::ReportRun* run = report.Job() != nullptr ? report.Job()->GetRun() : nullptr;
    if (run == nullptr || !run->HasPlayed()) {
        TellNothingToPrint();
        return 1;
    }
    report.End();
    return 0;
}

bool ChoosePdfOutput(const Chaine& title, Chaine& path) {
    const PrintHost& host = GetPrintHost();
    // A host that sets no interactive callback counts as interactive. Only this branch can refuse,
    // when the chosen path is empty.
    if (host.choosePdfPath && (!host.interactive || host.interactive())) {
        path = host.choosePdfPath(title);
        return !path.IsEmpty();
    }
    // The temporary path may come out empty and the answer is still true.
    path = host.tempPdfPath ? host.tempPdfPath(title) : Chaine();
    return true;
}

bool SetOutputForEndCode(SPrintOption& job, const Chaine& title) {
    const PrintHost& host = GetPrintHost();
    switch (job.EndCode) {
    case kEndPdf: {
        Chaine path;
        // Asked before any field is set, so a refusal leaves the job unchanged.
        if (!ChoosePdfOutput(title, path))
            return false;
        job.OutputKind = tx::report::kOutputPdf;
        job.PrinterId = tx::report::kPrinterPdf;
        job.SetPrefOutputPathName(path);
        return true;
    }
    case kEndExport:
        job.OutputKind = tx::report::kOutputExport;
        return true;
    // Keeps the OutputKind and PrinterId the job already has.
    case kEndPrint:
        return true;
    case kEndPreview:
        if (host.newPreview) {
            job.Document = host.newPreview(title);
            // If the host gives no document, the flag stays false and StartReport has no preview
            // to close.
            job.OpensPreview = job.Document != nullptr;
        }
        return true;
    // Fax, mail and SMS codes end here along with cancel.
    default:
        return false;
    }
}

Chaine RunTitle(int endCode, const Chaine& title) {
    return endCode == kEndPreview ? tx::core::ResourceText(tx::res::ids::kApercuPrefix) + title
                                  : title;
}

// Calls Play directly, without the Start that PlayRecord makes on the first record.
int PlayTableRecords(tx::report::TReport& report, EDataTable& table, const SPrintOption& job,
                     bool endAtUnreadable) {
    return ForEachTableRecord(table, job, endAtUnreadable, [&report] { return report.Play(0); });
}

int ForEachTableRecord(EDataTable& table, const SPrintOption& job, bool endAtUnreadable,
                       const std::function<int()>& play) {
    // Starts at 1 so that an empty table, or a selection with no readable record, is not taken for
    // a stopped run.
    int played = 1;
    // A job set to print its selection but holding none falls through to the whole table.
    if (job.PrintSelection != 0 && !job.Selection.empty()) {
        for (const int32_t position : job.Selection) {
            // With positions 5, 9, 7 and 9 unreadable, 5 and 7 are played; with endAtUnreadable
            // only 5 is, and the result is still that of the last play.
            if (table.RePos(position, false) < 0) {
                if (endAtUnreadable)
                    break;
                continue;
            }
            if ((played = play()) == 0)
                break;
        }
    } else {
        // Follows the table's current key, direction and range, so ReadInJobOrder has to come
        // before. A play callback that moves this table would change where GetNext goes on from.
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            if ((played = play()) == 0)
                break;
    }
    return played;
}

void ApplyOrderBounds(EDataTable& table, int key, const std::vector<SegmentBounds>& bounds) {
    // Each side is read from a buffer as wide as any segment, the bound's bytes first. A range
    // with no high bound is taken by the table as the keys that begin with the low one: an open
    // high side is the segment's highest value instead.
    std::array<unsigned char, 256> low{}, high{};
    for (const SegmentBounds& segment : bounds) {
        low.fill(0);
        std::memcpy(low.data(), segment.low.data(), std::min(segment.low.size(), low.size()));
        // For low "AB" and no high bound, low holds A, B and 254 zeros, and high holds 256 bytes
        // of 0xFF. A high bound of "M" gives M followed by zeros.
        high.fill(segment.high.empty() ? 0xFF : 0);
        std::memcpy(high.data(), segment.high.data(), std::min(segment.high.size(), high.size()));
        table.InitSegment(key, segment.segment, segment.low.empty() ? nullptr : low.data(),
                          high.data());
    }
    table.ApplySegments();
}

void ReadInJobOrder(EDataTable& table, const SPrintOption& job) {
    // No key chosen (-1) becomes key 0; a chosen key such as 3 is kept.
    const int key = std::max(job.KeyRange.key, 0);
    // Lifting the range leaves the key read by as it was: the order's key is set apart.
    table.SetKeyRange(key, nullptr, 0, nullptr, 0);
    table.SetCurKey(key);
    table.SetOrder(job.Ascending != 0);
    // Bounds go on last, because the SetKeyRange call above would lift them again.
    if (!job.OrderBounds.empty())
        ApplyOrderBounds(table, key, job.OrderBounds);
}

// Binds the table's live buffer, so one call serves a whole walk that reads records into it. The
// table must outlive the plays.
void BindTableToReport(EDataTable& table, SPrintOption* job) {
    if (table.GetRubric() != nullptr)
        tx::report::AddRubricToReport(table.GetRubric()->GetName(), table.GetBuffer(),
                                      job->ActivePrint());
}

} // namespace tx::print
