/*
 * Merges one RTF model with a walk over customer or supplier records and routes each result.
 * GenerateLetters builds a LetterMerge, whose constructor binds the table to the merge variables
 * and parses the model once; Run then moves the table from record to record and calls Letter,
 * which renders from the table's current buffer. Separate mails leave and SMS are queued during
 * the walk, while opened, printed or grouped letters pile up in one joined document that Finish
 * writes out. The record buffer is shared state, so positioning and address changes must come
 * before rendering.
 */
#include "crm/letters/LetterRun.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/LetterFolders.h"
#include "crm/letters/MergeVariables.h"
#include "crm/letters/RtfJoiner.h"
#include "crm/letters/SendSMSFromStorage.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/AppContext.h"
#include "env/Date.h"
#include "fields/ErCollecField.h"
#include "platform/engine/EDataTable.h"
#include "platform/mail/MailSettings.h"
#include "platform/mail/SmtpSender.h"
#include "platform/os/ShellOpen.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/Rtf.h"
#include "platform/ui/Text.h"
#include "print/options/RangePrintTable.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/SmsRecipient.h"
#include "tables/reference/CPays.h"
#include "windows/controls/ProgressDialogs.h"

#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

namespace tx::crm {

namespace {

namespace ids = tx::res::ids;

// The code takes bytes 0 to 10 of a record and the name bytes 11 to 62. The same numbers are used
// for customers and suppliers, so both records must keep this layout.
constexpr int kLetterCodeWidth = 11;
constexpr int kLetterNameOffset = 11;
constexpr int kLetterNameWidth = 52;
constexpr int kActionMailSent = 4;
constexpr int kActionLetter = 6;
constexpr int kActionSmsSent = 9;
// Where the contact data block starts in a contact record.
constexpr size_t kLetterContactBlock = 12;

Chaine RecordText(const EDataTable& table, int offset, int width) {
    const auto* text = reinterpret_cast<const char*>(table.GetBuffer()) + offset;
    // A value that fills its field has no terminating zero; strnlen stops at the field's width
    // instead of running into the next field.
    return Chaine(std::string(text, strnlen(text, size_t(width))).c_str());
}

std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(text.c_str());
}

// The values every letter of a run shares: its day, its hour and the user who ran it.
void SetSystemValues(RemplFieldAccess& access) {
    EDate today;
    today.Today();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char hour[8];
    std::snprintf(hour, sizeof hour, "%02d:%02d", local.tm_hour, local.tm_min);
    access.SetValue(Chaine("Systeme"), Chaine("Date"), today.ToText(false));
    // Set once, before the walk, so the letters of a long run all carry the hour it began. A model
    // reaches them as fields of the table name "Systeme".
    access.SetValue(Chaine("Systeme"), Chaine("Heure"), Chaine(hour));
    access.SetValue(Chaine("Systeme"), Chaine("Utilisateur"), AppContext::Get().currentUser);
}

// The merge of one model over the records of one table, and what the run does with each
// letter.
class LetterMerge {
public:
    LetterMerge(const LetterRun& run, CWnd* parent)
        : m_run(run), m_parent(parent), m_table(run.table, {m_customers ? "sCliCode" : "sFrnCode"},
                                                {m_customers ? "sCliRaisonSoc" : "sFrnRaisonSoc"},
                                                m_customers ? "Statut" : nullptr) {
        // The record with the records it links to, the dossier's information and company.
        m_variables.AddTable(m_table, true);
        m_variables.AddDossierRecords(true);
        SetSystemValues(m_variables.Access());
        Chaine model;
        // A model that cannot be read counts as empty text; the run still goes through the
        // records.
        if (!model.ReadFromFile(run.modelPath))
            model.Empty();
        // Comes after the tables and system values are registered, since parsing receives the
        // variables the model may name. One parse serves the whole run.
        m_variables.Parse(m_engine, model, PieceFormat::Rtf);
        if (run.output == LetterOutput::Mail)
            m_mail = tx::mail::LoadMailSettings();
        if (run.output == LetterOutput::Sms && run.smsStorage)
            m_smsAdder = run.smsStorage->GetAdder();
    }

    LetterOutcome Run() {
        CProgressPrintDlg progress(m_parent, TRUE);
        progress.Create(m_parent);
        progress.SetCaption(tx::core::ResourceText(ids::kGenerationDocument).c_str());
        // Handles the record the table now stands on; false ends the walk. Cancelling is looked at
        // after the letter, so the current one is completed, and Finish still delivers what was
        // merged until then.
        const auto each = [&](int32_t position) {
            m_positions.push_back(position);
            progress.SetDetailText((RecordText(m_table, 0, kLetterCodeWidth) + " - " +
                                    RecordText(m_table, kLetterNameOffset, kLetterNameWidth))
                                       .c_str());
            Letter();
            return !progress.IsCancelled();
        };
        if (!m_run.ids.empty()) {
            // Records given by position skip the key, range, condition and birthday tests, and one
            // that RePos cannot reach is passed over. The comma expression lays the chosen
            // addresses over the buffer after RePos has loaded the record and before the letter
            // reads it.
            for (const int32_t id : m_run.ids)
                if (m_table.RePos(id) >= 0 && (ChosenAddresses(), !each(id)))
                    break;
        } else {
            m_table.SetCurKey(m_run.key);
            m_table.SetOrder(m_run.ascending);
            m_table.SetRange(m_run.range);
            m_table.SetCondition(m_run.condition);
            // A customer outside the birthday range makes the condition false and the walk goes
            // on; only a false from each, on cancelling, breaks it.
            for (int32_t at = m_table.GetFirst(); at >= 0; at = m_table.GetNext())
                if (BirthdayHolds() && !each(at))
                    break;
        }
        progress.DestroyWindow();
        Finish();
        return m_outcome;
    }

private:
    bool BirthdayHolds() const {
        return !m_customers || !m_run.birthdays ||
               CClient::AnniversaireEntre(tx::rec::Client(m_table.GetBuffer()),
                                          m_run.birthdays->first, m_run.birthdays->second);
    }

    // The addresses the user chose over the record's billing and delivery addresses.
    void ChosenAddresses() {
        // One pair of offsets is used below for both tables, which holds only while the suppliers'
        // order and pick-up addresses sit where the customers' billing and delivery addresses do.
        static_assert(
            tx::rec::Client::kAdresseFactOffset == tx::rec::Fourn::kAdresseCommandeOffset &&
            tx::rec::Client::kAdresseLivOffset == tx::rec::Fourn::kAdresseEnlevementOffset);
        const uint32_t offsets[2] = {tx::rec::Client::kAdresseFactOffset,
                                     tx::rec::Client::kAdresseLivOffset};
        for (size_t i = 0; i < 2; ++i)
            if (m_run.addresses[i])
                std::memcpy(m_table.GetBuffer() + offsets[i], m_run.addresses[i]->data(),
                            m_run.addresses[i]->size());
    }

    // Finds the first contact, drops customers who cannot be reached by the chosen channel,
    // renders, then sends, queues or joins the letter. Without a contact, recipient and mobile
    // stay empty, which matters only for mail and SMS: an opened letter needs neither.
    void Letter() {
        const Chaine code = RecordText(m_table, 0, kLetterCodeWidth);
        tx::mail::MailAddress recipient;
        ESMSRecipient mobile;
        CContacts contacts;
        // The view points into code, which therefore has to stay alive and unchanged through the
        // lookup.
        const std::string_view key(code.c_str(), size_t(code.GetLength()));
        if ((m_customers ? contacts.GetFirstClientIndex8(key)
                         : contacts.GetFirstFournIndex8(key)) >= 0) {
            Chaine address(std::string(contacts.Rec().Email()).c_str());
            // Trimmed so that an address made of spaces counts as none in the tests below.
            address.TrimLeft(' ').TrimRight(' ');
            recipient = {Utf8(address),
                         Utf8(Chaine(std::string(contacts.Rec().Interlocuteur()).c_str()))};
            mobile = MobileOf(contacts);
        }
        // Leaving before the rendering keeps the customer out of the letter count and out of a
        // grouped document.
        if (m_run.output == LetterOutput::Mail && m_customers && recipient.address.empty())
            return;
        if (m_run.output == LetterOutput::Sms && m_customers && !mobile.IsValid())
            return;
        Chaine letter;
        m_engine.Render(letter, nullptr);
        ++m_outcome.letters;
        if (m_run.output == LetterOutput::Sms) {
            QueueSms(letter, mobile, code);
            return;
        }
        if (m_run.output == LetterOutput::Open || m_run.grouped) {
            m_joined.Append(letter);
            if (!recipient.address.empty())
                m_recipients.push_back(recipient);
            // Run pushes the position before calling Letter, so back() is the current record.
            // Finish later files actions for these merged records and not for those skipped above.
            m_merged.push_back(m_positions.back());
            return;
        }
        if (recipient.address.empty())
            return;
        const Chaine file = GetTempLetterPath(m_run.model, code);
        if (!letter.WriteToFile(file))
            return;
        // The action is filed only for a mail that went out; a failed one leaves no trace in the
        // history.
        if (Send({recipient}, file, code))
            RecordActions({m_positions.back()}, file, kActionMailSent, m_run.subject,
                          m_run.message);
    }

    // The mobile number of the record's contact, completed with the country of the record's
    // address; not valid when there is none.
    ESMSRecipient MobileOf(CContacts& contacts) const {
        const auto block = tx::parties::ContactBlock::Read(
            reinterpret_cast<const char*>(contacts.GetBuffer()) + kLetterContactBlock);
        if (block.portable.IsEmpty())
            return {};
        unsigned char* record = m_table.GetBuffer();
        // A number without its country cannot be completed, so the country comes from the
        // customer's billing address or the supplier's order address, not from the contact.
        const int16_t country = m_customers ? tx::rec::Client(record).PaysFact()
                                            : tx::rec::Fourn(record).PaysCommande();
        const tx::parties::SmsRecipient found = tx::parties::SmsRecipient::FromThirdPartyContact(
            block, {RecordText(m_table, kLetterNameOffset, kLetterNameWidth)},
            CPays::FindInfoPays(country), Chaine());
        return ESMSRecipient(found.number, found.countryCode, found.name);
    }

    // The letter as plain text, an SMS to the record's mobile; letters chosen one by one are
    // filed as "SMS Sortant" actions.
    void QueueSms(const Chaine& letter, const ESMSRecipient& mobile, const Chaine& code) {
        // Suppliers are not filtered before rendering, so one without a valid mobile is stopped
        // here. The adder is null when the run has no SMS storage.
        if (!mobile.IsValid() || !m_smsAdder)
            return;
        // RtfToText converts in place; the copy leaves the RTF in letter intact for the file
        // written below.
        Chaine text(letter);
        text.RtfToText();
        text.TrimRight(Chaine(" \r\n\t"));
        ESMS sms{ESMSText(text), {}};
        sms.recipients.Add(mobile);
        m_smsAdder->Add(sms);
        const Chaine file = GetTempLetterPath(m_run.model, code);
        // A run over the whole table has no ids and files no SMS action, even when recordActions
        // is set.
        if (!m_run.ids.empty() && letter.WriteToFile(file))
            RecordActions({m_positions.back()}, file, kActionSmsSent, Chaine("SMS"), text);
    }

    // One e-mail of the run; a failure is kept for the report at the end.
    bool Send(std::vector<tx::mail::MailAddress> to, const Chaine& letterFile, const Chaine& code) {
        tx::mail::MailMessage message;
        message.to = std::move(to);
        message.subject = Utf8(m_run.subject);
        message.body = Utf8(m_run.message);
        for (const Chaine& attachment : m_run.attachments)
            message.attachments.push_back(tx::core::NativePath(attachment));
        message.attachments.push_back(tx::core::NativePath(letterFile));
        const tx::mail::SendResult result = tx::mail::SendMail(m_mail, std::move(message));
        if (result.sent) {
            ++m_outcome.mailsSent;
            return true;
        }
        ++m_outcome.mailsFailed;
        // One line per failure, code first: "C001 : " and the problem. A grouped mail passes an
        // empty code, so its line starts with " : ".
        m_failures +=
            (m_failures.IsEmpty() ? Chaine() : Chaine("\n")) + code + " : " + result.problem;
        return false;
    }

    // The actions of the customers at `positions` whose history is kept, each filed with a
    // copy of `file`; the path of the last copy, empty when none was filed.
    Chaine RecordActions(const std::vector<int32_t>& positions, const Chaine& file, int kind,
                         const Chaine& subject, const Chaine& message) {
        // For suppliers the result is empty, which callers must read as "nothing filed" and not as
        // an error.
        if (!m_run.recordActions || !m_customers)
            return Chaine();
        sDemandeLettres request;
        request.clients = positions;
        request.titre = subject;
        request.texte = message;
        request.fichier = file;
        request.codeAffaire = m_run.dealCode;
        request.objet = m_run.dealSubject;
        request.typeAction = kind;
        request.nomDate = true;
        CHistAction actions;
        if (actions.AddLettres(request) <= 0)
            return Chaine();
        // The field is cut at its first zero byte; when it has none, find gives npos and substr
        // keeps the full width.
        return Chaine(
            std::string(actions.Rec().Fichier().substr(0, actions.Rec().Fichier().find('\0')))
                .c_str());
    }

    // Ends the run according to its output: SMS sending is handed to the idle queue, mail sends
    // the grouped message and reports failures, and the rest is written as one document and filed,
    // then printed or opened.
    void Finish() {
        if (m_run.output == LetterOutput::Sms) {
            // Confirmed and sent once the letter dialog is gone.
            auto* sending = new CSendSMSFromStorage(m_run.smsProvider, m_run.smsSettings,
                                                    m_run.smsStorage, m_run.smsDeferred);
            EIdleMessageManager::Default().Post(sending);
            // Gives up the reference held since new; sending must not be used after this line.
            sending->Release();
            return;
        }
        if (m_run.output == LetterOutput::Mail) {
            // A grouped mail needs at least one merged letter and one address. All recipients go
            // into the one message, so it counts as a single mail sent or failed.
            if (m_run.grouped && !m_joined.IsEmpty() && !m_recipients.empty()) {
                const Chaine file = GetTempLetterPath(m_run.model, Chaine());
                if (m_joined.Document().WriteToFile(file) && Send(m_recipients, file, Chaine()))
                    RecordActions(m_merged, file, kActionMailSent, m_run.subject, m_run.message);
            }
            if (m_outcome.mailsFailed > 0) {
                Chaine text;
                text.FormatRes(ids::kLettresMailsNonEnvoyes, m_outcome.mailsSent,
                               m_failures.c_str());
                TaskMessageBox(m_parent, text, kTaskOk, nullptr, TaskIcon::Warning, 0);
            }
            return;
        }
        if (m_outcome.letters == 0) {
            TaskMessageBox(m_parent, tx::core::ResourceText(ids::kAucuneFicheTiers), kTaskOk,
                           nullptr, TaskIcon::Information, 0);
            return;
        }
        const Chaine file = GetTempLetterPath(m_run.model, Chaine());
        if (!m_joined.Document().WriteToFile(file))
            return;
        // Letters filed in the customers' history are opened from their filed copy.
        const Chaine filed =
            RecordActions(m_merged, file, kActionLetter, m_run.subject, m_run.message);
        // The filed path is used when there is one, so changes made in the editor go to the copy
        // in the history and not to the temporary file. With several customers it is the last copy
        // filed.
        m_outcome.files.push_back(filed.IsEmpty() ? file : filed);
        if (m_run.print)
            Print(m_outcome.files.back());
        else
            ShellOpenFile(tx::core::NativePath(m_outcome.files.back()).c_str(), m_parent);
    }

    // The joined letters, one page each at least, on the current printer.
    void Print(const Chaine& file) {
        Chaine rtf;
        // Starts as the file's path, so that a file that cannot be read is named in the message;
        // once it is read, the text is cleared for the printer's own error.
        std::string error = tx::core::NativePath(file);
        if (rtf.ReadFromFile(file)) {
            QTextDocument document;
            // What a damaged model leaves readable is printed all the same.
            tx::ui::ReadRtf(std::string_view(rtf.c_str(), size_t(rtf.GetLength())), document);
            error.clear();
            if (tx::report::PrintTextDocument(document, tx::report::kPrinterDefault,
                                              tx::ui::FromCp1252(m_run.model.c_str()), error))
                return;
        }
        Chaine text;
        text.FormatRes(ids::kImpressionEchouee, tx::core::Utf8ToCp1252Lossy(error).c_str());
        TaskMessageBox(m_parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    }

    // Held by reference: the run must outlive the merge, as it does in GenerateLetters, where the
    // merge is a local.
    const LetterRun& m_run;
    CWnd* m_parent;
    // Members are initialised in declaration order: this one reads m_run and is itself read while
    // m_table is built, so it must stay between the two.
    bool m_customers = m_run.table == tx::rec::Client::kTable;
    tx::print::CRangePrintTable m_table;
    // After the table: it unlinks the table before the table goes.
    MergeVariables m_variables;
    RemplEngine m_engine;
    tx::mail::MailSettings m_mail;
    std::shared_ptr<ESMSAdder> m_smsAdder;
    RtfJoiner m_joined;
    std::vector<tx::mail::MailAddress> m_recipients;
    // m_positions takes each record visited, even if its letter is then skipped; m_merged takes
    // only those whose letter is in the joined document.
    std::vector<int32_t> m_positions, m_merged;
    Chaine m_failures;
    LetterOutcome m_outcome;
};

} // namespace

LetterOutcome GenerateLetters(const LetterRun& run, CWnd* parent) {
    LetterMerge merge(run, parent);
    return merge.Run();
}

} // namespace tx::crm
