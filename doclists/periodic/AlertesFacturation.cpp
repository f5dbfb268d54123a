/*
 * Raises the alerts of periodic invoices that have come due, lets the user tick those to act on,
 * then prints the customers' list or opens their letters. LeveAlertes fills the alert table, the
 * alerts dialog edits it line by line, and RunAlertesFacturationPeriodique acts on the positions
 * the dialog leaves in m_checked. The two print choices travel through the registry: the small
 * choice dialog writes them on OK and the alerts dialog reads them back. Table positions tie the
 * parts together, as each list line carries the position of its alert.
 */
#include "doclists/periodic/AlertesFacturation.h"

#include "core/AppServices.h"
#include "core/CommandWaits.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "doclists/periodic/PeriodicControls.h"
#include "lists/program/ListPrint.h"
#include "lists/program/ListTables.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyKeys.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <string>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::doclists::periodic;

IMPLEMENT_DYNAMIC(CChoixPrintAlerteDlg, GDialog)
IMPLEMENT_DYNAMIC(CAlerteFacturationPeriodiqueDlg, CListeCocheeDlg)

BEGIN_MESSAGE_MAP(CChoixPrintAlerteDlg, GDialog)
ON_BN_CLICKED(CChoixPrintAlerteDlg::kListeClients, OnChoix)
ON_BN_CLICKED(CChoixPrintAlerteDlg::kCourrier, OnChoix)
END_MESSAGE_MAP()

namespace {

constexpr const char* kPrintClientsValue = "PrintClients";
constexpr const char* kPrintLettersValue = "PrintLetters";
// The holder kind written into the periodic invoice key in Supprime. It must match the value under
// which customers' periodic invoices are stored, or the lookup finds nothing.
constexpr uint8_t kTiersClientAlerte = 0;

// Reading and writing both go through here, so they cannot end up under different registry keys.
ERegValue ChoixAlerte(const char* name) {
    return ERegValue(ERegKey(kRegAppUser, ResourceText(ids::kFPFacturationPeriodique)), name);
}

// The position of a customer by its code and whether it may be dealt with (not put to sleep).
int32_t ClientAlerte(GDataTable& customers, std::string_view code, bool* active = nullptr) {
    // On success the customer's record stays in the buffer of `customers`, where callers read the
    // name straight afterwards. A blocked customer still gives a valid position: only `active`
    // tells it apart.
    const auto key = tx::parties::CodeKey(code);
    const int32_t pos = customers.GetEqual(0, key.data(), int(key.size()));
    // The position is tested first, so the buffer is not read for a customer that was not found.
    if (active != nullptr)
        *active = pos >= 0 && !tx::rec::Client(customers.GetBuffer()).CompteBloque();
    return pos;
}

} // namespace

// ---- "Imprimer les alertes" ----

CChoixPrintAlerteDlg::CChoixPrintAlerteDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

bool CChoixPrintAlerteDlg::PrintClients() {
    // With nothing stored yet the answer is true, so both boxes start checked.
    return ChoixAlerte(kPrintClientsValue).GetBool(true);
}

bool CChoixPrintAlerteDlg::PrintLetters() {
    return ChoixAlerte(kPrintLettersValue).GetBool(true);
}

BOOL CChoixPrintAlerteDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    Check(*this, kListeClients, PrintClients());
    Check(*this, kCourrier, PrintLetters());
    // Brings the OK button in line with the choices just loaded, before any click.
    OnChoix();
    return TRUE;
}

void CChoixPrintAlerteDlg::OnChoix() {
    // At least one output has to be chosen for OK to be available.
    Enable(*this, IDOK, IsChecked(*this, kListeClients) || IsChecked(*this, kCourrier));
}

void CChoixPrintAlerteDlg::OnOK() {
    // Stored before the dialog ends because the caller reads the choices back from the registry.
    // Cancelling leaves the earlier ones in place.
    ChoixAlerte(kPrintClientsValue).SetBool(IsChecked(*this, kListeClients));
    ChoixAlerte(kPrintLettersValue).SetBool(IsChecked(*this, kCourrier));
    EndDialog(IDOK);
}

// ---- "Alertes sur la facturation périodique" ----

CAlerteFacturationPeriodiqueDlg::CAlerteFacturationPeriodiqueDlg(CWnd* parent)
    : CListeCocheeDlg(kTemplate, parent) {}

BOOL CAlerteFacturationPeriodiqueDlg::OnInitDialog() {
    CListeCocheeDlg::OnInitDialog();
    m_list.EnableChecks();
    // The range has to be set before Remplit, which walks whatever m_alertes is limited to.
    m_alertes.SetRangeEnCours();
    // The alerts of customers gone or put to sleep go as they are met.
    m_alertes.SetFilter(nullptr, 1);
    Remplit();
    return TRUE;
}

void CAlerteFacturationPeriodiqueDlg::Remplit() {
    // Checks set while filling come from the table itself; the flag keeps that time apart from the
    // user's own clicks.
    m_filling = true;
    m_list.ResetContent();
    GDataTable customers{int(tx::rec::Client::kTable)};
    for (int32_t pos = m_alertes.GetFirst(); pos >= 0; pos = m_alertes.GetNext()) {
        const tx::rec::FAlerte a = m_alertes.Rec();
        // An alert whose customer is not found is still listed, with its date and an empty name.
        const std::string name =
            ClientAlerte(customers, a.CodeClient()) >= 0
                ? std::string(tx::rec::Client(customers.GetBuffer()).sCliRaisonSoc())
                : std::string();
        Chaine text = EDate(a.DateAlerte()).DateToString(1);
        text += "   ";
        text += name.c_str();
        AjouteLigne(text.c_str(), pos, a.Selection() != 0);
    }
    m_filling = false;
    EnableButtons();
}

void CAlerteFacturationPeriodiqueDlg::Ecrit(int line) {
    // The line's data is the alert's position, given to AjouteLigne in Remplit. The record is read
    // again before the change, since Update writes the whole buffer.
    const int32_t pos = int32_t(m_list.GetItemData(line));
    if (m_alertes.RePos(pos) < 0)
        return;
    m_alertes.Rec().SetSelection(m_list.GetCheck(line) != 0 ? 1 : 0);
    m_alertes.Update(pos);
}

void CAlerteFacturationPeriodiqueDlg::Supprime(int line) {
    const int32_t pos = int32_t(m_list.GetItemData(line));
    if (m_alertes.RePos(pos) < 0)
        return;
    auto a = m_alertes.Rec();
    // The alert is marked as dealt with, not deleted, and then its periodic invoice is marked too.
    a.SetbTraitee(1);
    m_alertes.Update(pos);
    // Its periodic invoice keeps the alert raised: it does not come back for this date.
    unsigned char wanted[tx::rec::FactPeriode::kBufferLength] = {};
    // These six fields identify the periodic invoice the alert came from; LeveAlertes copied five
    // of them into the alert, and the holder kind is the constant.
    tx::rec::FactPeriode w(wanted);
    w.SetTypeTiers(kTiersClientAlerte);
    w.SetCodeTiers(a.CodeClient());
    w.SetFrequence(a.Frequence());
    w.SetTypePiece(a.TypePiece());
    w.SetPiecePrefixe(a.PiecePrefixe());
    w.SetPieceNumero(a.PieceNumero());
    CFactPeriode periodics;
    const int32_t at = periodics.GetEqualFactPeriode(wanted);
    if (at >= 0) {
        periodics.Rec().SetAlerteTraitee(1);
        periodics.Update(at);
    }
}

void CAlerteFacturationPeriodiqueDlg::OnOK() {
    CChoixPrintAlerteDlg choix(this);
    // Cancelling the print choice returns to the alerts, with nothing collected.
    if (choix.DoModal() != IDOK)
        return;
    m_printClients = CChoixPrintAlerteDlg::PrintClients();
    m_printLetters = CChoixPrintAlerteDlg::PrintLetters();
    m_checked.clear();
    // The checked positions are copied out now because the list control no longer exists once
    // DoModal has returned.
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (m_list.GetCheck(line) != 0)
            m_checked.push_back(int32_t(m_list.GetItemData(line)));
    EndDialog(IDOK);
}

namespace tx::doclists {

namespace {
// "Courriers et &Lettres Types..." of the customers' list.
constexpr UINT kLettresClients = 6177;
} // namespace

int LeveAlertes(const EDate& today) {
    // What was raised before and not dealt with is dropped.
    CFAlerte alertes;
    alertes.SetRangeEnCours();
    alertes.DeleteLoop();
    CFactPeriode periodics;
    periodics.SetRangeAlertesAVerifier();
    // Positions are gathered first, as the loop below updates the same table and could upset a
    // walk in progress.
    std::vector<int32_t> positions;
    for (int32_t pos = periodics.GetFirst(); pos >= 0; pos = periodics.GetNext())
        positions.push_back(pos);
    CProgressClient progress;
    progress.Create(nullptr);
    progress.ShowProgressBar(false, 0);
    GDataTable customers{int(tx::rec::Client::kTable)};
    for (const int32_t pos : positions) {
        if (periodics.RePos(pos) < 0)
            continue;
        // The alert date is computed afresh before it is read and compared.
        periodics.CalcDateAlerte();
        auto r = periodics.Rec();
        bool active = false;
        const EDate date(r.DateAlerte());
        // An alert is due on its very day: with today at 10 March, one dated 10 March is raised
        // and one dated 11 March waits. Customers that are gone or blocked raise none.
        if (ClientAlerte(customers, r.CodeTiers(), &active) < 0 || !active || !date.IsValid() ||
            today < date)
            continue;
        progress.SetTexts(
            std::string(r.CodeTiers()).c_str(),
            std::string(tx::rec::Client(customers.GetBuffer()).sCliRaisonSoc()).c_str());
        // A periodic invoice that already has a pending alert does not get a second one.
        if (periodics.GetAlerteEnCours(alertes))
            continue;
        alertes.InitBuffer();
        auto a = alertes.Rec();
        a.SetCodeClient(r.CodeTiers());
        a.SetDateAlerte(date);
        // New alerts start checked in the dialog.
        a.SetSelection(1);
        a.SetTypePiece(r.TypePiece());
        a.SetFrequence(r.Frequence());
        a.SetPiecePrefixe(r.PiecePrefixe());
        a.SetPieceNumero(r.PieceNumero());
        // The periodic invoice is marked only once its alert is stored, so a failed insertion
        // leaves it unmarked.
        if (alertes.Insert() < 0)
            continue;
        r.SetAlerteTraitee(1);
        periodics.Update(pos);
    }
    progress.DestroyWindow();
    // The pending alerts are counted from the table, not from the insertions, after setting the
    // range again.
    alertes.SetRangeEnCours();
    int count = 0;
    for (int32_t pos = alertes.GetFirst(); pos >= 0; pos = alertes.GetNext())
        ++count;
    return count;
}

void RunAlertesFacturationPeriodique(CWnd* parent) {
    EDate today;
    today.Today();
    if (LeveAlertes(today) == 0)
        return;
    CAlerteFacturationPeriodiqueDlg dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    CFAlerte alertes;
    GDataTable customers{int(tx::rec::Client::kTable)};
    std::vector<int32_t> clients;
    // Each checked alert is marked as dealt with before anything is printed, even when its
    // customer is not found. Alerts left unchecked stay pending until the next LeveAlertes drops
    // them.
    for (const int32_t pos : dialog.m_checked) {
        if (alertes.RePos(pos) < 0)
            continue;
        const int32_t client = ClientAlerte(customers, alertes.Rec().CodeClient());
        // A customer with several alerts is kept once, at its first place: alerts for customers at
        // 12, 12 and 7 give 12, 7.
        if (client >= 0 && std::find(clients.begin(), clients.end(), client) == clients.end())
            clients.push_back(client);
        alertes.Rec().SetbTraitee(1);
        alertes.Update(pos);
    }
    if (clients.empty())
        return;
    if (dialog.m_printClients) {
        // The printer is looked up by table; when none is registered the user gets a message and
        // the letters below still get their turn.
        if (const ListPrinter print = FindListPrinter(tx::rec::Client::kTable))
            print(clients, false);
        else
            TaskMessageBox(parent, tx::core::CommandWaitsText(ids::kWaitsPrints), kTaskOk, nullptr,
                           TaskIcon::Information, 0);
    }
    // The customers' letters: the letter dialog of the customers' list, over those customers.
    if (dialog.m_printLetters) {
        if (const ListSelectionCommand letters =
                FindListSelectionCommand(tx::rec::Client::kTable, kLettresClients))
            letters(parent, clients);
        else
            TaskMessageBox(parent, tx::core::CommandWaitsText(ids::kWaitsRelationClient), kTaskOk,
                           nullptr, TaskIcon::Information, 0);
    }
}

} // namespace tx::doclists
