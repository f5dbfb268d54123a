// What the customer and supplier imports share (see PartyImport.h).
#include "tables/parties/PartyImport.h"

#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "fields/ErFieldComposite.h"
#include "fields/ImportValue.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CContacts.h"
#include "tables/reference/ImportHelpers.h"

#include <cstring>

namespace tx::imports {

namespace {

// 101 bytes of text, 10 of postcode and 33 of city. The country (2 bytes) and the incomplete flag
// (1 byte) are not counted in it, so CompleteAdresses copies them separately.
constexpr uint32_t kBlocAdresse = 144; // address text, postcode and city
constexpr size_t kZoneContact = 462;
constexpr size_t kInterlocuteur = 21; // within a contact area
constexpr size_t kLongueurInterlocuteur = 82;

Chaine NumeroPays(const Chaine& nom) {
    Chaine numero;
    numero.Format("%d", static_cast<int>(CountryFromName(nom)));
    return numero;
}

} // namespace

bool PrepareAdresses(ErFieldComposite& record, const PartyImportShape& shape, bool copie) {
    // A blank country is skipped, so the column is not overwritten with the number of an empty
    // name.
    for (const char* pays : shape.pays) {
        const Chaine nom = tx::fields::ImportedText(record, pays);
        if (!nom.IsEmpty())
            SetImported(record, pays, NumeroPays(nom));
    }
    for (int a = 0; a < 2; ++a) {
        Chaine texte = tx::fields::ImportedText(record, shape.adresse[a]);
        for (uint32_t caption : shape.lignes[a]) {
            // An empty extra line adds no CR LF either, so no blank line appears in the middle of
            // the address.
            const Chaine ligne = tx::fields::ImportedText(record, tx::core::ResourceText(caption));
            if (!ligne.IsEmpty())
                texte += Chaine("\r\n") + ligne;
        }
        SetImported(record, shape.adresse[a], texte);
    }
    // Runs after the joined text is written back: a file that gives nothing but an extra line for
    // the second address counts as giving that address, and no copy is made. The country is not
    // tested, so a second country alone does not prevent the copy.
    return copie && tx::fields::ImportedText(record, shape.codePostal2).IsEmpty() &&
           tx::fields::ImportedText(record, shape.ville2).IsEmpty() &&
           tx::fields::ImportedText(record, shape.adresse[1]).IsEmpty();
}

void ResoutCode(ErFieldComposite& record, const char* column, uint32_t table, size_t width) {
    const Chaine code = tx::fields::ImportedText(record, column);
    if (code.IsEmpty())
        return;
    const std::string stored = StoredCode(
        table, std::string_view(code.c_str(), static_cast<size_t>(code.GetLength())), width);
    // An empty answer from StoredCode leaves the code as the file gave it.
    if (!stored.empty())
        SetImported(record, column, Chaine(stored.c_str()));
}

void CompleteAdresses(const ErFieldComposite& record, const PartyImportShape& shape,
                      unsigned char* party, bool copie) {
    for (int a = 0; a < 2; ++a) {
        const Chaine nom =
            tx::fields::ImportedText(record, tx::core::ResourceText(shape.paysCaption[a]));
        if (nom.IsEmpty())
            continue;
        // Narrowed to the 2 bytes of the record's country field and copied bytewise, since the
        // offset need not be aligned.
        const int16_t numero = static_cast<int16_t>(CountryFromName(nom));
        std::memcpy(party + shape.paysOffset[a], &numero, sizeof numero);
    }
    if (!copie)
        return;
    // Comes after the loop above, so that the second address takes the first one's final country,
    // over one that the loop may have written for the second.
    std::memcpy(party + shape.secondeAdresse, party + shape.premiereAdresse, kBlocAdresse);
    std::memcpy(party + shape.paysOffset[1], party + shape.paysOffset[0], 2);
    party[shape.incompleteOffset[1]] = party[shape.incompleteOffset[0]];
}

bool IbanDepuisRib(std::string_view banque, std::string_view guichet, std::string_view compte,
                   std::string_view cle, EIBAN& iban) {
    sRIB rib;
    const struct {
        std::string_view part;
        char* field;
        size_t size;
    } parts[] = {{banque, rib.banque, sizeof rib.banque},
                 {guichet, rib.guichet, sizeof rib.guichet},
                 {compte, rib.compte, sizeof rib.compte},
                 {cle, rib.cle, sizeof rib.cle}};
    for (const auto& p : parts) {
        // A part must be shorter than its field, which leaves at least one byte after it: a 6-byte
        // field takes 5 characters at most. A longer part is refused, not cut, and iban is not
        // touched before all four have passed.
        if (p.part.empty() || p.part.size() >= p.size)
            return false;
        std::memcpy(p.field, p.part.data(), p.part.size());
    }
    return iban.SetFromRIB(rib);
}

bool ZoneContactRemplie(const unsigned char* area) {
    for (size_t offset : {0, 21, 103, 218, 239, 260, 281, 361})
        if (area[offset] != 0)
            return true;
    return false;
}

int32_t ContactDepuisZone(CContacts& contacts, uint8_t kind, std::string_view code,
                          const unsigned char* area, int principal, int32_t& existing) {
    // Looked up before GetEqualKey because both move the table: the Rec() edited below must be the
    // contact found by its key, not the principal one.
    const int32_t dejaPrincipal = principal == 1 ? contacts.GetFirstPrincipal(8, kind, code)
                                                 : contacts.GetFirstPrincipal(9, kind, code);
    std::string cle(1, static_cast<char>(kind));
    cle += KeyText(code, 11);
    // The interlocutor is taken at its full 82 bytes, padding included, so two areas match only
    // when those bytes are the same as the key stores them.
    cle.append(reinterpret_cast<const char*>(area) + kInterlocuteur, kLongueurInterlocuteur);
    existing = contacts.GetEqualKey(cle.data(), 6, static_cast<int>(cle.size()));
    if (existing >= 0) {
        // An existing contact is changed only for the second principal; with principal 1 it stays
        // as it is and the caller just gets its position in existing.
        if (principal == 2) {
            contacts.Rec().SetbPrincipal2(dejaPrincipal < 0 ? 1 : 0);
            contacts.Update(existing);
        }
        return -1;
    }
    contacts.InitBuffer();
    tx::rec::Contacts c = contacts.Rec();
    c.SetTypeTiers(kind);
    c.SetCodeTiers(code);
    // The area has the layout of a contact's data block, so it goes in whole, interlocutor
    // included. The flags are set after it.
    std::memcpy(c.DonneesContact(), area, kZoneContact);
    if (principal == 1)
        c.SetbPrincipal1(dejaPrincipal < 0 ? 1 : 0);
    else
        c.SetbPrincipal2(dejaPrincipal < 0 ? 1 : 0);
    return contacts.Insert();
}

} // namespace tx::imports
