// The records' fields of the bank files.
#include "payments/BankFileFields.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/banking/SepaText.h"
#include "platform/banking/SepaXml.h"
#include "resources/StringIds.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/ModelesSepa.h"
#include "tables/payments/ReglementsTotaux.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace tx::payments {

Chaine FieldText(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

int64_t Centimes(double montant) {
    return std::llround(montant * 100);
}

Chaine TexteNumero(const char* prefixe, size_t largeur, int32_t numero) {
    Chaine texte(std::string(prefixe, strnlen(prefixe, largeur)).c_str());
    if (numero != 0)
        texte += Chaine().Format("%ld", long(numero));
    return texte;
}

namespace {

// The documents a payment settles: its own, else those of the due dates it is pointed on.
Chaine PiecesReglees(const tx::rec::Paiement& p) {
    using tx::rec::Paiement;
    Chaine pieces = TexteNumero(reinterpret_cast<const char*>(p.Data() + Paiement::kPrefixeOffset),
                                Paiement::kPrefixeWidth, p.Numero());
    if (!pieces.IsEmpty() || p.NumLettrage() == 0)
        return pieces;
    unsigned char cle[24];
    ClePaiement(p, cle);
    CEchLink liens;
    liens.SetCurKey(0);
    liens.SetKeyRange(0, cle, int(sizeof cle), cle, int(sizeof cle));
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        const tx::rec::EchLink l = liens.Rec();
        const Chaine piece = TexteNumero(
            reinterpret_cast<const char*>(l.Data() + tx::rec::EchLink::kPrefixePieceOffset), 4,
            l.NumPiece());
        if (!piece.IsEmpty() && pieces.Find(piece.c_str()) < 0)
            pieces += (pieces.IsEmpty() ? "" : " ") + piece;
    }
    return pieces;
}

} // namespace

Chaine TexteRemiseInfo(uint32_t libelle, const tx::rec::Paiement& p) {
    // The debtor's or the beneficiary's statement shows this text only: the documents paid and
    // the comment typed on the payment.
    Chaine texte = tx::core::ResourceText(libelle) + " " + PiecesReglees(p);
    const Chaine commentaire = FieldText(p.Texte());
    if (!commentaire.IsEmpty())
        texte += " " + commentaire;
    // One blank between words: a document's title pads a short prefix, and an old comment may
    // hold one so padded.
    texte.CollapseRuns(' ');
    return texte;
}

namespace {

// Whether the character at `i` of a template belongs to one of its variables.
bool DansVariable(std::string_view modele, size_t i) {
    const auto variable = [&](size_t at) {
        return at + 1 < modele.size() && modele[at] == '$' &&
               std::strchr("AJXP", modele[at + 1]) != nullptr;
    };
    return variable(i) || (i > 0 && variable(i - 1));
}

// The identifier a template gives, within the 35 characters of a SEPA identifier: a longer one
// loses characters of the template's own text, from its end, never those of its variables, so
// that the day and the count of files, which tell two files of a day apart, stay.
Chaine IdentifiantAjuste(std::string modele,
                         const std::function<Chaine(std::string_view)>& developpe) {
    for (;;) {
        const Chaine identifiant = developpe(modele);
        if (tx::banking::SepaText(identifiant.c_str(), std::string::npos).size() <=
            tx::banking::sepa::kIdLength)
            return identifiant;
        size_t i = modele.size();
        while (i > 0 && DansVariable(modele, i - 1))
            --i;
        if (i == 0)
            return identifiant;
        modele.erase(i - 1, 1);
    }
}

} // namespace

Chaine IdentifiantMessage(std::string_view modele, CSociete& societe) {
    sDate aujourdhui{};
    aujourdhui.Today();
    return IdentifiantAjuste(std::string(modele), [&](std::string_view texte) {
        return ExpandSepaTemplate(texte, societe, aujourdhui);
    });
}

Chaine IdentifiantBout(const tx::rec::Paiement& p, bool sepa, const Chaine& modele,
                       CSociete& societe) {
    if (!sepa || modele.IsEmpty())
        return Chaine().Format("%ld", long(p.IdPaiement()));
    sDate aujourdhui{};
    aujourdhui.Today();
    return IdentifiantAjuste(modele.c_str(), [&](std::string_view texte) {
        return ExpandSepaPaymentTemplate(ExpandSepaTemplate(texte, societe, aujourdhui).c_str(),
                                         p.IdPaiement());
    });
}

int ComptabilisationLot(const tx::rec::Banque& b) {
    return b.Comptabilisation() == 0 ? -1 : b.Comptabilisation() == 2 ? 1 : 0;
}

tx::banking::FileOptions OptionsFichier(const tx::rec::Banque& b) {
    return {b.bEtebacFormate() != 0, b.bIgnorerUTF8() == 0, b.bSepaHeureLocale() != 0};
}

bool AnnonceExport(CWnd* parent, bool ecrit, const tx::banking::ExportMessages& messages) {
    namespace ids = tx::res::ids;
    if (!ecrit || messages.HasMessage()) {
        const Chaine texte = messages.Text();
        TaskMessageBox(
            parent, tx::core::ResourceText(ecrit ? ids::kExportAvecRemarques : ids::kExportRefuse),
            kTaskOk, &texte, ecrit ? TaskIcon::Warning : TaskIcon::Error, 0);
    }
    return ecrit;
}

} // namespace tx::payments
