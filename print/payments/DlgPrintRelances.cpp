/*
 * Prepares a dunning-letter job from a dialog of three pages. One constructor starts from the kept
 * options, the other from criteria handed in by the caller; both fill the job before its pages are
 * added. On confirmation, ValidateOptions checks the level and the thresholds, lets the base class
 * do its part, then copies the customer bounds and the currency choice from the pages into the
 * job. The customer page puts criteria texts back when the user left them unchanged.
 */
#include "print/payments/DlgPrintRelances.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "print/payments/RelancesJob.h"
#include "resources/StringIds.h"

#include <array>
#include <initializer_list>

namespace tx::print {

namespace ids = tx::res::ids;

CDlgPrintRelances::CDlgPrintRelances(CPrintRelances* job, bool yesterday)
    : CPrintDlg(tx::rec::Client::kTable, job), m_relances(job) {
    job->InitOptions(nullptr);
    if (yesterday) {
        // The day is changed on a local date, so it has to be set back into the options to count.
        EDate date = job->Options().DateReference();
        date.PreviousDay();
        job->Options().SetDateReference(date);
    }
    job->LoadOptions();
    AddPage(&m_general);
    AddPage(&m_customers);
    AddPage(&m_currencies);
    SetReportTitle(tx::core::ResourceText(ids::kImpressionLettresRelance));
}

// The criteria are copied into m_criteres because the customer page keeps only a pointer to them;
// the caller's object may go away before the dialog does.
CDlgPrintRelances::CDlgPrintRelances(CPrintRelances* job, const SRelanceAvancee& criteres)
    : CPrintDlg(tx::rec::Client::kTable, job), m_relances(job), m_criteres(criteres) {
    job->InitOptions(nullptr);
    job->TakeCriteres(criteres);
    // The pages show the window's choices; the settings kept for the menu's letters neither
    // replace them nor take them.
    m_customers.SetCriteres(&*m_criteres);
    m_currencies.ShowChoice({criteres.deviseLocale, criteres.indexDeviseDe, criteres.indexDeviseA});
    for (CPrintDefaultPage* page :
         std::initializer_list<CPrintDefaultPage*>{&m_general, &m_customers, &m_currencies}) {
        page->DisableSave(true);
        AddPage(page);
    }
    SetReportTitle(tx::core::ResourceText(ids::kImpressionLettresRelance));
}

namespace {

// The customer page's bounds: their controls, their fields in the range and the advanced
// window's text of each.
constexpr UINT kBornesClient[] = {25067, 25068, 25070, 25073};
// Index i means the same bound here, in kBornesClient and in TextesCriteres: code from, code to,
// name from, name to. A change of order in one must be made in the others.
constexpr Chaine tx::print::RecordRange::*kChampsBornes[] = {
    &tx::print::RecordRange::codeFrom, &tx::print::RecordRange::codeTo,
    &tx::print::RecordRange::labelFrom, &tx::print::RecordRange::labelTo};
std::array<const char*, 4> TextesCriteres(const SRelanceAvancee& c) {
    return {c.codeDe, c.codeA, c.nomDe, c.nomA};
}

} // namespace

BOOL COptionClientRelance::OnInitDialog() {
    COptionClient::OnInitDialog();
    if (m_criteres == nullptr)
        return TRUE;
    const std::array<const char*, 4> textes = TextesCriteres(*m_criteres);
    for (size_t i = 0; i < textes.size(); ++i)
        SetDlgItemText(int(kBornesClient[i]), textes[i]);
    // The entry is found by its item data, not its position: with data 0, 2, 5 and a
    // classification of 5, the entry at index 2 is selected. Without a match the selection made by
    // the base class stays.
    if (auto* classification = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_CLASSIFICATION))))
        for (int i = 0; i < classification->GetCount(); ++i)
            if (int32_t(classification->GetItemData(i)) == m_criteres->classement)
                classification->SetCurSel(i);
    return TRUE;
}

tx::print::RecordRange COptionClientRelance::TakeRange() {
    if (m_criteres == nullptr)
        return COptionClient::TakeRange();
    // A bound still as the window typed it stands as typed (taking the range clears a text that
    // names no customer: it is read first).
    std::array<bool, 4> commeSaisie{};
    const std::array<const char*, 4> textes = TextesCriteres(*m_criteres);
    for (size_t i = 0; i < textes.size(); ++i)
        commeSaisie[i] = GetDlgItemText(int(kBornesClient[i])) == textes[i];
    tx::print::RecordRange range = COptionClient::TakeRange();
    // Each bound is judged alone: if the user changed only the upper code, that one keeps the base
    // class's result while the other three get their typed texts back.
    for (size_t i = 0; i < textes.size(); ++i)
        if (commeSaisie[i])
            range.*kChampsBornes[i] = Chaine(textes[i]);
    return range;
}

void CDlgPrintRelances::TakeCustomers() {
    // A page that was never shown has no controls to read, so the job keeps the customer bounds
    // its options already hold.
    if (!m_customers.IsActivated() || !m_customers.IsWindow())
        return;
    const RecordRange range = m_customers.TakeRange();
    auto options = m_relances->Options();
    options.SetCodeClientDeb(range.codeFrom.c_str());
    options.SetCodeClientFin(range.codeTo.c_str());
    options.SetNomDeb(range.labelFrom.c_str());
    options.SetNomFin(range.labelTo.c_str());
    options.SetCodePostalDeb(range.postcodes.from.c_str());
    options.SetCodePostalFin(range.postcodes.to.c_str());
    options.SetRepresentantDeb(range.representatives.from.c_str());
    options.SetRepresentantFin(range.representatives.to.c_str());
    options.SetFamilleDeb(range.families.from.c_str());
    options.SetFamilleFin(range.families.to.c_str());
    // No classification chosen is stored as 0.
    options.SetClassement(int16_t(range.choice.value_or(0)));
}

void CDlgPrintRelances::TakeCurrencies() {
    bool local = true;
    if (m_currencies.Exists()) {
        local = m_currencies.LocalCurrency();
        m_relances->Currencies = {m_currencies.FirstLabel(), m_currencies.LastLabel()};
    } else if (m_criteres) {
        local = m_criteres->deviseLocale;
    } else {
        // The last choice is looked up under the report title, so the title must be set before
        // this runs, as both constructors do. Without a stored value the dossier's currency is
        // taken.
        local = ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true);
    }
    // The job's flag and the option are set from one value so that they can't disagree.
    m_relances->InEuro = local ? 1 : 0;
    m_relances->Options().SetMonnaieLocale(m_relances->InEuro);
}

BOOL CDlgPrintRelances::OnInitDialog() {
    // Set ahead of the base class's initialisation, so that the id is already in place while that
    // runs.
    m_menuId = kMenu;
    return CPrintDlg::OnInitDialog();
}

bool CDlgPrintRelances::ValidateOptions() {
    auto options = m_relances->Options();
    const auto refuse = [this](uint32_t message) {
        TaskMessageBox(this, tx::core::ResourceText(message), kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    };
    if (options.NumRelance() < 1 || options.NumRelance() > 3)
        return refuse(ids::kNiveauRelance);
    // Equal thresholds are refused too: 10, 20, 20 fails on the second test, while 10, 20, 30
    // passes and makes the minimal days 10.
    if (options.Mode() == kRelanceJoursDepasse) {
        if (options.NbJoursRel1() >= options.NbJoursRel2() ||
            options.NbJoursRel2() >= options.NbJoursRel3())
            return refuse(ids::kJoursNiveauxRelance);
        options.SetNbJours(options.NbJoursRel1());
    } else {
        // In the other modes the minimal days lead: 15 days make the level-1 threshold 15, and
        // levels 2 and 3 are neither compared nor changed.
        options.SetNbJoursRel1(options.NbJours());
    }
    m_relances->SaveOptions();
    CPrintDlg::ValidateOptions();
    TakeCustomers();
    TakeCurrencies();
    m_relances->KeyRange.key = GetSortKeyNumber();
    m_relances->Clients.SetCondition(m_relances->Filter);
    // Saved again because the customer bounds and the currency flag entered the options after the
    // first save.
    m_relances->SaveOptions();
    return true;
}

} // namespace tx::print
