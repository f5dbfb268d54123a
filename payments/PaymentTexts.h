// What the payments windows show and keep alike: field and amount texts, and the period dates
// kept in the settings as date texts.
#pragma once

#include "core/Chaine.h"
#include "core/Currency.h"
#include "env/Date.h"
#include "platform/os/RegKey.h"

#include <string_view>

namespace tx::payments {

inline constexpr const char* kValeurDebut = "Date D\xE9"
                                            "but";
inline constexpr const char* kValeurFin = "Date Fin";
inline constexpr const char* kValeurCopie = "Copie Paiement dans la Pi\xE8"
                                            "ce";

Chaine TexteChampFixe(std::string_view champ);
// An amount with the dossier's decimals and a decimal comma.
Chaine TexteMontant(const ECurrency& montant);
// A date kept as text under `cle`; today when missing or invalid.
sDate DateLue(const ERegKey& cle, const char* nom);
void EcritDate(const ERegKey& cle, const char* nom, const sDate& date);
sDate Aujourdhui();
// A date as the settings and the questions write it.
Chaine TexteDate(const sDate& date);

} // namespace tx::payments
