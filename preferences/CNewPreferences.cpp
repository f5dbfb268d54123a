#include "preferences/CNewPreferences.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/AppContext.h"
#include "dossier/EEventLog.h"
#include "platform/dictionary/DDico.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CNewPreferences, CTreePropSheet)

namespace {

namespace ids = tx::res::ids;

// Till receipts (24) have no counter to set here: checking them as an empty prefix and 0 would
// refuse every OK of a dossier holding one.
constexpr int kPrefCheckedKinds[] = {19, 20, 21, 22, 23, 25, 26, 27, 9, 10, 11, 12, 13};

} // namespace

CNewPreferences::CNewPreferences(CSociete& company, DDicoHandler* dico, AloneOnDossier alone,
                                 CWnd* parent, UINT selectPage)
    : CTreePropSheet(ids::kPrefTitre, parent, selectPage), m_company(company), m_dico(dico),
      m_alone(std::move(alone)),
      m_snapshot(company.GetBuffer(), company.GetBuffer() + tx::rec::Societe::kBufferLength),
      m_decimaux(company.GetBuffer(), dico), m_pieces(company.GetBuffer()),
      m_devis(company.GetBuffer()), m_numeros(company.GetBuffer()) {
    AddPage(&m_decimaux);
    AddPage(&m_pieces);
    AddPage(&m_devis);
    AddPage(&m_numeros);
}

CNewPreferences::~CNewPreferences() {
    // The pages' windows go before the pages, which are members.
    DestroyWindow();
}

BOOL CNewPreferences::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
        if (OnOK())
            EndSheet(IDOK);
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return CTreePropSheet::OnCommand(wParam, lParam);
    }
}

void CNewPreferences::OnCancel() {
    std::memcpy(m_company.GetBuffer(), m_snapshot.data(), m_snapshot.size());
    EndSheet(IDCANCEL);
}

bool CNewPreferences::CheckCounters() {
    for (int kind : kPrefCheckedKinds)
        if (!m_numeros.CheckCounter(kind)) {
            if (EEditNoPiece* edit = m_numeros.CheckedEdit())
                edit->SetSel(0, -1);
            return false;
        }
    return true;
}

void CNewPreferences::LogCounterChanges() {
    const Chaine lines = m_numeros.CounterChanges();
    if (!lines.IsEmpty())
        AddEventLog("NUP", lines, Chaine(), false);
}

bool CNewPreferences::SaveDecimals() {
    if (!m_decimaux.IsModified() || m_dico == nullptr)
        return true;
    m_decimaux.Editor().Save();
    return m_dico->Save();
}

bool CNewPreferences::OnOK() {
    if (m_numeros.IsShown())
        m_numeros.TakeTypedCounters();
    if (m_alone && !m_alone()) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kPrefPersonneSurDossier), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    // Decimals the dictionary could not keep leave the sheet open, nothing else written.
    if (!SaveDecimals())
        return false;
    if (m_numeros.IsShown()) {
        // Every counter is checked before the changes are logged: a refusal logs nothing.
        if (!CheckCounters() || !m_numeros.CheckPaymentCounters())
            return false;
        LogCounterChanges();
    }
    if (m_dico != nullptr)
        AppContext::Get().LoadPrecisions(m_dico->GetDico());
    if (m_pieces.IsShown())
        m_pieces.SaveOptions();
    if (m_company.Update(-1) < 0)
        return false;
    m_company.ReadSociete(this);
    return true;
}
