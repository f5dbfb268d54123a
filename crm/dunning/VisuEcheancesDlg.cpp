#include "crm/dunning/VisuEcheancesDlg.h"

#include "crm/dunning/GrilleRelance.h"
#include "dictionary/rec/Client.h"
#include "lists/browse/BrowseGridMethod.h"
#include "tables/parties/PartyKeys.h"

#include <string>

BEGIN_MESSAGE_MAP(CVisuEcheancesDlg, GDialog)
ON_COMMAND(CVisuEcheancesDlg::kProprietes, OnProprietes)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnMenuGrille)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr const char* kVisuEcheancesListe = "Visu Echeances Client";
// Document prefix and number, due date, amount, remaining amount, level reached.
const std::vector<uint32_t> kColonnesVisuEcheances = {50601, 50602, 50606, 50613, 50624, 50632};

} // namespace

CVisuEcheancesDlg::CVisuEcheancesDlg(const unsigned char* client, const SRelanceAvancee& criteres,
                                     CWnd* parent)
    : GDialog(kTemplate, parent), m_client(client) {
    const tx::rec::Client k(const_cast<unsigned char*>(client));
    const tx::parties::PartyPrefix prefix(0, k.sCliCode());
    m_echeances.SetKeyRange(1, prefix.bytes, prefix.length, nullptr, 0);
    m_echeances.SetClient(client);
    m_echeances.SetCriteres(&criteres);
}

CVisuEcheancesDlg::~CVisuEcheancesDlg() = default;

BOOL CVisuEcheancesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const tx::rec::Client k(const_cast<unsigned char*>(m_client));
    SetWindowText(
        Chaine().FormatChecked(GetWindowText().c_str(), std::string(k.sCliCode()).c_str()).c_str());
    tx::crm::PlaceGrille(m_grille, m_donnees, *this, kGrille);
    m_colonnes.SetKeyPath(kVisuEcheancesListe);
    m_methode = std::make_unique<CBrowseGridMethod>(this);
    m_methode->SetTable(&m_echeances);
    m_methode->ShowFiltres(false);
    m_methode->Init(&m_grille, &m_colonnes, kColonnesVisuEcheances, {});
    m_donnees.RefreshRows(-1, true);
    return TRUE;
}

void CVisuEcheancesDlg::OnProprietes() {
    if (m_methode != nullptr)
        m_methode->ShowProperties(&m_colonnes, nullptr, nullptr, this);
}

LRESULT CVisuEcheancesDlg::OnMenuGrille(WPARAM, LPARAM lParam) {
    tx::crm::MenuGrille(kMenuGrille, m_grille, lParam, *this);
    return 0;
}

void CVisuEcheancesDlg::OnDestroy() {
    if (m_grille.IsWindow())
        m_colonnes.SaveColumns(m_grille);
    m_methode.reset();
    GDialog::OnDestroy();
}
