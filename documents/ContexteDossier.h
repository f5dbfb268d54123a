// The documents' context (DocumentContext.h) as the open dossier gives it: the company record's
// currency, pricing options, weight unit and default warehouse; the dossier's data folder and
// dictionary version and the user logged in; the rates of the currencies table, the action
// history of lines and each supplier's furniture eco-contribution option. Installed once by the
// program, it follows the company record from then on: each reading at an opening and each
// write of it refresh the context.
#pragma once

class CSociete;

namespace tx::documents {

// Puts the currencies' rates, the line history and the suppliers' option in the context, and
// makes the context follow the company record.
void InstallerContexteDossier();
// Takes into the context what the company record and the open dossier say now.
void ChargeContexteDossier(const CSociete& societe);

} // namespace tx::documents
