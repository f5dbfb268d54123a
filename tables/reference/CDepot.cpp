// The warehouses: records, main warehouse, the application's list and the combo boxes.
#include "tables/reference/CDepot.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"

#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {

std::vector<InfoDepot>& Liste() {
    return AppTables::Get().ListeDepots;
}

} // namespace

// Two documents are the same when number and prefix agree; date, warehouse and state are not
// compared.
bool sInventaire::Meme(const sInventaire& other) const {
    return numero == other.numero && std::strncmp(prefixe, other.prefixe, 4) == 0;
}

// Returns a reference to the one shared pointer, so callers can install an object by assigning to
// it. A CDepot copies the pointer when it is constructed, so a later installation does not reach
// tables that already exist.
IDepotDependances*& IDepotDependances::Installees() {
    static IDepotDependances* installees = nullptr;
    return installees;
}

CDepot::CDepot() : GDataTable(kTable) {}

int32_t CDepot::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

int32_t CDepot::FindCode(const char* code) {
    // The key is five bytes padded with zeros, and at most four characters are taken: "ABCDE" is
    // looked up as "ABCD".
    char key[kCodeLength] = {};
    std::strncpy(key, code, kCodeLength - 1);
    return GetEqual(0, key, kCodeLength);
}

int32_t CDepot::Insert() {
    const int32_t pos = GDataTable::Insert();
    if (pos >= 0) {
        ListeChangee();
        // Rebuilding the list walks this same table to its end, so the new record has to be made
        // current again for the caller.
        RePos(pos);
    }
    return pos;
}

int32_t CDepot::Update(int32_t pos) {
    const int32_t result = GDataTable::Update(pos);
    if (result >= 0) {
        ListeChangee();
        RePos(result);
    }
    return result;
}

bool CDepot::DeleteOne(int32_t pos) {
    if (RePos(pos) < 0)
        return false;
    // The code is copied before the deletion because the buffer no longer serves for it once other
    // records are read.
    const Chaine code = TexteChamp(Rec().Code());
    const int32_t at = GetCurrent();
    // The warehouse, its statistics and replenishment records and the new main warehouse
    // are written together or not at all.
    const bool ok = EnUneTransaction(*this, [&] {
        if (!GDataTable::DeleteOne(at) ||
            (m_dependances != nullptr && !m_dependances->SupprimeDonneesDepot(code)))
            return false;
        // GetFirst finds a record and GetNext finds none when exactly one warehouse is left.
        // Reaching the end moves the position, hence the RePos before its flag is read.
        RangeWholeKey(*this, 0);
        const int32_t seul = GetFirst();
        if (seul < 0 || GetNext() >= 0 || RePos(seul) < 0 || Rec().bPrincipal())
            return true;
        Rec().SetbPrincipal(1);
        // The base Update is called on purpose of order: the override would rebuild the
        // application's list in the middle of the transaction.
        return GDataTable::Update(seul) >= 0;
    });
    // The list is read again after the transaction whether it succeeded or not, so it matches what
    // the file holds.
    ListeChangee();
    return ok;
}

// Tests the current record and reports the first obstacle found, in the order main warehouse,
// customers, suppliers, item statistics. Without dependencies installed, just the main warehouse
// is refused.
bool CDepot::IsSupprimable(CWnd* parent, bool showMessage) {
    const Chaine code = TexteChamp(Rec().Code());
    uint32_t reason = 0;
    if (Rec().bPrincipal())
        reason = ids::kDepotPrincipalNonSupprimable;
    else if (m_dependances != nullptr && m_dependances->ClientsDuDepot(code))
        reason = ids::kDepotDesClients;
    else if (m_dependances != nullptr && m_dependances->FournisseursDuDepot(code))
        reason = ids::kDepotDesFournisseurs;
    else if (m_dependances != nullptr && m_dependances->StatistiquesDuDepot(code))
        reason = ids::kDepotDesArticles;
    if (reason == 0)
        return true;
    if (parent != nullptr && showMessage) {
        const Chaine content = Chaine().FormatRes(reason, code.c_str());
        TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossible), kTaskOk, &content,
                       TaskIcon::Error, 0);
    }
    return false;
}

void CDepot::CreateDepotPrincipal() {
    // An existing warehouse "1" is left as it is, whether or not it is the main one.
    if (FindCode("1") >= 0)
        return;
    // A fresh buffer: the new warehouse inherits no other warehouse's inventory state.
    InitBuffer();
    Rec().SetCode("1");
    Rec().SetLibelle(ResourceText(ids::kDepotPrincipal).c_str());
    Rec().SetbPrincipal(1);
    Insert();
}

// Leaves the table ranged on key 2 with the main warehouse in the buffer; a negative result means
// there is none. Callers that need another range must set it again.
int32_t CDepot::GetDepotPrincipal() {
    const uint8_t principal = 1;
    SetKeyRange(2, &principal, 1, nullptr, 0);
    return GetFirst();
}

// Returns the code of the former main warehouse, empty when there was none. The old flag is
// removed before the new one is set, so two warehouses are never flagged by this method. With pos
// -1 it stops after the removal, leaving no main warehouse.
Chaine CDepot::SetDepotPrincipal(int32_t pos) {
    Chaine former;
    if (GetDepotPrincipal() >= 0) {
        former = TexteChamp(Rec().Code());
        Lock();
        Rec().SetbPrincipal(0);
        Update(-1);
    }
    if (pos != -1 && RePos(pos) >= 0) {
        Lock();
        Rec().SetbPrincipal(1);
        Update(-1);
    }
    return former;
}

void CDepot::LoadListeDepots() {
    std::vector<InfoDepot>& liste = Liste();
    liste.clear();
    RangeWholeKey(*this, 0);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        // Entry 0 is a blank placeholder, so real warehouses start at index 1: two warehouses give
        // a list of three. With no warehouse the list stays empty, without the placeholder.
        if (liste.empty())
            liste.emplace_back();
        const tx::rec::Depot r = Rec();
        InfoDepot info;
        info.code = TexteChamp(r.Code());
        info.libelle = TexteChamp(r.Libelle());
        info.principal = r.bPrincipal();
        // The file position is kept because combo boxes and tabs carry it as the data of their
        // items.
        info.position = pos;
        info.dateDernierInventaire = r.DateDernierInventaire();
        info.prefixeDernierInventaire = TexteChamp(r.PrefixeDernierInventaire());
        info.numDernierInventaire = r.NumDernierInventaire();
        info.inventaireValide = r.bInventaireValide();
        info.inventairePartiel = r.bInventairePartiel();
        info.dateDernierInventaireValide = r.DateDernierInventaireValide();
        info.dateDernierInventaireComplet = r.DateDernierInventaireComplet();
        info.dateInventaireEnCours = r.DateInventaireEnCours();
        info.prefixeDernierInventaireComplet = TexteChamp(r.PrefixeDernierInventaireComplet());
        info.numDernierInventaireComplet = r.NumDernierInventaireComplet();
        liste.push_back(info);
    }
    // The company record's default warehouse follows the list.
    if (CSociete* societe = AppTables::Get().societe)
        societe->CalcExtensions();
}

void CDepot::ListeChangee() {
    LoadListeDepots();
    tx::tables::SuivreListeDepots();
}
