// The purge run: deletes the documents and payments chosen in the wizard from the open dossier,
// a PDF copy of each deleted document first, points the warehouse and the items at the last
// inventory left when inventories went, and fills the selection's counts and numbers for the
// report. Each document goes with its lines and attached records in one transaction of its own
// (CPiece::DeleteOne), so a run stopped at any moment leaves whole documents; a failed document
// deletion stops the run at once.
#pragma once

#include "core/Chaine.h"
#include "maintenance/purge/PurgeSelection.h"

class CPiece;
class IProgressDlg;

// What the run shows and prints through its window.
class PurgeRunView {
public:
    enum Step { kSales = 0, kPurchases = 1, kStock = 2, kPayments = 3 };
    virtual ~PurgeRunView() = default;
    virtual void SetCurrentStep(Step step) = 0;
    virtual void StepDone() = 0;
    // The title of the document just deleted.
    virtual void SetInfoText(const Chaine& text) = 0;
    // Prints the current document of `pieces` to one PDF file in `folder`; failures are not
    // reported to the run.
    virtual void PrintPdf(CPiece& pieces, const Chaine& folder) = 0;
    // The progress of the items' update after inventories went (null: none shown).
    virtual IProgressDlg* ItemProgress() = 0;
};

class PurgeRun {
public:
    // `folder` is the purge folder: emptied (or made) now, it keeps the PDF copies until the
    // next purge.
    PurgeRun(PurgeSelection& selection, PurgeRunView& view, const Chaine& folder);

    // Runs the four sections; false as soon as a document deletion fails.
    bool Run();
    bool PurgePieces(int low, int high, const sDate& from, const sDate& to);
    // The warehouse and every item pointed at the last inventory document left.
    void UpdateDernierInventaire();
    // The zip of the PDF copies, "Epuration<yyyyMMddhhmmss>.zip" in `dossierFolder`; empty when
    // there is no copy or the zip could not be written.
    Chaine ZipPdf(const Chaine& dossierFolder) const;

    // The purge folder under the temporary folder.
    static Chaine DefaultFolder();

private:
    bool PurgeSection(int32_t section, const int kinds[3], const sDate& from, const sDate& to,
                      PurgeRunView::Step step);
    bool PurgeStock();
    void PurgePayments();
    // The end of a period clipped to the limit date.
    sDate Clipped(const sDate& to) const;

    PurgeSelection& m_selection;
    PurgeRunView& m_view;
    Chaine m_folder;
};
