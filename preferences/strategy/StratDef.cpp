/*
 * Edits a strategy's rules: a grid of statuses chosen by sales minima and by periods, a default
 * status, and the simplified or advanced mode. Values go straight into the strategy buffer,
 * through bound fields or a Strat laid over it, while the mode belongs to the sheet. Changes of
 * mode or of a bound field end in ActiveControles, which works out again what is enabled,
 * including the sheet's OK.
 */
#include "preferences/strategy/StratDef.h"

#include "fields/ErBuffer.h"
#include "platform/engine/EDate.h"
#include "platform/ui/DataExchange.h"
#include "preferences/strategy/StratTiers.h"
#include "preferences/strategy/StrategieStatuts.h"
#include "tables/parties/CStatut.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(CStratDef, PrefPage)

using tx::rec::Strat;

// PrefPage keeps the strategy buffer as m_company, so the "company" bindings of this page address
// the strategy's record.
CStratDef::CStratDef(CStratTiers& sheet, unsigned char* strategie)
    : PrefPage(IDD, strategie), m_sheet(sheet) {}

void CStratDef::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    for (size_t i = 0; i < kCellules.size(); ++i)
        DDX_Control(pDX, int(kCellules[i]), m_combos[i]);
    DDX_Control(pDX, kStatutDefaut, StatutDefaut());
    for (size_t i = 0; i < kSpins.size(); ++i)
        DDX_Control(pDX, int(kSpins[i]), m_spins[i]);
}

BOOL CStratDef::OnInitDialog() {
    PrefPage::OnInitDialog();
    for (int i = 0; i < 4; ++i) {
        // Periods are 16-bit values and minima doubles, hence the steps of 2 and 8 bytes: the last
        // of the four lie 6 and 24 bytes after the first.
        m_mois[size_t(i)] = BindCompanyEdit(kMois[size_t(i)], kTypeUInt16,
                                            Strat::kPeriodesOffset + uint32_t(2 * i), 2);
        if (m_mois[size_t(i)])
            tx::ui::SetSpinBuddy(m_spins[size_t(i)].GetWidget(), m_mois[size_t(i)]->GetWidget());
        m_spins[size_t(i)].SetRange(0, 100);
        m_seuils[size_t(i)] = BindCompanyEdit(kSeuils[size_t(i)], kTypeDouble,
                                              Strat::kSeuilOffset + uint32_t(8 * i), 8, -2);
        AfficheDebutPeriode(i);
    }
    BindCompanyCheck(kRegleSeuils, Strat::kRegleSeuilsOffset);
    BindCompanyCheck(kReglePeriodes, Strat::kReglePeriodesOffset);
    RemplitCombos();
    SetButtonCheck(kSimplifiee, m_sheet.Mode() == 1);
    SetButtonCheck(kAvancee, m_sheet.Mode() >= 2);
    // Before the first classification the fixed statuses mean nothing yet.
    if (!m_sheet.ClassementFait())
        for (UINT id : {kSimplifiee, kStatutDefaut, kTexteStatutDefaut, kTexteProspect,
                        kTexteInactif, kTexteAvancee, kSeparateur})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    ActiveControles();
    MarkShown();
    return TRUE;
}

BOOL CStratDef::OnSetActive() {
    if (!IsWindow())
        return TRUE;
    // The statuses' labels may have changed on their page. They are written first, because
    // RemplitCombos builds its lists from CStatut.
    if (m_sheet.m_statuts.IsVisitee()) {
        tx::preferences::ReecritStatuts(m_sheet.m_statuts.Libelles());
        RemplitCombos();
    }
    ActiveControles();
    return TRUE;
}

void CStratDef::RemplitCombos() {
    CStatut statuts;
    const std::vector<CStatut::Entree> cellules = statuts.EntreesCombo({2, false}, false);
    const std::vector<CStatut::Entree> defaut =
        statuts.EntreesCombo({2, m_sheet.ClassementFait()}, false);
    const Strat strategie(m_company);
    // Each item carries its status value as data, so the selection does not depend on the order of
    // the list. A value absent from the list leaves the combo without a selection and the record
    // unchanged.
    const auto remplit = [](CComboBox& combo, const std::vector<CStatut::Entree>& entrees,
                            int valeur) {
        combo.ResetContent();
        for (const CStatut::Entree& entree : entrees)
            combo.SetItemData(combo.AddString(entree.libelle.c_str()), DWORD_PTR(entree.valeur));
        if (!SelectComboData(combo, valeur))
            combo.SetCurSel(-1);
    };
    for (size_t i = 0; i < kCellules.size(); ++i)
        remplit(m_combos[i], cellules, strategie.Statuts(int(i)));
    remplit(StatutDefaut(), defaut, strategie.StatutDefaut());
}

// Also stores the computed date in the strategy, so opening the page is enough to bring the start
// dates up to today. A period of 3 moves today's date by -3 months.
void CStratDef::AfficheDebutPeriode(int periode) {
    Strat strategie(m_company);
    EDate debut;
    debut.Today();
    debut.SetNbMonths(-int(strategie.Periodes(periode)));
    strategie.SetDatesPeriodes(periode, debut);
    SetDlgItemText(int(kDebutsPeriodes[size_t(periode)]), debut.DateToString(5).c_str());
}

void CStratDef::Active(UINT id, bool enable) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->EnableWindow(enable);
}

// A rule counts only in advanced mode; its box may stay ticked in the record while the mode
// disables it.
void CStratDef::ActiveControles() {
    const Strat strategie(m_company);
    const bool avancee = m_sheet.Mode() >= 2;
    const bool seuils = avancee && strategie.RegleSeuils() != 0;
    const bool periodes = avancee && strategie.ReglePeriodes() != 0;
    Active(kRegleSeuils, avancee);
    Active(kReglePeriodes, avancee);
    for (size_t i = 0; i < 4; ++i) {
        Active(kSeuils[i], seuils);
        Active(kMois[i], periodes);
        Active(kSpins[i], periodes);
        Active(kDebutsPeriodes[i], periodes);
    }
    // The first row follows the minima, the first column the periods; the first cell needs
    // either, the others both.
    for (size_t i = 0; i < kCellules.size(); ++i) {
        // The cells run row by row, four to a row. Cell 0 needs either rule, cell 2 the minima,
        // cell 8 the periods, and cell 5 both.
        const bool premiereLigne = i < 4, premiereColonne = i % 4 == 0;
        const bool active = premiereLigne && premiereColonne ? seuils || periodes
                            : premiereLigne                  ? seuils
                            : premiereColonne                ? periodes
                                                             : seuils && periodes;
        Active(kCellules[i], active);
    }
    Active(kStatutDefaut, seuils || periodes);
    Active(kTexteStatutDefaut, seuils || periodes);
    Active(kTexteProspect, m_sheet.Mode() == 1);
    Active(kTexteInactif, m_sheet.Mode() == 1);
    // Advanced mode with neither rule ticked would have nothing to classify by, so OK is blocked
    // until one is chosen.
    m_sheet.EnableOk(!avancee || strategie.RegleSeuils() != 0 || strategie.ReglePeriodes() != 0);
}

// The two boxes exclude each other, but both may be clear: ticking the advanced box clears the
// simplified one and sets mode 2, and unticking it sets mode 0.
void CStratDef::ChoisitMode(UINT box) {
    const bool coche = IsButtonChecked(box);
    SetButtonCheck(box == kSimplifiee ? kAvancee : kSimplifiee, false);
    m_sheet.SetMode(!coche ? 0 : box == kSimplifiee ? 1 : 2);
    ActiveControles();
}

BOOL CStratDef::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kSimplifiee || id == kAvancee)) {
        ChoisitMode(id);
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE) {
        Strat strategie(m_company);
        // Runs one past the cells on purpose: the last combo is the default status, with its own
        // id and setter.
        for (size_t i = 0; i <= kCellules.size(); ++i) {
            if (id != (i < kCellules.size() ? kCellules[i] : kStatutDefaut))
                continue;
            const int selection = m_combos[i].GetCurSel();
            if (selection < 0)
                return TRUE;
            // Stores the status value attached to the item, not its position in the list.
            const auto statut = uint16_t(m_combos[i].GetItemData(selection));
            if (i < kCellules.size())
                strategie.SetStatuts(int(i), statut);
            else
                strategie.SetStatutDefaut(statut);
            return TRUE;
        }
    }
    return PrefPage::OnCommand(wParam, lParam);
}

// A new number of months moves that period's start date. The controls are refreshed for any field,
// since the two rule boxes are bound to the record and do not pass through ChoisitMode. An edit
// that was not created is null and matches nothing.
void CStratDef::OnCompanyFieldChanged(CWnd& control) {
    for (int i = 0; i < 4; ++i)
        if (&control == static_cast<CWnd*>(m_mois[size_t(i)]))
            AfficheDebutPeriode(i);
    ActiveControles();
}
