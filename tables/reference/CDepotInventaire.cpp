// The inventory state of the warehouses: queries on the application's list, and the writes
// that record, reset and replay inventory documents.
#include "tables/reference/CDepot.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {

const std::vector<InfoDepot>& DepotsInventaire() {
    return AppTables::Get().ListeDepots;
}

// At most three characters, the rest of the four bytes zero.
void CopyPrefixe(char prefixe[4], const Chaine& from) {
    std::memset(prefixe, 0, 4);
    // Three characters at most are copied, so the fourth byte stays zero and the prefix can be
    // read as a string.
    std::memcpy(prefixe, from.c_str(), std::min<size_t>(3, std::strlen(from.c_str())));
}

} // namespace

// The given code counts only when there are several warehouses; otherwise the default one is
// looked up, even if another code was passed. The search starts at 1 to skip the placeholder. The
// pointer leads into the application's list and is invalid once LoadListeDepots rebuilds it.
const InfoDepot* CDepot::Cherche(const char* code) {
    const AppTables& app = AppTables::Get();
    const Chaine wanted = code != nullptr && *code != '\0' && app.PlusieursDepots()
                              ? Chaine(code)
                              : app.DepotDefaut();
    for (size_t i = 1; i < app.ListeDepots.size(); ++i)
        if (app.ListeDepots[i].code == wanted)
            return &app.ListeDepots[i];
    return nullptr;
}

EDate CDepot::GetDateDernierInventaire(const char* code) {
    const InfoDepot* info = Cherche(code);
    return info ? info->dateDernierInventaire : EDate();
}

EDate CDepot::GetDateDernierInventaireValide(const char* code) {
    const InfoDepot* info = Cherche(code);
    return info ? info->dateDernierInventaireValide : EDate();
}

EDate CDepot::GetDateDernierInventaireComplet(const char* code) {
    const InfoDepot* info = Cherche(code);
    return info ? info->dateDernierInventaireComplet : EDate();
}

EDate CDepot::GetDateInventaireEnCours(const char* code) {
    const InfoDepot* info = Cherche(code);
    return info ? info->dateInventaireEnCours : EDate();
}

// Both outputs are written in every case: an unknown warehouse gives a zeroed prefix and number 0
// along with false.
bool CDepot::GetCleDernierInventaire(const char* code, char prefixe[4], int32_t& numero) {
    const InfoDepot* info = Cherche(code);
    CopyPrefixe(prefixe, info ? info->prefixeDernierInventaire : Chaine());
    numero = info ? info->numDernierInventaire : 0;
    return info != nullptr;
}

bool CDepot::GetCleDernierInventaireComplet(const char* code, char prefixe[4], int32_t& numero) {
    const InfoDepot* info = Cherche(code);
    CopyPrefixe(prefixe, info ? info->prefixeDernierInventaireComplet : Chaine());
    numero = info ? info->numDernierInventaireComplet : 0;
    return info != nullptr;
}

bool CDepot::IsInventaireValide(const char* code) {
    const InfoDepot* info = Cherche(code);
    // No matching warehouse or no inventory at all counts as validated, since nothing is then
    // waiting for validation.
    return info == nullptr || info->inventaireValide || !info->dateDernierInventaire.IsValid();
}

// Gives the later of the two dates: with a last inventory on 31 March, 15 March becomes 31 March
// and 2 April stays.
EDate CDepot::GetDateMiniInventaire(const EDate& date, const char* code) {
    const EDate last = GetDateDernierInventaire(code);
    return last > date ? last : date;
}

bool CDepot::CheckDateInventaire(CWnd* parent, const char* code, const EDate& date,
                                 bool showMessage) {
    const EDate last = GetDateDernierInventaire(code);
    // The day of the last inventory itself is accepted: after one on 31 March, 30 March is refused
    // and 31 March passes.
    if (!last.IsValid() || !(date < last))
        return true;
    if (showMessage) {
        const Chaine text =
            Chaine().FormatRes(ids::kDateAvantInventaire, last.DateToString(229).c_str());
        TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    }
    return false;
}

bool CDepot::CheckDateNouvelInventaire(const EDate& date, Chaine& code) {
    for (size_t i = 1; i < DepotsInventaire().size(); ++i) {
        if (DepotsInventaire()[i].dateDernierInventaire.IsValid() &&
            DepotsInventaire()[i].dateDernierInventaire >= date) {
            code = DepotsInventaire()[i].code;
            return false;
        }
    }
    return true;
}

bool CDepot::IsInventaireEnCours(bool ignorePartiel) {
    for (size_t i = 1; i < DepotsInventaire().size(); ++i) {
        const InfoDepot& d = DepotsInventaire()[i];
        if (ignorePartiel && d.inventairePartiel)
            continue;
        // In progress means that a last inventory is dated but not validated; a warehouse never
        // inventoried does not count.
        if (d.dateDernierInventaire.IsValid() && !d.inventaireValide)
            return true;
    }
    return false;
}

bool CDepot::IsInventaireCommun(bool ignorePartiel) {
    // Fewer than three entries means one warehouse at most besides the placeholder, so there is
    // nothing to compare.
    if (DepotsInventaire().size() < 3)
        return true;
    const InfoDepot& ref = DepotsInventaire()[1];
    bool commun = true;
    for (size_t i = 2; i < DepotsInventaire().size(); ++i) {
        const InfoDepot& d = DepotsInventaire()[i];
        if (!d.inventaireValide && (d.dateDernierInventaire != ref.dateDernierInventaire ||
                                    d.numDernierInventaire != ref.numDernierInventaire ||
                                    d.prefixeDernierInventaire != ref.prefixeDernierInventaire))
            return false;
        commun = !(ignorePartiel && d.inventairePartiel) && !d.inventaireValide &&
                 d.dateDernierInventaire.IsValid();
    }
    return commun;
}

// Clears the inventory state in the record buffer, and writes it only if the warehouse was looked
// up and found. With lookup false the caller must have locked the record and must write it, as
// ResetInventaires does. An unknown code writes nothing and still answers true.
bool CDepot::ResetInventaire(bool lookup, const char* code, bool full) {
    bool found = false;
    if (lookup && code != nullptr && FindCode(code) >= 0) {
        Lock();
        found = true;
    }
    tx::rec::Depot r = Rec();
    r.SetPrefixeDernierInventaire("");
    r.SetNumDernierInventaire(0);
    r.SetDateInventaireEnCours(EDate());
    r.SetDateDernierInventaire(EDate());
    // The validated flag is read here before it is cleared below. If the last inventory was not
    // validated and the reset is not full, the last complete and last validated inventories are
    // kept, since they belong to earlier documents.
    if (full || r.bInventaireValide()) {
        r.SetPrefixeDernierInventaireComplet("");
        r.SetNumDernierInventaireComplet(0);
        r.SetDateDernierInventaireComplet(EDate());
        r.SetDateDernierInventaireValide(EDate());
    }
    r.SetbInventaireValide(0);
    r.SetbInventairePartiel(0);
    return !found || Update(-1) >= 0;
}

bool CDepot::ResetInventaires() {
    RangeWholeKey(*this, 0);
    bool ok = true;
    for (int32_t pos = GetFirst(); ok && pos >= 0; pos = GetNext()) {
        Lock();
        ResetInventaire(false, nullptr, true);
        // The base Update leaves the application's list alone. The override would reload it at
        // each record, walking this table in the middle of the loop; one reload after the loop is
        // enough.
        ok = GDataTable::Update(pos) >= 0;
    }
    LoadListeDepots();
    return ok;
}

// Records an inventory on the current warehouse, which the caller must have positioned. It does
// not refresh the application's list; SetInventaire does that once at the end.
bool CDepot::Enregistre(const EDate* date, const char* prefixe, const int32_t* numero, bool valide,
                        bool partiel) {
    Lock();
    tx::rec::Depot r = Rec();
    // An older document does not replace a newer one: with 30 June recorded, 31 March is ignored
    // here. The same date does replace it, which lets a document be recorded again once validated.
    if (date != nullptr && r.DateDernierInventaire() <= *date) {
        r.SetDateDernierInventaire(*date);
        if (prefixe != nullptr && numero != nullptr) {
            r.SetPrefixeDernierInventaire(std::string_view(prefixe, strnlen(prefixe, 4)));
            r.SetNumDernierInventaire(*numero);
        }
        r.SetbInventaireValide(valide);
        r.SetbInventairePartiel(partiel);
    }
    bool ok = true;
    if (valide && date != nullptr) {
        if (r.DateDernierInventaireValide() < *date)
            r.SetDateDernierInventaireValide(*date);
        // Only a complete inventory moves the complete date, and it ends the one in progress. A
        // partial one leaves both as they were.
        if (!partiel && r.DateDernierInventaireComplet() < *date) {
            r.SetDateDernierInventaireComplet(*date);
            r.SetDateInventaireEnCours(EDate());
            if (prefixe != nullptr && numero != nullptr) {
                r.SetPrefixeDernierInventaireComplet(
                    std::string_view(prefixe, strnlen(prefixe, 4)));
                r.SetNumDernierInventaireComplet(*numero);
            }
        }
        if (m_dependances != nullptr &&
            (r.NumDernierInventaire() != 0 || !r.PrefixeDernierInventaire().empty())) {
            // The document validated is the one the record now holds as last, which differs from
            // the arguments if their date was older. The zeroed array pads a shorter prefix.
            char last[4] = {};
            std::memcpy(last, r.PrefixeDernierInventaire().data(),
                        r.PrefixeDernierInventaire().size());
            ok = m_dependances->ValideInventaire(last, r.NumDernierInventaire(),
                                                 r.bInventairePartiel());
        }
    }
    // An unvalidated complete inventory is noted as in progress, unless a later or equal date is
    // already there.
    if (!valide && date != nullptr && !partiel && r.DateInventaireEnCours() < *date)
        r.SetDateInventaireEnCours(*date);
    // The record is written even if validating the item counts failed; the answer is then false
    // all the same.
    return GDataTable::Update(-1) >= 0 && ok;
}

// With a code, one warehouse is recorded; with null or an empty code, each one in turn until a
// write fails. An unknown code answers true, as no write failed.
bool CDepot::SetInventaire(const char* code, const EDate* date, const char* prefixe,
                           const int32_t* numero, bool valide, bool partiel) {
    bool ok = true;
    if (code != nullptr && *code != '\0') {
        if (FindCode(code) < 0)
            return true;
        ok = Enregistre(date, prefixe, numero, valide, partiel);
    } else {
        RangeWholeKey(*this, 0);
        for (int32_t pos = GetFirst(); ok && pos >= 0; pos = GetNext())
            ok = Enregistre(date, prefixe, numero, valide, partiel);
    }
    LoadListeDepots();
    // The reload leaves the table past its last record, so the first warehouse is made current
    // again.
    if (code == nullptr || *code == '\0')
        GetFirst();
    return ok;
}

// Rebuilds the inventory state from the documents that remain. With excluding set, the given
// document is skipped, as if it no longer existed. If no document is left, every warehouse is
// reset in full.
bool CDepot::RecalcInventaires(const sInventaire& document, bool excluding) {
    if (m_dependances == nullptr)
        return true;
    const sInventaire* exclu = excluding ? &document : nullptr;
    sInventaire found;
    if (!m_dependances->PremierInventaire(exclu, found))
        return ResetInventaires();
    // A warehouse left without inventory keeps the reset (when asked first); false only when
    // a write failed.
    auto replay = [&](const Chaine& code, bool resetFirst) {
        if (resetFirst && !ResetInventaire(true, code.c_str(), false))
            return false;
        if (!m_dependances->DernierInventaire(code, exclu, found))
            return true;
        // The reset has to come before SetInventaire, because Enregistre ignores a date older than
        // the recorded one. If the 31 December document is excluded and 30 June is now the last,
        // 30 June would otherwise be dropped. Here the reset waits until a document is found, so a
        // sole warehouse without one keeps its state.
        if (!resetFirst && !ResetInventaire(true, code.c_str(), false))
            return false;
        return SetInventaire(code.c_str(), &found.date, found.prefixe, &found.numero, found.valide,
                             found.partiel);
    };
    if (!AppTables::Get().PlusieursDepots())
        return replay(AppTables::Get().DepotDefaut(), false);
    // A copy is needed: each replay rebuilds the application's list, which would invalidate a
    // reference into it during the loop.
    const std::vector<InfoDepot> depots = DepotsInventaire();
    for (size_t i = 1; i < depots.size(); ++i) {
        // A document with a warehouse concerns that one alone, and the loop ends after it; a
        // document without one concerns them all.
        if (!document.depot.IsEmpty() && document.depot != depots[i].code)
            continue;
        if (!replay(depots[i].code, true))
            return false;
        if (!document.depot.IsEmpty())
            break;
    }
    return true;
}

void CDepot::FillComboDepots(ChoiceList& list, const char* code, bool withFirst,
                             const Chaine& firstText, bool showCode) {
    // With withFirst the placeholder at index 0 becomes the opening item, showing firstText with
    // data 0. The others carry their file position, and with showCode a text such as "A1 : Paris".
    for (size_t i = withFirst ? 0 : 1; i < DepotsInventaire().size(); ++i) {
        const InfoDepot& d = DepotsInventaire()[i];
        Chaine text = firstText;
        if (i != 0)
            text = showCode ? Chaine().Format("%s : ", d.code.c_str()) + d.libelle : d.libelle;
        const int index = list.AddItem(text, i == 0 ? 0 : d.position);
        if (code != nullptr && d.code == code)
            list.SetCurSel(index);
    }
    // If no code matched, the first item is selected so that a filled list is not left without a
    // choice.
    if (list.GetCurSel() < 0 && !list.Items().empty())
        list.SetCurSel(0);
}

void CDepot::FillComboCodesDepots(ChoiceList& list) {
    for (size_t i = 1; i < DepotsInventaire().size(); ++i)
        list.AddItem(DepotsInventaire()[i].code, DepotsInventaire()[i].position);
}

void CDepot::FillOngletsDepots(ChoiceList& tabs, bool withAll) {
    if (withAll)
        tabs.AddItem(ResourceText(ids::kTousLesDepots), 0);
    for (size_t i = 1; i < DepotsInventaire().size(); ++i)
        tabs.AddItem(DepotsInventaire()[i].libelle, DepotsInventaire()[i].position);
}

// An empty code selects the first item, and an unknown one leaves the selection as it was.
void CDepot::SelectComboDepot(ChoiceList& list, const char* code) {
    if (code == nullptr || *code == '\0') {
        list.SetCurSel(0);
        return;
    }
    for (size_t i = 1; i < DepotsInventaire().size(); ++i) {
        if (DepotsInventaire()[i].code == code) {
            // The item is found by its exact label, so the list must show labels without codes, as
            // FillComboDepots builds it with showCode false.
            list.SetCurSel(list.FindStringExact(DepotsInventaire()[i].libelle));
            return;
        }
    }
}

// Acts only when code equals excluded, and then takes the first other warehouse of the list. The
// code array must hold five bytes. If there is no other warehouse, both code and selection stay
// unchanged.
void CDepot::ChoisirAutreDepot(char* code, const char* excluded, ChoiceList* list) {
    if (std::strncmp(code, excluded, kCodeLength) != 0)
        return;
    for (size_t i = 1; i < DepotsInventaire().size(); ++i) {
        const InfoDepot& d = DepotsInventaire()[i];
        if (std::strncmp(d.code.c_str(), excluded, kCodeLength) == 0)
            continue;
        std::strncpy(code, d.code.c_str(), kCodeLength - 1);
        // At most four characters are copied, so the fifth byte is set to end the string.
        code[kCodeLength - 1] = '\0';
        if (list != nullptr)
            for (size_t k = 0; k < list->Items().size(); ++k)
                if (list->Items()[k].data == d.position)
                    list->SetCurSel(int(k));
        return;
    }
}
