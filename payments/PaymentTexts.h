// What the payments windows show and keep alike: field and amount texts, and the period dates
// kept in the settings as date texts.
#pragma once

#include "core/Chaine.h"
#include "core/Currency.h"
#include "env/Date.h"
#include "platform/os/RegKey.h"
#include "tables/base/ChoiceList.h"

#include <cstdint>
#include <string_view>

namespace tx::payments {

inline constexpr const char* kValeurDebut = "Date D\xE9"
                                            "but";
inline constexpr const char* kValeurFin = "Date Fin";
inline constexpr const char* kValeurCopie = "Copie Paiement dans la Pi\xE8"
                                            "ce";

// The remittance windows' sort by document number (the sort by date and document number adds
// "2"), kept under the side's payments key.
inline constexpr const char* kValeurTriPieces = "Index Remise en Banque";

// The payment generation's choices, kept for the remittance windows under the side's key.
inline constexpr const char* kCleGenererClients = "G\xE9n\xE9rer R\xE8glements/Client";
inline constexpr const char* kCleGenererFourn = "G\xE9n\xE9rer R\xE8glements/Fourn";
inline constexpr const char* kValeurTypeMode = "Type Mode de r\xE8glement";
inline constexpr const char* kValeurDevise = "Devise";
inline constexpr const char* kValeurDateGeneres = "Date de Paiements g\xE9n\xE9r\xE9s";
inline constexpr const char* kValeurModeGeneres = "Mode de r\xE8glement";

// The payments windows' own messages, by string id: a line refused for its method or for its
// zero amount, "Tout pointer" refused, a debit's or a transfer's date missing.
inline constexpr uint32_t kModeReglIncorrect = 5645;
inline constexpr uint32_t kToutPointerImpossible = 68620;
inline constexpr uint32_t kMontantReglementNul = 68621;
inline constexpr uint32_t kDatePrelevementRequise = 68617;
inline constexpr uint32_t kDateVirementRequise = 68618;

Chaine TexteChampFixe(std::string_view champ);
// An amount with the dossier's decimals and a decimal comma, zero included ("0,00").
Chaine TexteMontant(const ECurrency& montant);
// A date kept as text under `cle`; today when missing or invalid.
sDate DateLue(const ERegKey& cle, const char* nom);
void EcritDate(const ERegKey& cle, const char* nom, const sDate& date);
sDate Aujourdhui();
// A date as the settings and the questions write it.
Chaine TexteDate(const sDate& date);
// Tells the user "Opération impossible !" with the text of string `raison` beneath it.
void RefuseOperation(uint32_t raison);
// The sequences of a direct-debit mandate by their values (0: none, shown empty).
ChoiceList ChoixSequencesMandat();

} // namespace tx::payments
