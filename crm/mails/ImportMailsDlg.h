// "Import de e-mails": the messages of the user's mailbox, narrowed to a period and to the
// messages of one of the customer's contacts, each shown with its sender, subject, text and
// attached files; the checked messages become incoming e-mail actions of the customer, with
// their checked files copied into the dossier's mail folder, under a deal code when the user
// may give one.
#pragma once

#include "crm/PeriodeToutes.h"
#include "crm/mails/MailImport.h"
#include "tables/parties/CContacts.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/frames/GDialog.h"

#include <memory>
#include <string>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

class CImportMailsDlg : public GDialog {
    DECLARE_DYNAMIC(CImportMailsDlg)
public:
    static constexpr UINT kTemplate = 4531;
    enum : UINT {
        kMessages = 26475,
        kPeriode = 26248,
        kContact = 26242,
        kAffaire = 26361,
        kExpediteur = 26476,
        kObjet = 26477,
        kTexte = 26474,
        kPiecesJointes = 26487,
    };
    enum Column { kColDate, kColHeure, kColExpediteur, kColSujet };

    // The customer whose history receives the actions (its code).
    CImportMailsDlg(const Chaine& client, CWnd* parent);
    ~CImportMailsDlg() override;

    // Reads the mailbox behind the waiting notice; before the dialog is shown.
    void LireMails(const tx::mail::MailSettings& settings);

    BOOL OnInitDialog() override;
    // "Importer": the checked messages become actions; the dialog stays open when none did.
    void OnOK() override;

    std::vector<tx::crm::MailImportable>& Mails() { return m_mails; }
    QTreeWidget* MessageList() const;
    QTreeWidget* AttachmentList() const;
    EEditComboContact& Contact() { return m_contact; }
    EComboDefaultDate& Periode() { return *m_periode; }
    // The index of the mail a list line shows; -1 for none.
    int MailOfLine(const QTreeWidgetItem* line) const;
    // Sorts on `column` as a click on its heading does.
    void SortOn(int column);

private:
    void ListMails();
    // The content of the selected line's mail.
    void ShowCurrent();
    // The attachment checks shown go back into the current mail.
    void StoreAttachmentChecks();
    void OnMessageChecked(QTreeWidgetItem* line);
    void OnAttachmentChecked(QTreeWidgetItem* line);
    void Sort();
    std::string ContactAddress() const;
    LRESULT OnFieldModified(WPARAM id, LPARAM);
    void OnDestroy();

    Chaine m_client;
    std::string m_folder; // where the mails' files wait
    std::vector<tx::crm::MailImportable> m_mails;
    int m_current = -1; // the mail shown
    int m_sortColumn = kColDate;
    bool m_descending = true;
    sDate m_from, m_to;
    std::unique_ptr<CPeriodeToutes> m_periode;
    EEditComboContact m_contact;
    CContacts m_contacts;
    char m_contactName[83] = {};
    bool m_filling = false; // the lists are being filled: their check changes are not the user's

    DECLARE_MESSAGE_MAP()
};
