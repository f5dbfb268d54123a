// Sending sales documents to another installation: the exchange mail sent through the user's
// mail settings, the documents sent flagged, the list command that sends the selection and the
// menu command whose wizard chooses the documents and how they leave.
#pragma once

#include "core/Chaine.h"
#include "platform/mail/SmtpSender.h"

#include <cstdint>
#include <vector>

class CWnd;
struct EToEMsg;

namespace tx::exchange {

inline constexpr unsigned kCommandeEnvoiEToE = 20219;
inline constexpr unsigned kCommandeEnvoiPiecesVente = 20221;

// The exchange mail to its recipient's addresses (separated by "; ") from the sending firm
// (the reference): the subject, the documents' descriptions as text and the attached files.
tx::mail::SendResult EnvoieMessageEToE(const EToEMsg& message);

// Each document at `positions` marked as sent by exchange.
void MarquePiecesEnvoyees(const std::vector<int32_t>& positions);

// The documents at `positions` written into "Pieces.xml" of the temporary folder, attached to
// `message` and sent; flagged once the mail left, the user told when it did not. The usage
// counter `compteurEnvoyees` counts the documents of a mail that left, another one each mail
// that did not. False when no document was written (nothing sent).
bool EnvoiePiecesParMail(const std::vector<int32_t>& positions, EToEMsg& message, CWnd* parent,
                         int compteurEnvoyees);

// The documents of `kind` at `positions` (in this order) sent by exchange mail to the
// recipient the user names; `reference` is the sending firm. Flags the documents once the mail
// left; the dossier's event log keeps who was sent what, sent or not.
void EnvoiPiecesEToE(uint8_t kind, const std::vector<int32_t>& positions, const Chaine& reference,
                     CWnd* parent);

// The documents the sending wizard chooses sent by exchange mail or written into the XML file
// the user names; `reference` is the sending firm. Documents that left are flagged.
void EnvoiPiecesVente(const Chaine& reference, CWnd* parent);

} // namespace tx::exchange
