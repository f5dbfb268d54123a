/*
 * Bounds a print by two currency labels and chooses between the dossier's currency and the
 * amounts' own. OnInitDialog fills both lists, then takes the flag from another window's choice if
 * one was given, else from the settings, else from the default. Each change of the flag goes to
 * the first page's sort list, which offers currency orders accordingly. The apply message copies
 * the selected labels and saves the flag; TakeCurrencyChoice then reads the page or, when it was
 * never shown, the saved flag, and CurrencyLabels tests single currencies against the labels.
 */
#include "print/options/OptionPrintDevises.h"

#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDevises.h"
#include "windows/controls/ChoixSociete.h"

#include <string>

IMPLEMENT_DYNAMIC(COptionPrintDevises, CPrintDefaultPage)

BEGIN_MESSAGE_MAP(COptionPrintDevises, CPrintDefaultPage)
ON_BN_CLICKED(IDC_DEVISE_LOCALE, OnDeviseLocale)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyDevises)
END_MESSAGE_MAP()

namespace {

constexpr const char* kDeviseLocaleValue = "DeviseLocale";

// The label of the dossier's own currency, as the currency list holds it.
Chaine DossierCurrencyLabel() {
    const AppTables& tables = AppTables::Get();
    const Chaine code = tables.DeviseDossier();
    for (const InfoDevise& info : tables.ListeDevises)
        if (info.code == code)
            return info.libelle;
    // A dossier currency missing from the list is shown by its code, so the caption is still
    // completed.
    return code;
}

Chaine SelectedText(const CComboBox& combo) {
    const int selected = combo.GetCurSel();
    // No selection gives an empty label, which CurrencyLabels::Holds treats as no bound.
    return selected < 0 ? Chaine() : Chaine(combo.GetLBText(selected).c_str());
}

} // namespace

COptionPrintDevises::COptionPrintDevises(bool localDefault)
    : CPrintDefaultPage(kTemplate), m_localDefault(localDefault) {}

void COptionPrintDevises::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEVISE_LOCALE, m_deviseLocaleCheck);
    DDX_Control(pDX, IDC_FIRST_DEVISE, m_firstCombo);
    DDX_Control(pDX, IDC_LAST_DEVISE, m_lastCombo);
}

BOOL COptionPrintDevises::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    if (GetPrintDlg() != nullptr)
        m_keyName = Chaine(GetPrintDlg()->GetWindowText().c_str());
    // Every currency with a rate, those marked too; from the first to the last.
    ChoiceList currencies;
    CDevises::FillComboDevises(currencies, nullptr, false, true);
    tx::windows::Remplit(m_firstCombo, currencies);
    tx::windows::Remplit(m_lastCombo, currencies);
    if (m_firstCombo.GetCount() > 0)
        m_firstCombo.SetCurSel(0);
    if (m_lastCombo.GetCount() != 1)
        m_lastCombo.SetCurSel(m_lastCombo.GetCount() - 1);
    // "Imprimer en %s": in the dossier's currency.
    std::string caption = m_deviseLocaleCheck.GetWindowText();
    // The 2 is the length of "%s"; a caption without the marker stays as it is.
    if (const size_t at = caption.find("%s"); at != std::string::npos)
        caption.replace(at, 2, DossierCurrencyLabel().c_str());
    m_deviseLocaleCheck.SetWindowText(caption);
    m_deviseLocale = m_localDefault;
    // ShowChoice has to be called before this point, as its choice is read only here. Positions
    // outside the list keep the default selection: with five currencies, a `last` of 7 leaves the
    // combo on index 4.
    if (m_shown) {
        m_deviseLocale = m_shown->local;
        if (m_shown->first >= 0 && m_shown->first < m_firstCombo.GetCount())
            m_firstCombo.SetCurSel(m_shown->first);
        if (m_shown->last >= 0 && m_shown->last < m_lastCombo.GetCount())
            m_lastCombo.SetCurSel(m_shown->last);
    } else if (!m_keyName.IsEmpty()) {
        m_deviseLocale =
            ERegValue(ERegKey(kRegAppUser, m_keyName), kDeviseLocaleValue).GetBool(m_localDefault);
    }
    m_deviseLocaleCheck.SetCheck(m_deviseLocale ? 1 : 0);
    SetDeviseLocale(m_deviseLocale);
    return TRUE;
}

void COptionPrintDevises::OnDeviseLocale() {
    // The flag is flipped rather than read from the box, so the two must start equal; OnInitDialog
    // ensures it by setting the box from the flag.
    m_deviseLocale = !m_deviseLocale;
    SetDeviseLocale(m_deviseLocale);
}

void COptionPrintDevises::SetDeviseLocale(bool local) {
    CPrintDlg* dialog = GetPrintDlg();
    // Outside a print dialog, or when the first page has no sort list, there is nothing to inform
    // and the flag alone changes.
    if (dialog == nullptr)
        return;
    auto* first = dynamic_cast<CPrintDefaultPage*>(dialog->GetPage(0));
    if (first != nullptr && first->GetSortVariableCombo() != nullptr)
        first->GetSortVariableCombo()->SetForeignCurrency(!local);
}

LRESULT COptionPrintDevises::OnApplyDevises(WPARAM wParam, LPARAM lParam) {
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    m_firstLabel = SelectedText(m_firstCombo);
    m_lastLabel = SelectedText(m_lastCombo);
    m_firstCode.Empty();
    m_lastCode.Empty();
    // A choice supplied by another window belongs to that window and must not overwrite the
    // report's own setting.
    if (!m_keyName.IsEmpty() && !m_shown)
        ERegValue(ERegKey(kRegAppUser, m_keyName), kDeviseLocaleValue).Set(m_deviseLocale ? 1 : 0);
    return 0;
}

CurrencyChoice TakeCurrencyChoice(const COptionPrintDevises& page, const Chaine& keyName) {
    if (page.Exists())
        return {page.LocalCurrency(), page.FirstLabel(), page.LastLabel()};
    return {ERegValue(ERegKey(kRegAppUser, keyName), kDeviseLocaleValue).GetBool(true), {}, {}};
}

namespace tx::print {

bool CurrencyLabels::Holds(std::string_view code) const {
    if (from.IsEmpty() && to.IsEmpty())
        return true;
    // The code may come from a fixed-width field: it is cut at the first zero byte, and taken
    // whole when there is none.
    const Chaine wanted(std::string(code.substr(0, code.find('\0'))).c_str());
    for (const InfoDevise& info : AppTables::Get().ListeDevises) {
        if (info.code != wanted)
            continue;
        const std::string_view label(info.libelle.c_str());
        // Both ends are included and the labels compare byte by byte, so case counts. From
        // "Dollar" to "Franc", "Euro" is held and "Yen" is not; an empty side is open.
        return (from.IsEmpty() || label >= std::string_view(from.c_str())) &&
               (to.IsEmpty() || label <= std::string_view(to.c_str()));
    }
    return true;
}

} // namespace tx::print
