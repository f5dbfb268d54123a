// The company record as the accounting transfer reads it.
#include "accounting/transfer/TransfertSociete.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace tx::accounting {

namespace {

// The texts of the company record's repeated blocks: the VAT and TPF slots are 73 bytes apart,
// the second VAT account sets 32.
constexpr uint32_t kBlocTaux = 73;
constexpr uint32_t kBlocComptes = 32;
constexpr uint32_t kLargeurCompte = 16;

Chaine TexteSociete(const unsigned char* record, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return Chaine(std::string(text, strnlen(text, width)).c_str());
}

Chaine Texte(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

Chaine PremierCompte(std::initializer_list<Chaine> accounts) {
    for (const Chaine& account : accounts)
        if (!account.IsEmpty())
            return account;
    return Chaine();
}

Chaine TransfertSociete::CompteTVA(int code, bool vente) const {
    const size_t i = size_t(std::clamp(code, 0, int(tvaVente.size()) - 1));
    // VAT due on receipts has accounts of its own.
    if (vente)
        return PremierCompte({tvaEncaissementVente ? tvaVenteBis[i] : tvaVente[i],
                              tx::core::ResourceText(tx::res::ids::kCompteTVAVente)});
    return PremierCompte({tvaEncaissementAchat ? tvaAchatBis[i] : tvaAchat[i],
                          tx::core::ResourceText(tx::res::ids::kCompteTVAAchat)});
}

Chaine TransfertSociete::LibelleDocument(const Chaine& reference, std::string_view nom) const {
    Chaine libelle = libellePiece;
    if (libellePieceReference)
        libelle += reference;
    if (libellePieceNom) {
        const int n = int(std::strlen(libelle.c_str()));
        if (libellePieceReference)
            libelle += " ";
        const int width = std::max(0, 59 - n);
        libelle += Chaine().Format("%-*.*s", width, width, std::string(nom).c_str());
    }
    return libelle;
}

TransfertSociete TransfertSociete::Lire() {
    TransfertSociete s;
    CSociete company;
    if (company.ReadSociete() < 0)
        return s;
    const tx::rec::Societe r = company.Rec();
    const unsigned char* b = company.GetBuffer();
    using Societe = tx::rec::Societe;
    s.jlAchat = Texte(r.JlAchat());
    s.jlVente = Texte(r.JlVente());
    s.jlBanque = Texte(r.JlBanque());
    s.jlValEnc = Texte(r.JournalEncaissementDefaut());
    s.jlOD = Texte(r.JlOD());
    s.jlDecaissement = Texte(r.JlDecaissement());
    s.libellePiece = Texte(r.LibelleFacture());
    s.libellePieceReference = r.Option2502() != 0;
    s.libellePieceNom = true;
    s.compteFournisseur = Texte(r.CompteDefaut7());
    s.compteClient = Texte(r.CompteDefaut8());
    s.compteBanque = Texte(r.CompteDefaut9());
    s.compteAchat = {Texte(r.CompteAchatVente3()), Texte(r.CompteAchatVente5()),
                     Texte(r.CompteAchatVente1())};
    s.compteVente = {Texte(r.CompteAchatVente4()), Texte(r.CompteAchatVente6()),
                     Texte(r.CompteAchatVente2())};
    s.comptePortAchat = Texte(r.CompteDivers1());
    s.comptePortVente = Texte(r.CompteDivers2());
    s.compteRemiseAchat = Texte(r.CompteDivers3());
    s.compteRemiseVente = Texte(r.CompteDivers4());
    s.compteRemiseSuppAchat = s.compteEscompteAchat = Texte(r.CompteDefaut1());
    s.compteRemiseSuppVente = s.compteEscompteVente = Texte(r.CompteDefaut2());
    s.compteFraisVente = Texte(r.CompteDefaut5());
    s.compteFraisAchat = Texte(r.CompteDefaut6());
    for (uint32_t i = 0; i < 10; ++i) {
        s.tvaAchat[i] =
            TexteSociete(b, Societe::kCompteTva0AOffset + kBlocTaux * i, kLargeurCompte);
        s.tvaVente[i] =
            TexteSociete(b, Societe::kCompteTva0BOffset + kBlocTaux * i, kLargeurCompte);
        s.tpfAchat[i] =
            TexteSociete(b, Societe::kCompteTpf0AOffset + kBlocTaux * i, kLargeurCompte);
        s.tpfVente[i] =
            TexteSociete(b, Societe::kCompteTpf0BOffset + kBlocTaux * i, kLargeurCompte);
        s.tvaAchatBis[i] =
            TexteSociete(b, Societe::kCompteAchatTva0BisOffset + kBlocComptes * i, kLargeurCompte);
        s.tvaVenteBis[i] =
            TexteSociete(b, Societe::kCompteVenteTva0BisOffset + kBlocComptes * i, kLargeurCompte);
    }
    s.devise = Texte(r.CodeDevise());
    s.analytiqueTiers = r.TransfertAnalytiqueTiers() != 0;
    return s;
}

void JournauxRemplaces::Appliquer(TransfertSociete& societe) const {
    const std::pair<const Chaine*, Chaine*> journaux[] = {
        {&vente, &societe.jlVente},   {&achat, &societe.jlAchat},
        {&banque, &societe.jlBanque}, {&valEnc, &societe.jlValEnc},
        {&od, &societe.jlOD},         {&decaissement, &societe.jlDecaissement}};
    for (const auto& [remplacant, journal] : journaux)
        if (!remplacant->IsEmpty())
            *journal = *remplacant;
    societe.jlCaisse = Chaine();
}

} // namespace tx::accounting
