// The party records of a transfer into the accounting dossier.
#include "accounting/transfer/TiersCompta.h"

#include "dossier/GDataTable.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CPays.h"

#include <cstring>

namespace tx::accounting {

namespace {

// Gathers party records in memory during a transfer and writes them to the accounting dossier in
// one pass. Noter reads a customer or supplier from its table and keeps a raw record image in
// m_records, under the upper-case account. Ecrire then updates or inserts each image. It sees only
// what the map holds at that moment, so the parties have to be noted before it is called.
constexpr int kCleTiers = 11;
constexpr int kCleCompteTiers = 16;

// What the record takes of a party, whichever its side.
struct Tiers {
    // The text members are views, so the table records they point into must stay alive until
    // Record has copied them into the image.
    std::string_view civilite, nom, adresse, codePostal, ville;
    int16_t pays;
    std::string_view interlocuteur, fonction, telephone, telecopie;
    uint8_t regime;
};

// The country's name; empty for a number the countries table does not have.
std::string NomPays(int16_t numero) {
    CPays pays;
    if (pays.GetEqual(0, &numero, int(sizeof numero)) < 0)
        return {};
    return std::string(pays.Rec().NomPays());
}

TiersCompta::Image Record(const Chaine& compte, const Tiers& t) {
    // The image starts as zeros, so a field that is not set below has no undefined bytes.
    TiersCompta::Image image{};
    tx::rec::TransAdr r(image.data());
    r.SetCompte(compte.c_str());
    r.SetCivilite(t.civilite);
    r.SetNom(t.nom);
    r.SetAdresse(t.adresse);
    r.SetCodePostal(t.codePostal);
    r.SetVille(t.ville);
    r.SetPays(NomPays(t.pays));
    r.SetContact1(t.interlocuteur);
    r.SetContact2(t.fonction);
    r.SetContact3(t.telephone);
    r.SetContact4(t.telecopie);
    // The accounting program counts the tax regimes from 1.
    r.SetValeur(int32_t(t.regime) + 1);
    return image;
}

} // namespace

void TiersCompta::Noter(bool client, std::string_view code, const Chaine& account) {
    // Under the account as the entries write it.
    Chaine compte = account;
    compte.MakeUpper();
    char key[kCleTiers] = {};
    // At most ten characters are copied, so the last of the 11 bytes stays zero and ends the key;
    // a longer code is cut.
    std::strncpy(key, std::string(code).c_str(), sizeof key - 1);
    if (client) {
        CClient clients;
        if (clients.GetEqual(0, key, sizeof key) < 0)
            return;
        const tx::rec::Client c = clients.Rec();
        // Two parties noted on one account share one record: the later replaces the earlier.
        m_records[compte.c_str()] =
            Record(compte, {c.Civilite(), c.sCliRaisonSoc(), c.AdresseFact(), c.CodePostalFact(),
                            c.VilleFact(), c.PaysFact(), c.ContactFactInterlocuteur(),
                            c.ContactFactFonction(), c.ContactFactTelephone(),
                            c.ContactFactTelecopie(), c.RegimeTaxe()});
        return;
    }
    CFourn fournisseurs;
    if (fournisseurs.GetEqual(0, key, sizeof key) < 0)
        return;
    const tx::rec::Fourn f = fournisseurs.Rec();
    // A supplier's contact is its first contact person.
    CContacts contacts;
    contacts.SetRangeFourn(code);
    const bool contact = contacts.GetFirst() >= 0;
    const tx::rec::Contacts k = contacts.Rec();
    const auto ou = [contact](std::string_view text) {
        return contact ? text : std::string_view();
    };
    m_records[compte.c_str()] = Record(
        compte, {f.Civilite(), f.sFrnRaisonSoc(), f.AdresseCommande(), f.CodePostalCommande(),
                 f.VilleCommande(), f.PaysCommande(), ou(k.Interlocuteur()), ou(k.Fonction()),
                 ou(k.Telephone()), ou(k.Telecopie()), f.RegimeTaxe()});
}

bool TiersCompta::Ecrire(GDataTable& table) const {
    for (const auto& entry : m_records) {
        const Image& image = entry.second;
        // The first 16 bytes of the image serve as the key. The image is copied into the table's
        // buffer only after the lookup, so the write takes the new record whatever the lookup left
        // there.
        const int32_t pos = table.GetEqual(0, image.data(), kCleCompteTiers);
        std::memcpy(table.GetBuffer(), image.data(), image.size());
        if ((pos >= 0 ? table.Update(pos) : table.Insert()) < 0)
            return false;
    }
    return true;
}

} // namespace tx::accounting
