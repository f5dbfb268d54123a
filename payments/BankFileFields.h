// What the bank files of the remittances take alike from the records: texts of fixed fields,
// identifiers kept as raw bytes, document references, each payment's end-to-end
// identification, the bank's booking mode and file options, and what the user is told.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/Paiement.h"
#include "env/Date.h"
#include "platform/banking/DirectDebitOrder.h"
#include "platform/banking/ExportMessages.h"

#include <cstring>
#include <string_view>

class CSociete;
class CWnd;

namespace tx::payments {

// The refusals of the remittance files that only they give.
inline constexpr uint32_t kClientIntrouvable =
    68615; // "Le client %s du règlement est introuvable..."
inline constexpr uint32_t kSequenceInconnue = 68614; // "%s : le type de séquence du mandat..."

Chaine FieldText(std::string_view text);

template <class T> T Stored(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// An amount in cents, rounded once, half away from zero, as every bank file writes it.
int64_t Centimes(double montant);

// A prefix of at most `largeur` characters, followed by the number when it is not 0.
Chaine TexteNumero(const char* prefixe, size_t largeur, int32_t numero);
// The text of the method `libelle` followed by the documents the payment settles (its own, else
// those of the due dates it is pointed on) and by its comment.
Chaine TexteRemiseInfo(uint32_t libelle, const tx::rec::Paiement& p);
// The bank's end-to-end template expanded for today and the payment in a SEPA file when it has
// one; otherwise the payment's identifier. The templates take the day the file is made, whose
// count of files they carry, not the day of the debit or of the transfer. An expansion longer
// than a SEPA identifier loses the template's own text, never its variables.
Chaine IdentifiantBout(const tx::rec::Paiement& p, bool sepa, const Chaine& modele,
                       CSociete& societe);
// The bank's message identification template expanded for today.
Chaine IdentifiantMessage(std::string_view modele, CSociete& societe);
// The bank's booking mode as the files state it: -1 not stated, 1 one entry, 0 one per payment.
int ComptabilisationLot(const tx::rec::Banque& b);
tx::banking::FileOptions OptionsFichier(const tx::rec::Banque& b);
// Tells the user the reasons of a refused file, or the remarks on a file written; `ecrit`.
bool AnnonceExport(CWnd* parent, bool ecrit, const tx::banking::ExportMessages& messages);

} // namespace tx::payments
