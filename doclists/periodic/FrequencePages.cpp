/*
 * Lets the user edit the day rule of a periodic invoice in a dialog, then works out the next date
 * from it. A Gabarit tells the shared base class which controls a page has, while the weekly page
 * overrides the display, input and clean-up steps. OnInitDialog fills the combos before Montre
 * copies the line into the controls. After that OnCommand passes notifications to Prend, which
 * writes straight into the caller's bytes without waiting for OK. OnOK checks the day, then
 * Calculer computes the date and ApresCalcul resets fields.
 */
#include "doclists/periodic/FrequencePages.h"

#include "core/AppServices.h"
#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "doclists/periodic/PeriodicControls.h"
#include "resources/StringIds.h"
#include "tables/reference/CFactPeriode.h"

#include <cstdlib>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CFrequencePage, GDialog)

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using namespace tx::doclists::periodic;

namespace {
// 127 as TypeJour marks the fixed-day rule; it lies outside the ranks 1 to 5 of the rank combo, so
// Montre finds no entry to select for it. 255 as typeMoisNul tells ApresCalcul to leave the month
// alone.
constexpr uint8_t kFrequenceJourFixe = 127, kFrequenceMoisGarde = 255;
constexpr int kFrequenceJourMax = 31;
constexpr UINT kFrequenceDuMois = 25642, kFrequenceJourLabel = 25643;
} // namespace

CFrequencePage::CFrequencePage(const Gabarit& gabarit, unsigned char* line, bool nouvelle,
                               CWnd* parent)
    : GDialog(gabarit.templateId, parent), m_line(line), m_gabarit(gabarit), m_nouvelle(nouvelle) {}

// ApresCalcul comes second so that the fields it resets still hold the user's choice while the
// date is computed.
void CFrequencePage::Calculer() {
    tx::doclists::CalculeProchaineDate(m_line, m_nouvelle);
    ApresCalcul();
}

void CFrequencePage::ApresCalcul() {
    if (m_gabarit.typeMoisNul != kFrequenceMoisGarde)
        Line().SetTypeMois(m_gabarit.typeMoisNul);
}

BOOL CFrequencePage::OnInitDialog() {
    GDialog::OnInitDialog();
    UngroupRadios(*this);
    auto r = Line();
    // On pages with month radios, a line without a day type starts on the first rank. This writes
    // to the line itself and leaves m_modified false.
    if (m_gabarit.moisRadios > 0 && r.TypeJour() == 0)
        r.SetTypeJour(1);
    if (m_gabarit.moisCombo == 6 && r.TypeMois() > 6)
        r.SetTypeMois(0);
    RemplitCombos();
    Montre();
    return TRUE;
}

// Needs the dialog's windows to exist, and must run before Montre selects anything. Each entry
// carries its stored value as item data: ranks 1 to 5, weekdays 1 to 7 with 0 for the plain "day"
// entry, months from 0.
void CFrequencePage::RemplitCombos() {
    if (m_gabarit.comboRang == 0)
        return;
    m_rang.SubclassDlgItem(m_gabarit.comboRang, this);
    m_jour.SubclassDlgItem(kJourSemaine, this);
    const uint32_t rangs[] = {ids::kFreqPremier, ids::kFreqDeuxieme, ids::kFreqTroisieme,
                              ids::kFreqQuatrieme, ids::kFreqDernier};
    for (int i = 0; i < 5; ++i)
        m_rang.SetItemData(m_rang.AddString(ResourceText(rangs[i]).c_str()), DWORD_PTR(i + 1));
    m_jour.SetItemData(m_jour.AddString(ResourceText(ids::kFreqJour).c_str()), 0);
    const auto& days = ELanguageInfos().DayNames(false);
    for (int d = 0; d < 7; ++d)
        m_jour.SetItemData(m_jour.AddString(days[d].c_str()), DWORD_PTR(d + 1));
    if (m_gabarit.moisCombo == 0)
        return;
    m_mois.SubclassDlgItem(kMoisCombo, this);
    const uint32_t mois[] = {
        ids::kFPPremierMois,     ids::kFreqDeuxiemeMois,  ids::kFreqTroisiemeMois,
        ids::kFreqQuatriemeMois, ids::kFreqCinquiemeMois, ids::kFreqSixiemeMois,
        ids::kFreqSeptiemeMois,  ids::kFreqHuitiemeMois,  ids::kFreqNeuviemeMois,
        ids::kFreqDixiemeMois,   ids::kFreqOnziemeMois,   ids::kFreqDouziemeMois};
    for (int i = 0; i < m_gabarit.moisCombo; ++i)
        m_mois.SetItemData(m_mois.AddString(ResourceText(mois[i]).c_str()), DWORD_PTR(i));
}

namespace {
// Searches by item data, so the position of an entry in the list does not matter. A value with no
// entry leaves the combo without a selection.
void SelectFrequenceData(CComboBox& combo, int data) {
    combo.SetCurSel(-1);
    for (int i = 0; i < combo.GetCount(); ++i)
        if (int(combo.GetItemData(i)) == data)
            combo.SetCurSel(i);
}
} // namespace

void CFrequencePage::Montre() {
    // SetDlgItemText below raises EN_CHANGE at once; without this flag OnCommand would take it for
    // typing and mark the page modified.
    m_filling = true;
    const auto r = Line();
    const bool jourFixe = r.JourLe() != 0;
    Check(*this, m_gabarit.radioRang, !jourFixe);
    Check(*this, m_gabarit.radioJour, jourFixe);
    SelectFrequenceData(m_rang, r.TypeJour());
    SelectFrequenceData(m_jour, r.NomJour());
    if (m_gabarit.moisCombo > 0)
        SelectFrequenceData(m_mois, r.TypeMois());
    const UINT radios[] = {kPremierMois, kDeuxiemeMois, kTroisiemeMois};
    // A month beyond the page's radios shows as the first one: 2 on a two-radio page checks radio
    // 0. The stored month stays as it is until a radio is clicked.
    const int mois = r.TypeMois() < m_gabarit.moisRadios ? r.TypeMois() : 0;
    for (int i = 0; i < m_gabarit.moisRadios; ++i)
        Check(*this, radios[i], i == mois);
    SetDlgItemText(int(kJourDuMois), std::to_string(int(r.JourLe())).c_str());
    EnableRegle();
    m_filling = false;
}

void CFrequencePage::EnableRegle() {
    const bool rang = IsChecked(*this, m_gabarit.radioRang);
    for (const UINT id : {m_gabarit.comboRang, UINT(kJourSemaine), kFrequenceDuMois})
        Enable(*this, id, rang);
    for (const UINT id : {UINT(kJourDuMois), kFrequenceJourLabel})
        Enable(*this, id, !rang);
}

BOOL CFrequencePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (!m_filling && Prend(id, code)) {
        m_modified = true;
        return TRUE;
    }
    return GDialog::OnCommand(wParam, lParam);
}

bool CFrequencePage::Prend(UINT id, UINT code) {
    auto r = Line();
    // No selection reads as 0.
    const auto data = [](CComboBox& combo) {
        const int sel = combo.GetCurSel();
        return sel >= 0 ? uint8_t(combo.GetItemData(sel)) : uint8_t(0);
    };
    if (code == BN_CLICKED && (id == m_gabarit.radioRang || id == m_gabarit.radioJour)) {
        const bool rang = id == m_gabarit.radioRang;
        if (rang) {
            r.SetTypeJour(0);
            // A day of 0 is what makes Montre show the rank rule, so it has to be cleared before
            // the call below.
            r.SetJourLe(0);
        } else
            r.SetTypeJour(kFrequenceJourFixe);
        Montre();
        // Montre judges the rule by JourLe, which is still 0 when the user has just chosen a fixed
        // day and typed nothing. It would then check the rank radio again, so the clicked choice
        // is restored here and the controls enabled to match.
        Check(*this, m_gabarit.radioRang, rang);
        Check(*this, m_gabarit.radioJour, !rang);
        EnableRegle();
        return true;
    }
    const UINT radios[] = {kPremierMois, kDeuxiemeMois, kTroisiemeMois};
    for (int i = 0; i < m_gabarit.moisRadios; ++i)
        if (code == BN_CLICKED && id == radios[i]) {
            r.SetTypeMois(uint8_t(i));
            for (int j = 0; j < m_gabarit.moisRadios; ++j)
                Check(*this, radios[j], j == i);
            return true;
        }
    if (code == CBN_SELCHANGE && id == m_gabarit.comboRang && m_gabarit.comboRang != 0)
        r.SetTypeJour(data(m_rang));
    else if (code == CBN_SELCHANGE && id == kJourSemaine && m_gabarit.comboRang != 0)
        r.SetNomJour(data(m_jour));
    else if (code == CBN_SELCHANGE && id == kMoisCombo && m_gabarit.moisCombo > 0)
        r.SetTypeMois(data(m_mois));
    else if (code == EN_CHANGE && id == kJourDuMois) {
        const int day = std::atoi(GetDlgItemText(int(kJourDuMois)).c_str());
        // Values that do not fit a byte become 0 rather than wrapping: 257 would otherwise be
        // stored as 1 and pass for a real day. 45 fits and is stored, then refused by JourValide.
        r.SetJourLe(uint8_t(day < 0 || day > 255 ? 0 : day));
    } else
        return false;
    return true;
}

// An untouched page passes whatever the line holds, and the day counts only under the fixed-day
// rule. There, 0 and 32 are refused, 1 and 31 accepted.
bool CFrequencePage::JourValide() const {
    const auto r = Line();
    return !m_modified || r.TypeJour() != kFrequenceJourFixe ||
           (r.JourLe() != 0 && r.JourLe() <= kFrequenceJourMax);
}

void CFrequencePage::OnOK() {
    if (!JourValide()) {
        TaskMessageBox(this, ResourceText(ids::kFPVerifiezJour), kTaskOk, nullptr, TaskIcon::Error,
                       0);
        return;
    }
    Calculer();
    EndDialog(IDOK);
}

// ---- the pages ----

namespace {
constexpr UINT kFrequenceLe = 25599, kFrequenceLeJour = 25607, kFrequenceRang = 25655;

// The four pages built on this share the same rule controls and keep the month through the
// computation; they differ in template and in how the month is picked, by radios or by combo.
CFrequencePage::Gabarit GabaritCycle(UINT templateId, int moisRadios, int moisCombo) {
    return {templateId, kFrequenceLe, kFrequenceLeJour,   kFrequenceRang,
            moisRadios, moisCombo,    kFrequenceMoisGarde};
}
} // namespace

// The zeros switch off the base class's optional parts: RemplitCombos returns before attaching any
// combo, and OnInitDialog leaves the day and month types alone. The overrides below do the rest.
CFrequenceHebdo::CFrequenceHebdo(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage({kTemplate, 0, 0, 0, 0, 0, kFrequenceMoisGarde}, line, nouvelle, parent) {}

void CFrequenceHebdo::ApresCalcul() {
    auto r = Line();
    r.SetTypeMois(0);
    r.SetTypeJour(0);
    r.SetNomJour(0);
}

void CFrequenceHebdo::Montre() {
    for (int d = 0; d < 7; ++d)
        Check(*this, kDimanche + UINT(d), Line().Hebdo(d) != 0);
}

// Box ids are consecutive, so the id gives the day index: 25301 is 0 and 25307 is 6.
bool CFrequenceHebdo::Prend(UINT id, UINT code) {
    if (code != BN_CLICKED || id < kDimanche || id >= kDimanche + 7)
        return false;
    Line().SetHebdo(int(id - kDimanche), IsChecked(*this, id));
    return true;
}

// With typeMoisNul at 0, the base ApresCalcul resets the month after each computation, as this
// page offers no month to choose.
CFrequenceMensuelle::CFrequenceMensuelle(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage({kTemplate, 25636, 25640, 25637, 0, 0, 0}, line, nouvelle, parent) {}

CFrequenceBimestrielle::CFrequenceBimestrielle(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage(GabaritCycle(kTemplate, 2, 0), line, nouvelle, parent) {}

CFrequenceTrimestrielle::CFrequenceTrimestrielle(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage(GabaritCycle(kTemplate, 3, 0), line, nouvelle, parent) {}

CFrequenceSemestrielle::CFrequenceSemestrielle(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage(GabaritCycle(kTemplate, 0, 6), line, nouvelle, parent) {}

CFrequenceAnnuelle::CFrequenceAnnuelle(unsigned char* line, bool nouvelle, CWnd* parent)
    : CFrequencePage(GabaritCycle(kTemplate, 0, 12), line, nouvelle, parent) {}

namespace tx::doclists {

// Works on a copy inside a table object, since CalcDateSuivante belongs to the table class. `line`
// must hold at least kStoredLength bytes; all of them are written back, including the cleared last
// date when effaceDerniere is set.
void CalculeProchaineDate(unsigned char* line, bool effaceDerniere) {
    CFactPeriode work;
    std::memcpy(work.GetBuffer(), line, tx::rec::FactPeriode::kStoredLength);
    if (effaceDerniere)
        work.Rec().SetDateFactPeriodique(EDate());
    work.CalcDateSuivante(false);
    std::memcpy(line, work.GetBuffer(), tx::rec::FactPeriode::kStoredLength);
}

// The caller owns the page and still has to open it. The page keeps the `line` pointer without
// copying the bytes, so the buffer must outlive it.
std::unique_ptr<CFrequencePage> NewFrequencePage(uint8_t frequence, unsigned char* line,
                                                 bool nouvelle, CWnd* parent) {
    switch (frequence) {
    case 0:
        return std::make_unique<CFrequenceHebdo>(line, nouvelle, parent);
    case 1:
        return std::make_unique<CFrequenceMensuelle>(line, nouvelle, parent);
    case 3:
        return std::make_unique<CFrequenceSemestrielle>(line, nouvelle, parent);
    case 4:
        return std::make_unique<CFrequenceAnnuelle>(line, nouvelle, parent);
    case 5:
        return std::make_unique<CFrequenceBimestrielle>(line, nouvelle, parent);
    default:
        return std::make_unique<CFrequenceTrimestrielle>(line, nouvelle, parent);
    }
}

} // namespace tx::doclists
