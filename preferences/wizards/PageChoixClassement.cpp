/*
 * Runs a wizard page on which one radio stands for the whole table and each other radio for a
 * range page. The page number kept in m_page, 0 for the whole table, drives the radios, the
 * buttons offered and the page that Next opens. The two public flags are read when the page is
 * initialised and when its buttons are set, so the owner sets them before showing the sheet.
 */
#include "preferences/wizards/PageChoixClassement.h"

#include "windows/InPlaceControl.h"

#include <algorithm>

namespace {

enum : unsigned { IDC_CLASSEMENT_TOUS = 27048, IDC_CLASSEMENT_DATE = 27300 };

} // namespace

CPageChoixClassement::CPageChoixClassement(UINT templateId, std::vector<Selection> selections)
    : CPageAssistant(templateId), m_selections(std::move(selections)) {}

BOOL CPageChoixClassement::OnInitDialog() {
    CPageAssistant::OnInitDialog();
    Coche(IDC_CLASSEMENT_TOUS, m_page == 0);
    if (m_selectionVerrouillee)
        for (const Selection& s : m_selections)
            Active(s.radio, false);
    return TRUE;
}

void CPageChoixClassement::BoutonsChoix() {
    const DWORD retour = m_introduction ? DWORD(PSWIZB_BACK) : 0;
    Boutons((m_page == 0 ? PSWIZB_FINISH : PSWIZB_NEXT) | retour);
}

BOOL CPageChoixClassement::OnSetActive() {
    BoutonsChoix();
    return TRUE;
}

BOOL CPageChoixClassement::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) != BN_CLICKED)
        return CPageAssistant::OnCommand(wParam, lParam);
    UINT page = 0;
    if (id != IDC_CLASSEMENT_TOUS) {
        const auto it = std::find_if(m_selections.begin(), m_selections.end(),
                                     [id](const Selection& s) { return s.radio == id; });
        // A click on another control goes to the base class and leaves the choice as it was.
        if (it == m_selections.end())
            return CPageAssistant::OnCommand(wParam, lParam);
        page = it->page;
    }
    m_page = page;
    Coche(IDC_CLASSEMENT_TOUS, page == 0);
    // Radios are matched by page, so two selections leading to the same page would both show as
    // ticked.
    for (const Selection& s : m_selections)
        Coche(s.radio, s.page == page);
    BoutonsChoix();
    return TRUE;
}

// A nonzero result names the page to open. Zero would mean the next page in order, but Finish then
// stands in place of Next.
LRESULT CPageChoixClassement::OnWizardNext() {
    return LRESULT(m_page);
}

CPageChoixSommeil::CPageChoixSommeil(UINT templateId, std::vector<Selection> selections,
                                     bool titreDePage)
    : CPageChoixClassement(templateId, std::move(selections)), m_titreDePage(titreDePage) {}

BOOL CPageChoixSommeil::OnInitDialog() {
    CPageChoixClassement::OnInitDialog();
    m_depuis.Today();
    m_depuis.SetNbMonths(-2);
    tx::windows::CreateInPlaceOf(m_date, *this, IDC_CLASSEMENT_DATE);
    // The field is bound to the address of m_depuis, which is declared before m_date and so
    // outlives it.
    m_date.BindDate(&m_depuis);
    if (m_titreDePage && GetSheet() != nullptr)
        GetSheet()->SetTitle(GetCaption().c_str());
    return TRUE;
}
