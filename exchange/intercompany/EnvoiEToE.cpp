// Sending sales documents to another installation by exchange mail.
#include "exchange/intercompany/EnvoiEToE.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ProcessTempFolder.h"
#include "core/ResourceText.h"
#include "core/UsageLog.h"
#include "documents/CPiece.h"
#include "dossier/EEventLog.h"
#include "entry/EntryHost.h"
#include "exchange/intercompany/EToEFile.h"
#include "exchange/intercompany/EToEMsg.h"
#include "exchange/intercompany/EnvoiE2EDlg.h"
#include "exchange/intercompany/WizEnvoiCommandes.h"
#include "platform/mail/MailSettings.h"
#include "resources/StringIds.h"

#include <string>

namespace tx::exchange {

namespace {

namespace ids = tx::res::ids;

// Writes chosen documents into an exchange file and mails it, or leaves it where the user wants
// it. EnvoiPiecesEToE starts from a list's selection and asks for the recipient; EnvoiPiecesVente
// runs a wizard that ends in either a mail or a file. Both mail routes meet in
// EnvoiePiecesParMail, which writes the file, attaches it, sends the mail and then flags the
// documents. Flagging comes last on each route, so a sending that failed leaves its documents
// unflagged. Of the two, the list route alone writes to the event log.
constexpr const char* kCodeJournalEnvoi = "ESD";

// Usage counters of the sending: documents mailed from the wizard, mails not sent (nothing
// written, or the mail refused), documents sent from a list or written into a file from the
// wizard, files with nothing written.
constexpr int kUsageMailAssistant = 2010, kUsageMailEchoue = 2011, kUsageEnvoyees = 2012,
              kUsageFichierVide = 2013;

std::string EnvoiUtf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(text.c_str());
}

// The event-log text of a sending: the recipient, the kind, then each document.
Chaine JournalEnvoi(const EToEMsg& message, const Chaine& kindName,
                    const std::vector<int32_t>& positions) {
    Chaine text;
    text.FormatRes(ids::kEnvoiEToEJournal, message.Recipient.name.c_str(),
                   message.Recipient.address.c_str(), kindName.c_str());
    CPiece pieces;
    for (const int32_t position : positions) {
        // A position that can no longer be read is left out of the text; the other documents are
        // still listed.
        if (pieces.RePos(position) < 0)
            continue;
        const std::string prefix(pieces.Rec().Prefixe());
        text += Chaine().FormatRes(ids::kEnvoiEToEJournalPiece, prefix.c_str(),
                                   int(pieces.Rec().Numero()));
    }
    return text;
}

} // namespace

tx::mail::SendResult EnvoieMessageEToE(const EToEMsg& message) {
    tx::mail::MailMessage mail;
    const std::string addresses = message.Recipient.address.c_str();
    // Each address becomes a recipient of its own, all under the same name: "a; b" gives two
    // entries. The separator must stay the "; " that the recipient dialog joins with. After the
    // last address start passes the text's size, which ends the loop, and a trailing separator
    // gives an empty piece that is skipped.
    for (size_t start = 0; start <= addresses.size();) {
        const size_t end = std::min(addresses.find("; ", start), addresses.size());
        const std::string address = addresses.substr(start, end - start);
        start = end + 2;
        if (!address.empty())
            mail.to.push_back(
                {EnvoiUtf8(Chaine(address.c_str())), EnvoiUtf8(message.Recipient.name)});
    }
    const tx::mail::MailSettings settings = tx::mail::LoadMailSettings();
    // The sending firm travels as the sender's name.
    mail.from = {settings.sender.address,
                 message.Reference.IsEmpty() ? settings.sender.name : EnvoiUtf8(message.Reference)};
    mail.subject = EnvoiUtf8(message.Subject);
    mail.body = EnvoiUtf8(message.Data);
    // The path alone is handed over here; the displayName kept in the message is not used.
    for (const EToEFile& file : message.Files)
        mail.attachments.push_back(file.path);
    return tx::mail::SendMail(settings, std::move(mail));
}

void MarquePiecesEnvoyees(const std::vector<int32_t>& positions) {
    CPiece pieces;
    for (const int32_t position : positions) {
        // RePos makes the document the current record, the one that the flag and Update below act
        // on. A position that cannot be reached is skipped so that the document read before it is
        // not changed in its place.
        if (pieces.RePos(position) < 0)
            continue;
        pieces.Rec().SetEnvoyeEchange(1);
        pieces.Update();
    }
}

bool EnvoiePiecesParMail(const std::vector<int32_t>& positions, EToEMsg& message, CWnd* parent,
                         int compteurEnvoyees) {
    // The process's own folder: two copies of the program never send each other's file.
    const Chaine path = CombinePath(tx::core::NativeToProgramPath(tx::core::OwnProcessTempFolder()),
                                    kNomFichierEchange);
    // The message is passed along with the file to write; the wizard's file route passes null
    // instead, having no mail to fill.
    const int32_t ecrites = WriteEToEFile(positions, path, &message);
    // Stops before the attachment and the sending, so no mail leaves without documents. The user
    // gets no message from here, only the counter moves.
    if (ecrites == 0) {
        tx::core::CountUsage(kUsageMailEchoue);
        return false;
    }
    message.AddFile(tx::core::NativePath(path), kNomFichierEchange);
    const tx::mail::SendResult result = EnvoieMessageEToE(message);
    // The counter goes up by the number of documents written, not by one per mail: a mail of three
    // documents adds 3. A failed mail adds to the other counter once, whatever it carried.
    if (result.sent) {
        MarquePiecesEnvoyees(positions);
        tx::core::CountUsage(compteurEnvoyees, ecrites);
    } else {
        tx::core::CountUsage(kUsageMailEchoue);
        TaskMessageBox(parent, tx::core::ResourceText(ids::kEnvoiEToEErreur), kTaskOk,
                       &result.problem, TaskIcon::Error, 0);
    }
    // True here means that a mail was attempted, not that it left: a refused mail has already been
    // reported to the user above.
    return true;
}

void EnvoiPiecesEToE(uint8_t kind, const std::vector<int32_t>& positions, const Chaine& reference,
                     CWnd* parent) {
    CEnvoiE2EDlg dialog(reference, parent);
    if (dialog.DoModal() != IDOK)
        return;
    // A reference into the dialog, which must therefore live until the event log is written.
    EToEMsg& message = dialog.m_message;
    const Chaine kindName = tx::entry::KindPlural(kind);
    message.Subject = kindName;
    // Going on after a refused mail is intended: the log entry below is made for each attempt, and
    // is skipped when no document was written.
    if (!EnvoiePiecesParMail(positions, message, parent, kUsageEnvoyees))
        return;
    AddEventLog(kCodeJournalEnvoi, JournalEnvoi(message, kindName, positions), Chaine(), false);
}

void EnvoiPiecesVente(const Chaine& reference, CWnd* parent) {
    CWizEnvoiCommandes wizard(reference, parent);
    // Finishing the wizard with nothing selected counts as giving up: no file is written and no
    // counter moves.
    if (wizard.DoModal() != ID_WIZFINISH || wizard.m_selection.empty())
        return;
    wizard.m_message.Subject = tx::entry::KindPlural(wizard.m_type);
    if (wizard.m_envoiMail) {
        EnvoiePiecesParMail(wizard.m_selection, wizard.m_message, parent, kUsageMailAssistant);
        return;
    }
    // The file the user named is the delivery itself, so the documents are flagged as soon as it
    // is written, without waiting for any mail.
    const int32_t ecrites = WriteEToEFile(wizard.m_selection, wizard.m_fichier, nullptr);
    if (ecrites == 0) {
        tx::core::CountUsage(kUsageFichierVide);
        return;
    }
    MarquePiecesEnvoyees(wizard.m_selection);
    tx::core::CountUsage(kUsageEnvoyees, ecrites);
}

} // namespace tx::exchange
