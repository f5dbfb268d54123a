// Texts and kept dates of the payments windows.
#include "payments/PaymentTexts.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"

#include <string>

namespace tx::payments {

namespace {
// The date texts of the settings (EDate::DateToString): day, month and year in figures.
constexpr int kFormatDate = 229;
// Read back as a typed date is read: in the language's order of day, month and year. (The
// writing style has no pattern of the same number for reading.)
constexpr int kLectureDate = -1;
} // namespace

Chaine TexteChampFixe(std::string_view champ) {
    return Chaine(champ.data(), int(champ.size()));
}

Chaine TexteMontant(const ECurrency& montant) {
    const int decimales = tx::montants::Decimales();
    if (montant != ECurrency())
        return montant.ToChaine(decimales, 16, ',');
    // Zero too shows its decimals, as every other amount does.
    const std::string zero = decimales > 0 ? "0," + std::string(size_t(decimales), '0') : "0";
    return Chaine(zero.c_str());
}

sDate Aujourdhui() {
    sDate d{};
    d.Today();
    return d;
}

sDate DateLue(const ERegKey& cle, const char* nom) {
    sDate lue{};
    const Chaine texte = ERegValue(cle, Chaine(nom)).Get("");
    return !texte.IsEmpty() && lue.ParseStyle(texte, kLectureDate) && lue.IsValid() ? lue
                                                                                    : Aujourdhui();
}

Chaine TexteDate(const sDate& date) {
    return date.DateToString(kFormatDate);
}

void EcritDate(const ERegKey& cle, const char* nom, const sDate& date) {
    ERegValue(cle, Chaine(nom)).Set(TexteDate(date));
}

void RefuseOperation(uint32_t raison) {
    const Chaine texte = tx::core::ResourceText(raison);
    TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kOperationImpossible), kTaskOk,
                   &texte, TaskIcon::Error, 0);
}

ChoiceList ChoixSequencesMandat() {
    namespace ids = tx::res::ids;
    ChoiceList sequences;
    sequences.AddItem(Chaine(), 0);
    for (uint32_t texte : {ids::kSequencePonctuel, ids::kSequencePremier, ids::kSequenceSuivant,
                           ids::kSequenceDernier})
        sequences.AddItem(tx::core::ResourceText(texte), int32_t(sequences.Items().size()));
    return sequences;
}

} // namespace tx::payments
