// Import of contacts: which stored contact of the same owner an imported contact updates (by
// names, by interlocutor, by e-mail, or none), and the owner the contact is attached to.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "fields/EAuxImport.h"
#include "fields/ImportValue.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

using tx::fields::ImportedText;
using tx::imports::HasImported;

namespace {

// The owner type of a contact attached to neither a customer nor a supplier.
constexpr uint8_t kSansTiers = 3;

bool Egal(const Chaine& imported, std::string_view stored) {
    return imported.IsEqualNoCase(Chaine(std::string(stored).c_str()));
}

} // namespace

// Prepares the search made by `OnImporteSeek`. With a duplicate criterion chosen, the key must
// reach all the owner's contacts so that they can be compared one by one; without one, the
// record's unique key is used. An automatic import keeps the key it has.
bool CContacts::InitImporte(ErFieldComposite& fields, EAuxImport& aux) {
    const bool ok = GDataTable::InitImporte(fields, aux);
    const EContactAuxImport& o = ImportOptionsOf<EContactAuxImport>(aux);
    if (!o.ImportAuto) {
        if (o.DoublonNomPrenom || o.DoublonInterlocuteur || o.DoublonEMail)
            aux.SetSeekKey(10, 12); // every contact of the same owner
        else
            aux.SetSeekKey(aux.Record().FindUniqueKey(), -1);
    }
    SetCheckPrincipal(ok);
    return ok;
}

// Walks the contacts that share the seek key and answers the position of the first match, or -1.
// No seek value means no search, hence no match.
int32_t CContacts::OnImporteSeek(ErFieldComposite& record, EAuxImport& aux) {
    const EContactAuxImport& o = ImportOptionsOf<EContactAuxImport>(aux);
    if (o.ImportAuto)
        return GDataTable::OnImporteSeek(record, aux);
    const std::vector<unsigned char> value = ImporteSeekValue(record, aux);
    if (value.empty())
        return -1;
    const int key = aux.GetSeekKeyIndex();
    SetKeyRange(key, value.data(), aux.GetSeekKeyLength(), nullptr, 0);
    SetCurKey(key);
    // Names are compared only when both the name and the first name were imported; one alone does
    // not serve.
    const bool noms =
        o.DoublonNomPrenom && HasImported(record, "Nom") && HasImported(record, "Prenom");
    const bool interlocuteur = o.DoublonInterlocuteur && HasImported(record, "Interlocuteur");
    int32_t trouve = -1;
    for (int32_t pos = GetFirst(); pos >= 0 && trouve < 0; pos = GetNext()) {
        const tx::rec::Contacts c = Rec();
        bool nomsEgaux = true;
        bool interlocuteurEgal = true;
        if (noms) {
            if (Egal(ImportedText(record, "Nom"), c.Nom()) &&
                Egal(ImportedText(record, "Prenom"), c.Prenom())) {
                // Equal names settle the search only when no other criterion is on. With the
                // e-mail criterion on too, a contact of the same name but another imported e-mail
                // is passed over.
                if (!o.DoublonInterlocuteur && !o.DoublonEMail) {
                    trouve = pos;
                    continue;
                }
            } else {
                nomsEgaux = false;
            }
        }
        if (interlocuteur) {
            if (Egal(ImportedText(record, "Interlocuteur"), c.Interlocuteur())) {
                // Equal interlocutors do not make up for names that differ: the two criteria must
                // agree when both are compared.
                if (nomsEgaux && !o.DoublonEMail) {
                    trouve = pos;
                    continue;
                }
            } else {
                interlocuteurEgal = false;
            }
        }
        if (!o.DoublonEMail)
            continue;
        if (HasImported(record, "Email") && !Egal(ImportedText(record, "Email"), c.Email()))
            continue;
        if (nomsEgaux && interlocuteurEgal)
            trouve = pos;
    }
    // The range is lifted so that later reads on this key are not confined to one owner's
    // contacts.
    SetKeyRange(key, nullptr, 0, nullptr, 0);
    // The loop's step has already read the next contact when a match ends it, so the match must be
    // read again to be the current record.
    return trouve >= 0 ? RePos(trouve) : -1;
}

bool CContacts::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const EContactAuxImport& o = ImportOptionsOf<EContactAuxImport>(aux);
    if (o.ImportAuto) {
        // The letters are turned into stored type numbers before the base class call: "C" or "p"
        // becomes "0" and "f" becomes "2". Other texts pass unchanged.
        const Chaine kind = ImportedText(record, "TypeTiers");
        if (kind == "C" || kind == "P" || kind == "c" || kind == "p")
            tx::imports::SetImported(record, "TypeTiers", "0");
        else if (kind == "F" || kind == "f")
            tx::imports::SetImported(record, "TypeTiers", "2");
    }
    const bool ok = GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
    if (o.ImportAuto)
        return ok;
    tx::rec::Contacts c = Rec();
    // The owner must exist in the table of its type. An empty code, an unknown code or a type
    // other than customer or supplier leaves the contact without owner.
    if (c.TypeTiers() != kSansTiers) {
        const std::string code(c.CodeTiers());
        std::string stocke;
        if (!code.empty() && c.TypeTiers() == tx::parties::kClient)
            stocke = tx::imports::StoredCode(tx::rec::Client::kTable, code, 11);
        else if (!code.empty() && c.TypeTiers() == tx::parties::kFourn)
            stocke = tx::imports::StoredCode(tx::rec::Fourn::kTable, code, 11);
        if (stocke.empty()) {
            c.SetCodeTiers("");
            c.SetTypeTiers(kSansTiers);
        }
    }
    // The type is read again because it may just have changed. A contact without owner holds
    // neither main role, and a supplier's contact can hold only the first.
    if (c.TypeTiers() == kSansTiers) {
        c.SetbPrincipal1(0);
        c.SetbPrincipal2(0);
    } else if (c.TypeTiers() == tx::parties::kFourn) {
        c.SetbPrincipal2(0);
    }
    return ok;
}
