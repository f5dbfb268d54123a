// The company record as the accounting transfer reads it.
#include "accounting/transfer/TransfertSociete.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace tx::accounting {

namespace {

// The texts of the company record's repeated blocks: the VAT and TPF slots are 73 bytes apart,
// the DEEE and eco-furniture account pairs 32.
constexpr uint32_t kBlocTaux = 73;
constexpr uint32_t kBlocComptes = 32;
// An account fills 16 bytes, half of the 32-byte step above, so reading one account of a pair
// stops before its neighbour.
constexpr uint32_t kLargeurCompte = 16;
// The width computed in LibelleConstruit (59 less the text already there, plus one blank) is tied
// to this limit: change them together.
constexpr size_t kLibelleEcritureSociete = 60;

// A text that fills its slot has no terminating zero, so strnlen stops at `width` instead of
// running into the next field.
Chaine TexteSociete(const unsigned char* record, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return Chaine(std::string(text, strnlen(text, width)).c_str());
}

// A string_view need not end in a zero, hence the std::string copy before c_str().
Chaine TexteSociete(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

// The order of the list is the order of preference. When every account is empty the result is
// empty too, which the caller has to expect.
Chaine PremierCompte(std::initializer_list<Chaine> accounts) {
    for (const Chaine& account : accounts)
        if (!account.IsEmpty())
            return account;
    return Chaine();
}

// A code outside the table takes the nearest end: -1 reads slot 0 and 12 reads slot 9. When the
// slot chosen is empty the resource text is used; with VAT on receipts, the ordinary account of
// that code is not tried in between.
Chaine TransfertSociete::CompteTVA(int code, bool vente) const {
    const size_t i = size_t(std::clamp(code, 0, int(tvaVente.size()) - 1));
    // VAT due on receipts has accounts of its own.
    if (vente)
        return PremierCompte({tvaEncaissementVente ? tvaVenteBis[i] : tvaVente[i],
                              tx::core::ResourceText(tx::res::ids::kCompteTVAVente)});
    return PremierCompte({tvaEncaissementAchat ? tvaAchatBis[i] : tvaAchat[i],
                          tx::core::ResourceText(tx::res::ids::kCompteTVAAchat)});
}

namespace {

// `texte`, then the reference and the name as asked: the name cut or padded so that the label
// keeps within 60 characters, after one blank when `blanc`.
Chaine LibelleConstruit(const Chaine& texte, const Chaine& reference, bool avecReference,
                        std::optional<std::string_view> nom, bool blanc) {
    Chaine libelle = texte;
    if (avecReference)
        libelle += reference;
    if (nom) {
        // Measured before the blank is added. With 10 characters of text and reference the name
        // gets 49, and 10 + 1 + 49 makes 60; without the blank the label ends at 59.
        const int n = int(std::strlen(libelle.c_str()));
        if (blanc)
            libelle += " ";
        // Text and reference may already be longer than 59: the width then stays at 0 and the name
        // disappears, rather than a negative width reaching the format.
        const int width = std::max(0, 59 - n);
        // The first width pads a short name with blanks on its right, the second cuts a long one.
        libelle += Chaine().Format("%-*.*s", width, width, std::string(*nom).c_str());
    }
    // Needed even after the width above, since a long text or reference alone can pass 60
    // characters.
    return Chaine(std::string(libelle.c_str()).substr(0, kLibelleEcritureSociete).c_str());
}

} // namespace

Chaine TransfertSociete::LibelleDocument(const Chaine& reference, std::string_view nom) const {
    // One setting governs both the reference and the blank: without the reference, the name
    // follows the text directly. An empty name is still passed on here, so the label is padded
    // with blanks.
    return LibelleConstruit(libellePiece, reference, libellePieceReference,
                            libellePieceNom ? std::optional(nom) : std::nullopt,
                            libellePieceReference);
}

// A payment's own comment, when the side asks for it and it is not empty, replaces the whole
// label; otherwise the label is built from text, reference and name.
Chaine TransfertSociete::LibelleReglement(bool fournisseur, const Chaine& reference,
                                          std::string_view nom, std::string_view commentaire,
                                          bool blancAvantNom) const {
    const LibelleReglements& side = fournisseur ? reglementsFourns : reglementsClients;
    if (side.commentaire && !commentaire.empty())
        return Chaine(std::string(commentaire.substr(0, kLibelleEcritureSociete)).c_str());
    // Unlike a document's label, an empty name is dropped here, so it brings neither blank nor
    // padding.
    const bool avecNom = side.nom && !nom.empty();
    return LibelleConstruit(side.texte, reference, side.reference,
                            avecNom ? std::optional(nom) : std::nullopt,
                            blancAvantNom || side.reference);
}

TransfertSociete TransfertSociete::Lire() {
    TransfertSociete s;
    CSociete company;
    // On a failed read the caller gets the object as constructed, with no other sign of the
    // failure.
    if (company.ReadSociete() < 0)
        return s;
    const tx::rec::Societe r = company.Rec();
    const unsigned char* b = company.GetBuffer();
    using Societe = tx::rec::Societe;
    s.jlAchat = TexteSociete(r.JlAchat());
    s.jlVente = TexteSociete(r.JlVente());
    s.jlBanque = TexteSociete(r.JlBanque());
    s.jlValEnc = TexteSociete(r.JournalEncaissementDefaut());
    s.jlOD = TexteSociete(r.JlOD());
    s.jlDecaissement = TexteSociete(r.JlDecaissement());
    s.libellePiece = TexteSociete(r.LibelleFacture());
    s.libellePieceReference = r.Option2502() != 0;
    s.libellePieceNom = r.LibellePieceNom() != 0;
    // Filled by position: the text and the three flags must stay in the order in which
    // LibelleReglements declares its fields.
    s.reglementsClients = {TexteSociete(r.LibelleReglement()), r.Option2579() != 0,
                           r.LibelleReglClientNom() != 0, r.CommentaireLibelleReglClient() != 0};
    s.reglementsFourns = {TexteSociete(r.LibelleReglementFourn()), r.LibelleReglFournNumero() != 0,
                          r.LibelleReglFournNom() != 0, r.CommentaireLibelleReglFourn() != 0};
    s.compteFournisseur = TexteSociete(r.CompteDefaut7());
    s.compteClient = TexteSociete(r.CompteDefaut8());
    s.compteBanque = TexteSociete(r.CompteDefaut9());
    // The getters' numbers do not follow the array positions: purchases take 3, 5, 1 and sales 4,
    // 6, 2, so the same index matches on both sides.
    s.compteAchat = {TexteSociete(r.CompteAchatVente3()), TexteSociete(r.CompteAchatVente5()),
                     TexteSociete(r.CompteAchatVente1())};
    s.compteVente = {TexteSociete(r.CompteAchatVente4()), TexteSociete(r.CompteAchatVente6()),
                     TexteSociete(r.CompteAchatVente2())};
    s.comptePortAchat = TexteSociete(r.CompteDivers1());
    s.comptePortVente = TexteSociete(r.CompteDivers2());
    s.compteRemiseAchat = TexteSociete(r.CompteDivers3());
    s.compteRemiseVente = TexteSociete(r.CompteDivers4());
    // One record field serves both the additional discount and the early-payment discount; the
    // sales side does the same.
    s.compteRemiseSuppAchat = s.compteEscompteAchat = TexteSociete(r.CompteDefaut1());
    s.compteRemiseSuppVente = s.compteEscompteVente = TexteSociete(r.CompteDefaut2());
    s.compteFraisVente = TexteSociete(r.CompteDefaut5());
    s.compteFraisAchat = TexteSociete(r.CompteDefaut6());
    // The accounts by VAT code: where the first lies and how far apart they are.
    const struct {
        // A pointer to member lets one loop fill all ten tables; each must hold ten accounts, as
        // the loop does not check the size.
        std::array<Chaine, 10> TransfertSociete::*comptes;
        uint32_t offset, pas;
    } parCode[] = {
        {&TransfertSociete::tvaAchat, Societe::kCompteTva0AOffset, kBlocTaux},
        {&TransfertSociete::tvaVente, Societe::kCompteTva0BOffset, kBlocTaux},
        {&TransfertSociete::tpfAchat, Societe::kCompteTpf0AOffset, kBlocTaux},
        {&TransfertSociete::tpfVente, Societe::kCompteTpf0BOffset, kBlocTaux},
        {&TransfertSociete::tvaAchatBis, Societe::kCompteTvaEncAOffset, kBlocTaux},
        {&TransfertSociete::tvaVenteBis, Societe::kCompteTvaEncBOffset, kBlocTaux},
        {&TransfertSociete::deeeAchat, Societe::kCompteAchatTva0Offset, kBlocComptes},
        {&TransfertSociete::deeeVente, Societe::kCompteVenteTva0Offset, kBlocComptes},
        {&TransfertSociete::ecoAchat, Societe::kCompteAchatTva0BisOffset, kBlocComptes},
        {&TransfertSociete::ecoVente, Societe::kCompteVenteTva0BisOffset, kBlocComptes},
    };
    // Slot i starts at offset + pas * i: for i = 3 that is 219 bytes after the first VAT account,
    // but 96 after the first DEEE account.
    for (const auto& bloc : parCode)
        for (uint32_t i = 0; i < 10; ++i)
            (s.*bloc.comptes)[i] = TexteSociete(b, bloc.offset + bloc.pas * i, kLargeurCompte);
    s.devise = TexteSociete(r.CodeDevise());
    s.analytiqueTiers = r.TransfertAnalytiqueTiers() != 0;
    s.tvaEncaissementVente = r.TvaEncaissementVente() != 0;
    s.tvaEncaissementAchat = r.TvaEncaissementAchat() != 0;
    s.remiseApartVente = r.RemiseComptaVente() != 0;
    s.remiseApartAchat = r.RemiseComptaAchat() != 0;
    s.remiseSuppApartVente = r.RemiseSuppComptaVente() != 0;
    s.remiseSuppApartAchat = r.RemiseSuppComptaAchat() != 0;
    s.pointageReglements = r.PointageReglements() != 0;
    s.detailReglementsClients = r.DetailReglementsClients() != 0;
    s.detailReglementsFourns = r.DetailReglementsFourn() != 0;
    s.detailComposants = r.DetailComposants() != 0;
    return s;
}

// Works on a company already read: a journal left empty in the replacements keeps the company's
// own code.
void JournauxRemplaces::Appliquer(TransfertSociete& societe) const {
    const std::pair<const Chaine*, Chaine*> journaux[] = {
        {&vente, &societe.jlVente},   {&achat, &societe.jlAchat},
        {&banque, &societe.jlBanque}, {&valEnc, &societe.jlValEnc},
        {&od, &societe.jlOD},         {&decaissement, &societe.jlDecaissement}};
    for (const auto& [remplacant, journal] : journaux)
        if (!remplacant->IsEmpty())
            *journal = *remplacant;
    // Not among the pairs above, so it is cleared on every call, even when all six replacements
    // are empty.
    societe.jlCaisse = Chaine();
}

} // namespace tx::accounting
