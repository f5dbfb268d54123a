/*
 * Lists an account's entries up to the end of a chosen month and works out the balances around
 * them. Everything passes through Recalc, which ranges the grid's table, takes the opening balance
 * from the monthly totals, has CalcSoldes walk the entries, then refreshes the grid and the
 * figures. The view is itself the filter's source of choices, so m_lettrage and m_anterieur must
 * be set before a table is walked. A change of account or period calls for a new opening balance;
 * a change of matched or unmatched entries does not.
 */
#include "cards/consult/ConsulteCptaView.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Client.h"
#include "dossier/AppContext.h"
#include "lists/grid/EGridLayout.h"
#include "lists/grid/GridProperty.h"
#include "lists/grid/ListItems.h"
#include "platform/ui/StdControls.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"

#include <QVBoxLayout>

#include <cstdio>

namespace ids = tx::res::ids;

// The three radio buttons are routed as one range, so their identifiers must stay consecutive,
// kRadioLettrees first and kRadioToutes last.
IMPLEMENT_DYNCREATE(CConsulteCptaView, CFichiersView)

BEGIN_MESSAGE_MAP(CConsulteCptaView, CFichiersView)
ON_WM_DESTROY()
ON_COMMAND_RANGE(CConsulteCptaView::kRadioLettrees, CConsulteCptaView::kRadioToutes,
                 OnChoixEcritures)
ON_EN_KILLFOCUS(CConsulteCptaView::kCompte, OnCompteTape)
ON_CBN_SELCHANGE(CConsulteCptaView::kDe, OnChangeDe)
ON_CBN_SELCHANGE(CConsulteCptaView::kA, OnChangeA)
ON_COMMAND(CConsulteCptaView::kProprietes, OnProperties)
// The consultation only reads the entries: it creates, deletes and saves nothing.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

// Date, due date, label, debit, credit, running balance and matched flag of the entry.
const std::vector<uint32_t> kConsulteCptaColonnes = {32369, 32370, 32362, 32363,
                                                     32364, 59940, 32365};
constexpr int16_t kCumulCompte = 2;

// An invalid date gives an empty text, which clears the label it is written to. Otherwise day and
// month are padded to two digits: 5 March 2024 goes into the resource text as 05/03/2024.
Chaine AuDate(const EDate& date) {
    if (!date.IsValid())
        return Chaine();
    char day[16];
    std::snprintf(day, sizeof day, "%02d/%02d/%04d", int(date.day), int(date.month),
                  int(date.year));
    return Chaine().FormatRes(ids::kAuDate, day);
}

// The earliest date an entry can carry: the list starts with the account's first entry.
EDate PremiereDate() {
    return EDate(1, 1, 1);
}

} // namespace

CConsulteCptaView::CConsulteCptaView() : CFichiersView(kTemplate) {
    m_baseTitle = tx::core::ResourceText(ids::kConsultationEcrituresTitre);
    m_lockRecords = false;
}

CConsulteCptaView::~CConsulteCptaView() {
    // The filter holds this view as its IListeEcritures, so it is taken off while the view is
    // still whole, before its members and bases are destroyed.
    m_ecritures.SetFilter(nullptr, 0);
}

// The order matters: the account is read, the filter set and both combos filled before Recalc uses
// them. Without a record the method stops early and no grid is created, which OnUpdate and
// OnDestroy detect with IsWindow.
void CConsulteCptaView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    if (GetRecordBuffer() == nullptr)
        return;
    ReadTiers();
    m_ecritures.SetFilter(static_cast<IListeEcritures*>(this), CEcriture::kFiltreListe);
    m_de.SubclassDlgItem(kDe, this);
    m_a.SubclassDlgItem(kA, this);
    if (m_dossier.GetFirst() >= 0) {
        // The dossier's months run to the end of the year after the current one.
        EDate last = m_dossier.Rec().FinExercice();
        last.SetNbMonths(12);
        for (CComboPeriode* combo : {&m_de, &m_a})
            combo->Fill(m_dossier.Rec().DebutExercice(), last);
        m_de.SetCurSel(0);
        EDate today;
        today.Today();
        m_a.SelectDate(today);
    }
    InitGrid();
    // Only the button needs setting: m_lettrage already starts at kToutes.
    if (CWnd* toutes = GetDlgItem(int(kRadioToutes)))
        toutes->SendMessage(BM_SETCHECK, 1);
    Recalc(true);
    UpdateTitle();
}

void CConsulteCptaView::ReadTiers() {
    // A customer's and a supplier's record keep their code, name and account at one place.
    const tx::rec::Client tiers(GetRecordBuffer());
    m_code = std::string(TexteChampZ(tiers.sCliCode()));
    m_nom = std::string(TexteChampZ(tiers.sCliRaisonSoc()));
    m_compteTiers = std::string(TexteChampZ(tiers.CompteComptable()));
    // The field and m_compteTiers now hold the same account, so leaving the field untouched makes
    // OnCompteTape return at once.
    SetDlgItemText(kCompte, m_compteTiers.c_str());
}

void CConsulteCptaView::InitGrid() {
    CWnd* placeholder = GetDlgItem(int(kGrille));
    if (placeholder == nullptr || !m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                                 CRect{}, this, kGrille + 10))
        return;
    // The grid is laid out inside the dialog's placeholder without margins, so it fills that area
    // and follows its size.
    auto* layout = new QVBoxLayout(placeholder->GetWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid.GetWidget());
    m_data.SetData(&m_ecritures);
    m_data.SetGridCtrl(&m_grid);
    m_grid.SetGridData(&m_data);
    m_settings.SetKeyPath(EGridLayout::GetLayoutVersionPrefix() +
                          tx::core::ResourceText(ids::kConsultationEcritures));
    m_grid.SetSettings(&m_settings);
    m_settings.Load(m_grid);
    // The default columns are added only when no saved column was loaded; otherwise they would
    // come on top of the user's own.
    if (m_settings.LoadColumns(m_grid) == 0)
        for (const uint32_t id : kConsulteCptaColonnes)
            m_data.AddVariableColumn(id);
    m_grid.OnSetup();
    m_grid.LoadPopupMenu(kMenuGrille);
    m_grid.EnablePopupMenu(true);
}

void CConsulteCptaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) {
    CFichiersView::OnUpdate(pSender, lHint, pHint);
    // A hint is what tells a move of the list from a plain refresh. The grid test covers a view
    // whose first update stopped before creating it.
    if (pHint == nullptr || GetRecordBuffer() == nullptr || !m_grid.IsWindow())
        return;
    // The list moved to another customer or supplier.
    ReadTiers();
    // The account has changed, so the opening balance is computed again. The months and the
    // matched or unmatched choice stay as the user left them, while an account typed by hand gives
    // way to the record's.
    Recalc(true);
    UpdateTitle();
}

void CConsulteCptaView::UpdateTitle() {
    m_title = m_code.empty() ? std::string() : m_code + " - " + m_nom;
    // m_keyText points into m_title's own buffer, so it must be set again after every change of
    // m_title, and m_title must remain a member.
    m_keyText = m_title.empty() ? nullptr : m_title.c_str();
    CFichiersView::UpdateTitle();
}

void CConsulteCptaView::Recalc(bool ouverture) {
    m_debut = m_de.GetStartDate();
    m_fin = m_a.GetEndDate();
    m_anterieur = false;
    // The range starts at the account's first entry, not at m_debut: the start of the period only
    // decides the opening balance, while the list and its running balance cover everything up to
    // m_fin.
    m_ecritures.SetRangeCompte(m_compteTiers, PremiereDate(), m_fin, 2);
    m_ecritures.SetFilter(static_cast<IListeEcritures*>(this), CEcriture::kFiltreListe);

    const bool dossier = m_dossier.GetFirst() >= 0;
    const EDate debutExercice = dossier ? EDate(m_dossier.Rec().DebutExercice()) : EDate();
    // The comparison is strict: a period starting on the first day of the year has nothing before
    // it, and its opening block is hidden. With a year from 1 January 2024 and a period from 1
    // March, the opening runs from 1 January to 29 February.
    const bool avecOuverture = dossier && m_debut > debutExercice;
    for (UINT id :
         {kGroupeOuverture, kLibelleOuverture, kDebitOuverture, kCreditOuverture, kSoldeOuverture})
        ShowControl(id, avecOuverture);
    EDate veille = m_debut;
    veille.PreviousDay();
    SetDlgItemText(kLibelleOuverture, AuDate(veille).c_str());
    // The opening depends on the account and the start of the period alone, so another choice of
    // entries keeps it. It is zeroed first, leaving no figures from the former account when there
    // is no opening to sum.
    if (ouverture) {
        m_ouverture = TotalCumul{};
        if (avecOuverture)
            m_cumul.SumCumul(kCumulCompte, Chaine(m_compteTiers.c_str()), debutExercice, veille,
                             m_ouverture);
    }
    const UINT libelle = m_lettrage == kToutes     ? ids::kTotalToutesEcritures
                         : m_lettrage == kLettrees ? ids::kEcrituresLettrees
                                                   : ids::kEcrituresNonLettrees;
    SetDlgItemText(kLibelleTotaux, tx::core::ResourceText(libelle).c_str());
    SetDlgItemText(kLibelleFin, AuDate(m_fin).c_str());
    // Comes before the refresh because the running balance column is read from the entries, where
    // this call stores it, and before AfficheTotaux, which shows the totals it fills.
    CalcSoldes();
    m_data.RefreshRows(-1, true);
    m_grid.Invalidate();
    AfficheTotaux();
}

void CConsulteCptaView::CalcSoldes() {
    // Cleared before the early return, so that a missing dossier or an invalid end date shows
    // zeros instead of the previous account's figures.
    m_lettrees = m_nonLettrees = m_toutes = TotauxEcritures{};
    m_soldeProgressif = m_echu = m_aEchoir = 0;
    if (m_dossier.GetFirst() < 0 || !m_fin.IsValid())
        return;
    const EDate finExercice = m_dossier.Rec().FinExercice();
    EDate today;
    today.Today();
    // A walk of its own, the grid keeping its place; the filter reads the view's choices.
    CEcriture walk;
    // The range and filter repeat those of the grid's table: the walk must meet the entries
    // listed, in the same order, for each stored balance to fit its row.
    walk.SetRangeCompte(m_compteTiers, PremiereDate(), m_fin, 2);
    walk.SetFilter(static_cast<IListeEcritures*>(this), CEcriture::kFiltreListe);
    m_anterieur = false;
    // Every entry walked takes its running balance, or none does: an entry held elsewhere or
    // a failed write leaves them all as they were, the figures shown all the same.
    TableTransaction transaction(walk);
    // When the transaction does not start, nothing is written, yet the walk still adds up every
    // total.
    bool ecrit = transaction.Started();
    for (int32_t pos = walk.GetFirst(); pos >= 0; pos = walk.GetNext()) {
        tx::rec::Ecriture e = walk.Rec();
        // The next year's opening entries repeat balances already counted.
        Cumule(e, e.bANouveau() != 0 && EDate(e.DateEcriture()) > finExercice, today);
        // After a first failure the remaining entries are only counted, not locked or written.
        if (!ecrit)
            continue;
        // Read again under the lock: only the running balance is ours to change.
        ecrit = walk.RePos(pos, true) >= 0;
        if (ecrit) {
            e.SetSoldeProgressif(m_soldeProgressif);
            ecrit = walk.Update(pos) >= 0;
        }
        if (!ecrit)
            transaction.Finish(false);
    }
    transaction.Finish(ecrit);
    walk.SetFilter(nullptr, 0);
}

// A repeated entry keeps montant at 0: it enters no total and leaves the balances alone, but its
// row still takes the current running balance. For a year ending 31 December 2024, that is an
// opening entry dated 1 January 2025. Otherwise the amount is debit less credit: a debit of 120
// then a credit of 50 bring the running balance to 120, then 70. If both are unmatched, the first
// due yesterday and the second today, m_echu is 120 and m_aEchoir is -50.
void CConsulteCptaView::Cumule(const tx::rec::Ecriture& e, bool repete, const EDate& today) {
    const int decimals = AppContext::Get().precisions.montant;
    double montant = 0;
    if (!repete) {
        CumulEcriture(e.bLettree() != 0 ? m_lettrees : m_nonLettrees, 0, e.Data());
        CumulEcriture(m_toutes, 0, e.Data());
        ComputeAmount(e.Debit(), kAmountSubtract, e.Credit(), &montant, decimals, true);
    }
    ApplyAmount(m_soldeProgressif, kAmountAdd, montant, decimals, true);
    // An unmatched entry due today is not yet overdue.
    if (e.bLettree() == 0)
        ApplyAmount(EDate(e.DateEcheance()) < today ? m_echu : m_aEchoir, kAmountAdd, montant,
                    decimals, true);
}

void CConsulteCptaView::AfficheTotaux() {
    const TotauxEcritures& choisies = m_lettrage == kToutes     ? m_toutes
                                      : m_lettrage == kLettrees ? m_lettrees
                                                                : m_nonLettrees;
    ShowAmount(kDebitTotaux, choisies.TotalDebit);
    ShowAmount(kCreditTotaux, choisies.TotalCredit);
    ShowBalance(kSoldeTotaux, choisies.Solde);
    ShowAmount(kDebitOuverture, m_ouverture.Debit);
    ShowAmount(kCreditOuverture, m_ouverture.Credit);
    // Debit less credit, as for the entries: 500 and 800 give -300. This balance is shown on its
    // own and not added to the end balance, whose entries already start at the account's first.
    double solde = 0;
    ComputeAmount(m_ouverture.Debit, kAmountSubtract, m_ouverture.Credit, &solde,
                  AppContext::Get().precisions.montant, true);
    ShowBalance(kSoldeOuverture, solde);
    // At the end of the period: every entry listed up to it.
    ShowAmount(kDebitFin, m_toutes.TotalDebit);
    ShowAmount(kCreditFin, m_toutes.TotalCredit);
    ShowBalance(kSoldeFin, m_toutes.Solde);
    ShowAmount(kEchu, m_echu);
    ShowAmount(kAEchoir, m_aEchoir);
    // The two parts carry their signs, so 120 overdue and -50 not yet due make 70.
    double total = 0;
    ComputeAmount(m_echu, kAmountAdd, m_aEchoir, &total, AppContext::Get().precisions.montant,
                  true);
    ShowBalance(kTotalEcheances, total);
}

void CConsulteCptaView::ShowAmount(UINT id, double amount) {
    SetDlgItemText(
        id, ELoc::Instance().Language().FormatAmount(amount, AppContext::Get().precisions.montant));
}

// A balance reads red when the account owes, blue when it is owed, black when settled.
void CConsulteCptaView::ShowBalance(UINT id, double balance) {
    ShowAmount(id, balance);
    if (CWnd* control = GetDlgItem(int(id)))
        tx::ui::SetTextColour(control->GetWidget(), GetCouleurMontant(balance));
}

void CConsulteCptaView::ShowControl(UINT id, bool show) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The buttons are checked and cleared by hand, then the choice is stored before Recalc, since the
// filter reads it during the walk. The account and period have not moved, so the opening balance
// is kept.
void CConsulteCptaView::OnChoixEcritures(UINT id) {
    for (UINT radio : {kRadioLettrees, kRadioNonLettrees, kRadioToutes})
        if (CWnd* button = GetDlgItem(int(radio)))
            button->SendMessage(BM_SETCHECK, radio == id ? 1 : 0);
    m_lettrage = id == kRadioLettrees      ? kLettrees
                 : id == kRadioNonLettrees ? kNonLettrees
                                           : kToutes;
    Recalc(false);
}

// Another account typed: its entries, when the accounting dossier has it; else nothing changes.
void CConsulteCptaView::OnCompteTape() {
    const std::string typed = GetDlgItemText(int(kCompte));
    if (typed.empty() || typed == m_compteTiers)
        return;
    // The key is a zero-filled buffer of the column's width. At most one character less is copied,
    // because copy adds no terminator and the last zero must remain.
    char key[tx::rec::Compte::kNumCompteWidth] = {};
    typed.copy(key, sizeof key - 1);
    CCompte comptes;
    if (comptes.GetEqualKey(key, 0, int(sizeof key)) < 0)
        return;
    // Replaces the record's account until the list moves to another record; the title keeps naming
    // the customer or supplier.
    m_compteTiers = typed;
    Recalc(true);
}

// Both combos hold the same months, so their positions compare directly. Choosing position 5 here
// while the end is at 3 moves the end to 5, which keeps the period from running backwards.
void CConsulteCptaView::OnChangeDe() {
    if (m_de.GetCurSel() > m_a.GetCurSel())
        m_a.SetCurSel(m_de.GetCurSel());
    Recalc(true);
}

// The mirror case: an end chosen before the start pulls the start back with it. The start may thus
// have changed, so the opening is computed again.
void CConsulteCptaView::OnChangeA() {
    if (m_a.GetCurSel() < m_de.GetCurSel())
        m_de.SetCurSel(m_a.GetCurSel());
    Recalc(true);
}

void CConsulteCptaView::OnProperties() {
    m_settings.SaveColumns(m_grid);
    CGridProperty sheet(m_settings, m_grid, true, this);
    sheet.DoModal();
}

void CConsulteCptaView::OnDestroy() {
    // The columns are saved while the grid still has its window, ahead of the base class's own
    // handling.
    if (m_grid.IsWindow())
        m_settings.SaveColumns(m_grid);
    CFichiersView::OnDestroy();
}
