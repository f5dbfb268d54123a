// The customer or supplier of a document: what the header takes from the party when the user
// picks it (only the buffer changes), and what a written document gives back to the party's
// running figures.
#include "documents/CPiece.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CumulsTiers.h"
#include "documents/DocumentContext.h"
#include "documents/GenerationEcheances.h"
#include "documents/TotauxPrivate.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFraisPort.h"

#include <cstring>

using namespace tx::documents;
using tx::rec::Adresses;
using tx::rec::Client;
using tx::rec::Contacts;
using tx::rec::Fourn;
using tx::rec::Piece;
using tx::rec::Representant;

namespace {

// A customer's or supplier's record from its start up to the byte at 710 lies in the document
// from its party code on: code, name, both address blocks, tax regime, terms, currency,
// representative, report models, warehouse.
constexpr size_t kIdentite = 711;
// An address record from its text on: 144 bytes of address, the country and the flag.
constexpr size_t kBlocAdresse = 147;
constexpr uint32_t kFamilleCode = 7;

// Where a party's default addresses and principal contacts are read, for one side.
struct SourcesTiers {
    int32_t (CAdresses::*adresse1)(std::string_view);
    int32_t (CAdresses::*adresse0)(std::string_view);
    int32_t (CContacts::*contact8)(std::string_view);
    int32_t (CContacts::*contact9)(std::string_view);
};
constexpr SourcesTiers kClient{&CAdresses::GetDefautClient1, &CAdresses::GetDefautClient0,
                               &CContacts::GetFirstClientIndex8, &CContacts::GetFirstClientIndex9};
constexpr SourcesTiers kFourn{&CAdresses::GetDefautFourn1, &CAdresses::GetDefautFourn0,
                              &CContacts::GetFirstFournIndex8, &CContacts::GetFirstFournIndex9};

// The party's block lands whole; the party's early-payment rate, which that block carries
// into the second footer discount, is not a discount of the document (a customer's goes into
// the document's early-payment rate instead).
void CopieIdentite(Piece& piece, const unsigned char* tiers) {
    std::memcpy(piece.Data() + Piece::kCodeTiersOffset, tiers, kIdentite);
    piece.SetRemise2(0.0);
}

// Empty warehouse and currency take the application's and the dossier's; outside TTC mode a
// party invoiced including tax leaves the TTC discount; a till receipt of the newer rule in
// TTC-discount mode has no second discount; the exchange rate is the currency's at the date.
void DefautsEntete(Piece& piece, bool factureTTC) {
    const DocumentContext& context = DocumentContext::Get();
    if (piece.CodeDepot().empty())
        piece.SetCodeDepot(context.defaultWarehouse.c_str());
    if (piece.CodeDevise().empty())
        piece.SetCodeDevise(context.dossierCurrency.c_str());
    if (!ModeTTC(piece) && factureTTC)
        piece.SetRemiseSurTTC(0);
    if (TicketNouvelleRegle(piece) && piece.RemiseSurTTC() != 0) {
        piece.SetRemise2(0.0);
        piece.SetMontantRemise2(0.0);
    }
    CDevises devises;
    const std::string devise = KeyText(piece.CodeDevise(), Piece::kCodeDeviseWidth);
    if (devises.GetEqualKey(devise.data(), 0, int(devise.size())) >= 0)
        piece.SetTauxDevise(devises.GetTauxDate(piece.DatePiece()));
}

// The family's value, or the company's default for a family that gives none.
template <class Famille, class Lire>
int32_t ValeurFamille(std::string_view code, Lire lire, int32_t defaut) {
    Famille familles;
    const std::string key = KeyText(code, kFamilleCode);
    const int32_t valeur =
        familles.GetEqualKey(key.data(), 0, int(kFamilleCode)) >= 0 ? lire(familles.Rec()) : 0;
    return valeur != 0 ? valeur : defaut;
}

// An address block of the document from a default address (`position`, -1 for none).
void CopieAdresse(unsigned char* bloc, CAdresses& adresses, int32_t position, int16_t pays) {
    if (position >= 0) {
        std::memcpy(bloc, adresses.Rec().Data() + Adresses::kAdresseOffset, kBlocAdresse);
        return;
    }
    std::memset(bloc, 0, kBlocAdresse);
    std::memcpy(bloc + Piece::kTiersAdresse1CodePaOffset - Piece::kAdresse1Offset, &pays,
                sizeof pays);
}

void CopieContact(unsigned char* bloc, CContacts& contacts, int32_t position) {
    if (position >= 0)
        std::memcpy(bloc, contacts.Rec().DonneesContact(), Contacts::kDonneesContactWidth);
    else
        std::memset(bloc, 0, Contacts::kDonneesContactWidth);
}

// The shipping costs of the party's code, recomputed; without a code none at all, even an
// amount entered by hand.
void FraisPortTiers(CPiece& document, std::string_view code) {
    Piece piece = document.Rec();
    if (!code.empty()) {
        piece.SetCodeFraisPort(code);
        document.Totaux().SetRechargePort(true);
        document.ChargeFraisPort();
        document.Totaux().CalcTVAFraisPort(true);
        return;
    }
    piece.SetMontantPortHT(0.0);
    piece.SetCodeTVAPort(0);
    document.FraisPort().InitBuffer();
}

// Both address blocks from the party's default addresses, both contact blocks from its
// principal contacts; what the party lacks is left empty (an address with the dossier's
// country).
void AdressesContacts(Piece& piece, const SourcesTiers& sources, int16_t pays) {
    const std::string tiers(piece.CodeTiers());
    CAdresses adresses;
    CopieAdresse(piece.Data() + Piece::kAdresse1Offset, adresses,
                 (adresses.*sources.adresse1)(tiers), pays);
    CopieAdresse(piece.Data() + Piece::kAdresse2Offset, adresses,
                 (adresses.*sources.adresse0)(tiers), pays);
    CContacts contacts;
    CopieContact(piece.Contact1(), contacts, (contacts.*sources.contact8)(tiers));
    CopieContact(piece.Contact2(), contacts, (contacts.*sources.contact9)(tiers));
}

} // namespace

void CPiece::SetClient(const unsigned char* record) {
    const Client client(const_cast<unsigned char*>(record));
    Piece piece = Rec();
    CopieIdentite(piece, record);
    piece.SetCategoriePrix(client.NumTarif());
    DefautsEntete(piece, client.FactureTTC() != 0);
    CSociete societe;
    const bool lue = societe.ReadSociete() >= 0;
    piece.SetValeurDefautTiers(ValeurFamille<CFamCli>(
        client.CodeFamille(), [](const tx::rec::FamCli& f) { return f.ReglValeur2(); },
        lue ? societe.Rec().DefautClient() : 0));
    // A party not stored yet has no condition to give: the header keeps what it has.
    (void)LoadConditionsReglement(*this, true);
    piece.SetCodeModeRegl(client.ModeReglement());
    FraisPortTiers(*this, client.CodeFraisPort());
    AdressesContacts(piece, kClient, lue ? societe.Rec().PaysDefaut() : 0);
    piece.SetEscompte(client.TauxEscompte());
    piece.SetTVAAlternative(client.AutoLiquidation());
}

void CPiece::SetFourn(const unsigned char* record) {
    const Fourn fourn(const_cast<unsigned char*>(record));
    Piece piece = Rec();
    CopieIdentite(piece, record);
    const int16_t delai = fourn.DelaiLivraison();
    piece.SetDelaiLivraison(uint16_t(delai));
    EDate seconde = piece.DatePiece();
    if (!seconde.IsValid())
        seconde.Today();
    seconde.Add(delai, 0, 0);
    piece.SetDateSeconde(seconde);
    piece.SetEcoMobilierHorsNet(fourn.EcoMobilierPieces() != 0 ? 1 : 0);
    DefautsEntete(piece, fourn.FactureTTC() != 0);
    CSociete societe;
    const bool lue = societe.ReadSociete() >= 0;
    piece.SetValeurDefautTiers(ValeurFamille<CFamilleFourn>(
        fourn.CodeFamille(), [](const tx::rec::FamilleFourn& f) { return f.ReglValeur2(); },
        lue ? societe.Rec().DefautFournisseur() : 0));
    (void)LoadConditionsReglement(*this, true);
    piece.SetCodeModeRegl(fourn.ModeReglement());
    FraisPortTiers(*this, fourn.CodeFraisPort());
    AdressesContacts(piece, kFourn, lue ? societe.Rec().PaysDefaut() : 0);
}

namespace {

// A representative who sells again is active again: an inactive one (status 1) becomes
// active under its lock. False when it could not be written.
bool ReactiveRepresentant(std::string_view code) {
    if (code.empty())
        return true;
    CRepresentant representants;
    const std::string key = KeyText(code, Representant::kCodeRepresentantWidth);
    const int32_t pos = representants.GetEqual(0, key.data(), int(key.size()));
    if (pos < 0 || representants.Rec().Statut() != 1)
        return true;
    if (!representants.Lock(pos, true))
        return false;
    representants.Rec().SetStatut(0);
    return representants.Update(pos) >= 0;
}

} // namespace

bool CPiece::MajTiers(const unsigned char* record, bool add, bool payes) {
    const Piece piece(const_cast<unsigned char*>(record));
    const int kind = piece.TypePiece();
    if (kind >= kDevis && kind <= kTicket)
        return MajClientDepuisPiece(record, add, payes) &&
               (!add || ReactiveRepresentant(piece.CodeRepresentant()));
    if (kind >= kCommandeFournisseur && kind <= kFactureFournisseur)
        return MajFournDepuisPiece(record, add, payes);
    return true;
}

bool CPiece::QuitteTiersTransferee(int kind) {
    return kind != kFacture && kind != kTicket && kind != kFactureFournisseur;
}
