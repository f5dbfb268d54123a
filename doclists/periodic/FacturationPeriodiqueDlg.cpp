/*
 * Lets the user choose which pending periodic invoices to generate, then generates them.
 * RunFacturationPeriodique prepares the pending invoices up to today, opens the dialog over that
 * same table, and passes the table on to GenererFactures. Checks and deletions are written to the
 * table as they are made, so generation reads the selection from the records and not from the
 * list. Only the replacement date, held in m_redatage, has to be fetched from the dialog.
 */
#include "doclists/periodic/FacturationPeriodiqueDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "doclists/periodic/ChangerDateFactPerDlg.h"
#include "doclists/periodic/FacturationPeriodique.h"
#include "doclists/transfers/TransferRuns.h"
#include "documents/CPiece.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"

#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CFacturationPeriodiqueDlg, CListeCocheeDlg)

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// The table is held by reference, so it must outlive the dialog.
CFacturationPeriodiqueDlg::CFacturationPeriodiqueDlg(CFPeriode& pending, CWnd* parent)
    : CListeCocheeDlg(kTemplate, parent), m_pending(pending) {}

BOOL CFacturationPeriodiqueDlg::OnInitDialog() {
    CListeCocheeDlg::OnInitDialog();
    m_list.EnableChecks();
    // Invoices whose customer or model went are no longer to generate.
    std::vector<int32_t> gone;
    // Positions are collected before anything is deleted, so that the walk does not run over
    // records being removed.
    for (int32_t pos = m_pending.GetFirst(); pos >= 0; pos = m_pending.GetNext())
        if (!tx::doclists::FactureAGenererValide(m_pending))
            gone.push_back(pos);
    m_pending.BeginDelete();
    for (const int32_t pos : gone)
        m_pending.DeleteOne(pos);
    m_pending.EndDelete();
    Remplit();
    return TRUE;
}

void CFacturationPeriodiqueDlg::Remplit() {
    // The marks set here come from the pending invoices: nothing to write back.
    m_filling = true;
    m_list.ResetContent();
    GDataTable customers{int(tx::rec::Client::kTable)};
    for (int32_t pos = m_pending.GetFirst(); pos >= 0; pos = m_pending.GetNext()) {
        const tx::rec::FPeriode p = m_pending.Rec();
        const std::string code(p.CodeClient());
        const auto key = tx::parties::CodeKey(code);
        // A customer that is not found gives an empty name; the line still shows its date and
        // code.
        const std::string name =
            customers.GetEqual(0, key.data(), int(key.size())) >= 0
                ? std::string(tx::rec::Client(customers.GetBuffer()).sCliRaisonSoc())
                : std::string();
        const EDate date(p.DateFacture());
        const Chaine text =
            Chaine().FormatRes(ids::kLigneFactureAGenerer, int(date.day), int(date.month),
                               int(date.year), code.c_str(), name.c_str());
        // The position stored with the line is what Ecrit, Supprime and OnOK use to get back to
        // the record.
        AjouteLigne(text.c_str(), pos, p.Selection() != 0);
    }
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(0);
    m_filling = false;
    EnableButtons();
}

void CFacturationPeriodiqueDlg::Ecrit(int line) {
    const int32_t pos = int32_t(m_list.GetItemData(line));
    if (m_pending.RePos(pos) < 0)
        return;
    // The selection must reach the table, as GenererFactures skips records whose Selection is 0.
    m_pending.Rec().SetSelection(m_list.GetCheck(line) != 0 ? 1 : 0);
    m_pending.Update(pos);
}

void CFacturationPeriodiqueDlg::Supprime(int line) {
    m_pending.DeleteOne(int32_t(m_list.GetItemData(line)));
}

bool CFacturationPeriodiqueDlg::ChangeDates() {
    CChangerDateFactPerDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return false;
    // Invoices dated strictly before the last invoice take the chosen date. With a last invoice of
    // 15 March and a choice of 20 March, one due 10 March becomes 20 March and one due 15 March
    // keeps its date. Without a last invoice the first date is empty and nothing is redated.
    m_redatage = {dialog.LastInvoiceDate(), dialog.Date()};
    return true;
}

void CFacturationPeriodiqueDlg::OnOK() {
    for (int line = 0; line < m_list.GetCount(); ++line) {
        // Unchecked lines, and lines whose record can no longer be read, are passed over; the
        // check below runs on the first one left.
        if (m_list.GetCheck(line) == 0 || m_pending.RePos(int32_t(m_list.GetItemData(line))) < 0)
            continue;
        // The first invoice to generate must suit the invoices' chronology, or the invoices
        // before the dossier's last one take a date the user gives.
        CSociete company;
        if (company.ReadSociete() < 0)
            return;
        // The date is tested as already redated. If the user gives a date, answers No to the
        // confirmation and presses OK again, the given date is checked, not the original one.
        if (!company.CheckChronologiePiece(this, tx::documents::kFacture,
                                           m_redatage.Applique(m_pending.Rec().DateFacture()),
                                           Chaine("NEW"), nullptr, false) &&
            !ChangeDates())
            return;
        break;
    }
    // No leaves the dialog open, with the checks and any chosen date kept.
    if (TaskMessageBox(this, ResourceText(ids::kConfirmeGenerationFactures), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) == kResultNo)
        return;
    EndDialog(IDOK);
}

namespace tx::doclists {

void RunFacturationPeriodique(CWnd* parent) {
    CFPeriode pending;
    EDate today;
    today.Today();
    const int status = PreparerFactures(pending, today);
    if (pending.GetFirst() < 0) {
        TaskMessageBox(parent, ResourceText(ids::kAucuneFactureAGenerer), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return;
    }
    // An insertion failed during preparation: the dialog is not opened, but the invoices already
    // made pending are not removed here.
    if (status == -1)
        return;
    CFacturationPeriodiqueDlg dialog(pending, parent);
    if (dialog.DoModal() != IDOK)
        return;
    const Chaine caption = ResourceText(ids::kFacturationPeriodique);
    // GenererFactures returns the positions of the invoices actually written, so one that failed
    // is not offered. Unchecked invoices stay pending.
    OfferGenerated(parent, GenererFactures(pending, dialog.GetRedatage()), false, 0, 0, &caption);
}

} // namespace tx::doclists
