// The reorganisation's choice of file groups.
#include "maintenance/ReorgDlg.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtDepot.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/CalendarEvents.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Filtres.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dictionary/rec/HistUser.h"
#include "dictionary/rec/Images.h"
#include "dictionary/rec/JlEnvoi.h"
#include "dictionary/rec/LDEB.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/MAJArt.h"
#include "dictionary/rec/Memos.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/PaiementID.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceID.h"
#include "dictionary/rec/PieceTxt.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <algorithm>

// Ties the lines of the list, the numbers they carry and the tables handed back on OK to one
// static table of groups. OnInitDialog adds a line for each group and stores the group's number in
// it. OnCheckChange goes over the ticks after a change and sets the state of OK. OnOK turns the
// number of each ticked line back into tables through TablesOfGroup and gathers them in m_tables,
// which the caller reads once the dialog has closed. The dialog rebuilds nothing itself.
IMPLEMENT_DYNAMIC(CReorgDlg, GDialog)

BEGIN_MESSAGE_MAP(CReorgDlg, GDialog)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CReorgDlg::kFichiers, OnCheckChange)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

// One entry of the list: its text, the table that names the group, the group's tables.
struct ReorgGroup {
    // Resource number of the line's text, turned into a string only when the dialog fills its
    // list.
    uint32_t text;
    // Number stored as the line's item data and looked up by TablesOfGroup. It must differ from
    // one group to the next, because the search stops at the first match. Each group uses the
    // number of the first table in its own list.
    uint32_t group;
    // Tables in the order OnOK appends them. No table stands in two groups, so ticking several
    // lines, or all of them, does not list a table twice; a table added here should keep to that.
    std::vector<uint32_t> tables;
};

const std::vector<ReorgGroup>& ReorgGroups() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and TablesOfGroup can be used with no dialog open.
    static const std::vector<ReorgGroup> groups = {
        {ids::kReorgPieces,
         tx::rec::Piece::kTable,
         {tx::rec::Piece::kTable, tx::rec::FPeriode::kTable, tx::rec::Ligne::kTable,
          tx::rec::LigneComp::kTable, tx::rec::LigDesc::kTable, tx::rec::GEcheance::kTable,
          tx::rec::PieceTxt::kTable}},
        {ids::kAccountsCustomers,
         tx::rec::Client::kTable,
         {tx::rec::Client::kTable, tx::rec::StatCli::kTable, tx::rec::Memos::kTable,
          tx::rec::Contacts::kTable}},
        {ids::kAccountsSuppliers,
         tx::rec::Fourn::kTable,
         {tx::rec::Fourn::kTable, tx::rec::StatFrn::kTable}},
        {ids::kReorgArticles,
         tx::rec::Article::kTable,
         {tx::rec::Article::kTable, tx::rec::ArtDepot::kTable, tx::rec::ArtFourn::kTable,
          tx::rec::Composant::kTable, tx::rec::StatArt::kTable, tx::rec::Images::kTable,
          tx::rec::DescArt::kTable, tx::rec::MAJArt::kTable, tx::rec::Promo::kTable,
          tx::rec::PromItem::kTable, tx::rec::Gamme1::kTable, tx::rec::Gamme2::kTable,
          tx::rec::Gamme3::kTable, tx::rec::ArtMaster::kTable, tx::rec::ArbreRepartition::kTable,
          tx::rec::CombiGammes::kTable}},
        {ids::kLibellePaiements,
         tx::rec::Paiement::kTable,
         {tx::rec::Paiement::kTable, tx::rec::EchLink::kTable}},
        {ids::kReorgCodesPostaux,
         tx::rec::Villes::kTable,
         {tx::rec::Villes::kTable, tx::rec::Pays::kTable, tx::rec::Depart::kTable}},
        {ids::kReorgAutresFichiers,
         tx::rec::PieceID::kTable,
         {tx::rec::PieceID::kTable,        tx::rec::JlEnvoi::kTable,
          tx::rec::ModeRegl::kTable,       tx::rec::ModeTransport::kTable,
          tx::rec::NatTrans::kTable,       tx::rec::NAF::kTable,
          tx::rec::FamCli::kTable,         tx::rec::Famille::kTable,
          tx::rec::FamilleFourn::kTable,   tx::rec::Banque::kTable,
          tx::rec::CondLiv::kTable,        tx::rec::CNC8::kTable,
          tx::rec::Depot::kTable,          tx::rec::Formule::kTable,
          tx::rec::FraisPort::kTable,      tx::rec::Representant::kTable,
          tx::rec::DeptCom::kTable,        tx::rec::Remise::kTable,
          tx::rec::RemiseGrille::kTable,   tx::rec::Societe::kTable,
          tx::rec::Unite::kTable,          tx::rec::Connexions::kTable,
          tx::rec::HistUser::kTable,       tx::rec::Filtres::kTable,
          tx::rec::Localisation::kTable,   tx::rec::StatFamArt::kTable,
          tx::rec::StatFamCli::kTable,     tx::rec::StatFamFrn::kTable,
          tx::rec::TableauBord::kTable,    tx::rec::Textes::kTable,
          tx::rec::CalendarEvents::kTable, tx::rec::PaiementID::kTable}},
        {ids::kReorgDeb, tx::rec::EDEB::kTable, {tx::rec::EDEB::kTable, tx::rec::LDEB::kTable}},
    };
    return groups;
}

} // namespace

CReorgDlg::CReorgDlg(CWnd* parent) : GDialog(IDD, parent) {}

void CReorgDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFichiers, m_fichiers);
}

BOOL CReorgDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_fichiers.EnableChecks();
    for (const ReorgGroup& group : ReorgGroups()) {
        // AddString returns the index the line was given, and the item data goes to that index.
        // The number therefore stays with its text wherever the list box places the line, and the
        // ticks can be read back without counting on the order of the groups.
        const int line = m_fichiers.AddString(tx::core::ResourceText(group.text).c_str());
        m_fichiers.SetItemData(line, DWORD_PTR(group.group));
    }
    return TRUE;
}

// Searches the static table only and touches no control, which is why it can be static. The caller
// gets its own copy of the list and may change it without altering the group.
std::vector<uint32_t> CReorgDlg::TablesOfGroup(uint32_t group) {
    const auto& groups = ReorgGroups();
    const auto found = std::find_if(groups.begin(), groups.end(),
                                    [group](const ReorgGroup& g) { return g.group == group; });
    return found == groups.end() ? std::vector<uint32_t>() : found->tables;
}

// Goes over all the lines again rather than keeping a count, so unticking the last ticked line
// disables OK just as ticking a first one enables it. The loop ends at the first tick found, since
// one is enough.
void CReorgDlg::OnCheckChange() {
    bool ticked = false;
    for (int line = 0; line < m_fichiers.GetCount() && !ticked; ++line)
        ticked = m_fichiers.GetCheck(line) != 0;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(ticked);
}

void CReorgDlg::OnOK() {
    // Starts from an empty list, so a second OK on the same object does not add to the tables of
    // the first.
    m_tables.clear();
    for (int line = 0; line < m_fichiers.GetCount(); ++line)
        if (m_fichiers.GetCheck(line) != 0) {
            const std::vector<uint32_t> tables =
                TablesOfGroup(uint32_t(m_fichiers.GetItemData(line)));
            // Appends whole groups from the top line down. With only the customers and suppliers
            // lines ticked, m_tables receives Client, StatCli, Memos and Contacts, then Fourn and
            // StatFrn: six numbers.
            m_tables.insert(m_tables.end(), tables.begin(), tables.end());
        }
    // Closes the dialog last, once the ticks have been read from the list and m_tables is
    // complete.
    GDialog::OnOK();
}
