/*
 * Lists the mails read from a mailbox, lets the user tick messages and attachments, and records
 * the ticked ones as actions of the client. LireMails fills m_mails, ListMails shows those that
 * pass the period and contact filters, and OnOK walks the shown lines. m_mails holds the lasting
 * state and each line carries its index there, so filtering and sorting leave it unchanged.
 * m_current is the mail whose files are displayed, and m_filling silences the change handlers
 * while the code itself alters the lists.
 */
#include "crm/mails/ImportMailsDlg.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Contacts.h"
#include "entry/EntryHost.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Text.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CardPlacement.h"

#include <QDateTime>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

constexpr int kDroitAffaire = 180;
constexpr uint8_t kContactsClient = 0;
constexpr int kCleContactNomMails = 6;
constexpr const char* kPlacementKey = "Import Mails";
constexpr const char* kPlacementValue = "Position";
// A line's item data: the index of its mail.
constexpr int kMailRole = Qt::UserRole;

QString MailText(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QDateTime LocalDateTime(std::time_t when) {
    return QDateTime::fromSecsSinceEpoch(qint64(when));
}

} // namespace

IMPLEMENT_DYNAMIC(CImportMailsDlg, GDialog)

BEGIN_MESSAGE_MAP(CImportMailsDlg, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CImportMailsDlg::CImportMailsDlg(const Chaine& client, CWnd* parent)
    : GDialog(kTemplate, parent), m_client(client),
      m_folder(tx::core::NativePath(GetTempDirectory()) + "/ImportMails"),
      m_periode(std::make_unique<CPeriodeToutes>()) {}

// ReadMailbox is given this folder, so what it stored there ends with the dialog. The error_code
// keeps a file that cannot be deleted from throwing out of the destructor.
CImportMailsDlg::~CImportMailsDlg() {
    std::error_code error;
    std::filesystem::remove_all(m_folder, error);
}

// To be called before the dialog opens, since OnInitDialog lists what m_mails holds.
void CImportMailsDlg::LireMails(const tx::mail::MailSettings& settings) {
    CWaitCursor wait;
    tx::crm::ReadMailbox(settings, m_folder, m_mails);
}

QTreeWidget* CImportMailsDlg::MessageList() const {
    CWnd* item = GetDlgItem(kMessages);
    return item ? qobject_cast<QTreeWidget*>(item->GetWidget()) : nullptr;
}

QTreeWidget* CImportMailsDlg::AttachmentList() const {
    CWnd* item = GetDlgItem(kPiecesJointes);
    return item ? qobject_cast<QTreeWidget*>(item->GetWidget()) : nullptr;
}

// The index in m_mails, or -1 for no line; the position in the list will not do, as filters and
// sorting change it.
int CImportMailsDlg::MailOfLine(const QTreeWidgetItem* line) const {
    return line ? line->data(0, kMailRole).toInt() : -1;
}

BOOL CImportMailsDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    if (ICardPlacementStore* store = tx::windows::GetCardPlacementStore())
        store->RestorePlacement(*this, Chaine(kPlacementKey), kPlacementValue);

    CPeriodeToutes* periode = m_periode.get();
    tx::windows::CreateInPlaceOf(*periode, *this, kPeriode);
    periode->m_notifyAtInit = false;
    periode->m_saveSettings = false;
    periode->Init(nullptr, nullptr, &m_from, &m_to, nullptr, false, sDate{}, 0);
    periode->SelectPersonnalisee();
    periode->AddToutes();

    tx::windows::CreateInPlaceOf(m_contact, *this, kContact);
    // One byte is held back for the closing NUL that ContactAddress relies on.
    m_contact.Bind(kTypeZString, m_contactName, int(sizeof m_contactName) - 1);
    m_contact.SetOwner(kContactsClient, m_client.c_str());
    m_contact.AttachTable(&m_contacts, kCleContactNomMails, kCleContactNomMails);

    if (!tx::entry::Host().HasRight(kDroitAffaire))
        if (CWnd* affaire = GetDlgItem(kAffaire))
            affaire->EnableWindow(FALSE);

    if (QTreeWidget* list = MessageList()) {
        list->setColumnCount(4);
        list->setHeaderLabels({tx::ui::FromCp1252(ResourceText(ids::kMailColonneDate).c_str()),
                               tx::ui::FromCp1252(ResourceText(ids::kMailColonneHeure).c_str()),
                               tx::ui::FromCp1252(ResourceText(ids::kMailExpediteur).c_str()),
                               tx::ui::FromCp1252(ResourceText(ids::kMailSujet).c_str())});
        list->setRootIsDecorated(false);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->headerItem()->setTextAlignment(kColHeure, Qt::AlignRight);
        QObject::connect(list, &QTreeWidget::currentItemChanged, list,
                         [this](QTreeWidgetItem*, QTreeWidgetItem*) { ShowCurrent(); });
        QObject::connect(list, &QTreeWidget::itemChanged, list,
                         [this](QTreeWidgetItem* line, int) { OnMessageChecked(line); });
        QObject::connect(list->header(), &QHeaderView::sectionClicked, list,
                         [this](int column) { SortOn(column); });
    }
    if (QTreeWidget* files = AttachmentList()) {
        files->setColumnCount(1);
        files->setHeaderLabels(
            {tx::ui::FromCp1252(ResourceText(ids::kMailColonneFichier).c_str())});
        files->setRootIsDecorated(false);
        QObject::connect(files, &QTreeWidget::itemChanged, files,
                         [this](QTreeWidgetItem* line, int) { OnAttachmentChecked(line); });
        QObject::connect(
            files, &QTreeWidget::itemDoubleClicked, files, [this](QTreeWidgetItem* line, int) {
                if (m_current < 0 || !line)
                    return;
                const auto& attachments = m_mails[size_t(m_current)].mail.attachments;
                // The file lines are not sorted, so a line's position is also its attachment's
                // index.
                const int index = AttachmentList()->indexOfTopLevelItem(line);
                if (index >= 0 && size_t(index) < attachments.size())
                    ShellOpenFile(attachments[size_t(index)].path.c_str(), AfxGetMainWnd());
            });
    }
    ListMails();
    return TRUE;
}

std::string CImportMailsDlg::ContactAddress() const {
    if (m_contactName[0] == '\0')
        return {};
    // 1 byte of owner kind, 11 of client code and 82 of contact name make the 94 bytes searched;
    // the 95th stays NUL. The array starts zeroed and strncpy pads with NULs, so short values fill
    // their field exactly.
    unsigned char key[95] = {};
    key[0] = kContactsClient;
    std::strncpy(reinterpret_cast<char*>(key + 1), m_client.c_str(), 11);
    std::strncpy(reinterpret_cast<char*>(key + 12), m_contactName, 82);
    CContacts contacts;
    if (contacts.GetEqual(kCleContactNomMails, key, sizeof key - 1) < 0)
        return {};
    const tx::rec::Contacts contact(contacts.GetBuffer());
    return tx::core::Cp1252ToUtf8(std::string(contact.Email()));
}

void CImportMailsDlg::ListMails() {
    QTreeWidget* list = MessageList();
    if (!list)
        return;
    // Saves the displayed ticks while m_current still names their mail; the clearing below removes
    // the lines.
    StoreAttachmentChecks();
    // Clearing, adding and ticking lines can emit the signals connected in OnInitDialog. With the
    // flag up the change handlers return at once, so a half-filled list is not read back as the
    // user's choice.
    m_filling = true;
    list->clear();
    if (QTreeWidget* files = AttachmentList())
        files->clear();
    m_current = -1;
    const std::string contact = ContactAddress();
    for (size_t index = 0; index < m_mails.size(); ++index) {
        const tx::mail::ReceivedMail& mail = m_mails[index].mail;
        if (!tx::crm::InPeriod(mail.date, m_from, m_to) ||
            !tx::crm::FromContact(mail.from.address, contact))
            continue;
        const QDateTime when = LocalDateTime(mail.date);
        auto* line = new QTreeWidgetItem(
            QStringList{when.toString("dd/MM/yyyy"), when.toString("h:mm"),
                        MailText(mail.from.name.empty() ? mail.from.address : mail.from.name),
                        MailText(mail.subject)});
        line->setData(0, kMailRole, int(index));
        line->setTextAlignment(kColHeure, Qt::AlignRight);
        line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
        // The tick comes from m_mails, so a message filtered out and shown again keeps it.
        line->setCheckState(0, m_mails[index].checked ? Qt::Checked : Qt::Unchecked);
        if (!mail.attachments.empty())
            line->setIcon(kColSujet, list->style()->standardIcon(QStyle::SP_FileIcon));
        list->addTopLevelItem(line);
    }
    for (int column = 0; column < list->columnCount(); ++column)
        list->resizeColumnToContents(column);
    // Lowered before ShowCurrent, which does nothing while it is up. Sort raises and lowers it by
    // itself.
    m_filling = false;
    Sort();
    ShowCurrent();
}

void CImportMailsDlg::Sort() {
    QTreeWidget* list = MessageList();
    if (!list)
        return;
    m_filling = true;
    QTreeWidgetItem* current = list->currentItem();
    QList<QTreeWidgetItem*> lines;
    // takeTopLevelItem removes a line without deleting it, so `current` stays valid and is
    // selected again once the lines are back, ticks included.
    while (list->topLevelItemCount() > 0)
        lines.append(list->takeTopLevelItem(0));
    // Stable, and reversed through the sign of the comparison rather than by reversing the list:
    // mails that compare equal keep their relative order in both directions.
    std::stable_sort(lines.begin(), lines.end(), [&](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int order = tx::crm::CompareMails(m_mails[size_t(MailOfLine(a))].mail,
                                                m_mails[size_t(MailOfLine(b))].mail, m_sortColumn);
        return m_descending ? order > 0 : order < 0;
    });
    list->addTopLevelItems(lines);
    if (current)
        list->setCurrentItem(current);
    m_filling = false;
}

void CImportMailsDlg::SortOn(int column) {
    // The date and time columns sort as one.
    const bool sameColumn =
        column == m_sortColumn || (column <= kColHeure && m_sortColumn <= kColHeure);
    // From an ascending order on the date, a click on the time column makes it descending; a click
    // on the sender then starts ascending again.
    m_descending = sameColumn ? !m_descending : false;
    m_sortColumn = column;
    Sort();
}

// Copies the ticks of the displayed file lines to the mail m_current designates. It must run
// before m_current changes or the lines are cleared, else the ticks would go to another mail or be
// lost.
void CImportMailsDlg::StoreAttachmentChecks() {
    QTreeWidget* files = AttachmentList();
    if (!files || m_current < 0)
        return;
    std::vector<bool>& checks = m_mails[size_t(m_current)].attachmentChecks;
    for (int i = 0; i < files->topLevelItemCount() && size_t(i) < checks.size(); ++i)
        checks[size_t(i)] = files->topLevelItem(i)->checkState(0) == Qt::Checked;
}

// Moves the details to the selected line: saves the ticks of the mail being left, then fills the
// fields and files from the new one. With no line selected the fields are emptied and m_current
// becomes -1.
void CImportMailsDlg::ShowCurrent() {
    if (m_filling)
        return;
    StoreAttachmentChecks();
    QTreeWidget* list = MessageList();
    QTreeWidget* files = AttachmentList();
    m_filling = true;
    if (files)
        files->clear();
    m_current = list ? MailOfLine(list->currentItem()) : -1;
    if (m_current < 0) {
        for (UINT id : {kExpediteur, kObjet, kTexte})
            SetDlgItemText(id, "");
        m_filling = false;
        return;
    }
    const tx::crm::MailImportable& item = m_mails[size_t(m_current)];
    const tx::mail::ReceivedMail& mail = item.mail;
    std::string sender = mail.from.name;
    // With a name the field reads "name <address>"; without one it is "<address>" with no leading
    // blank.
    if (!mail.from.address.empty())
        sender += (sender.empty() ? "" : " ") + ("<" + mail.from.address + ">");
    SetDlgItemDataText(kExpediteur, tx::core::Utf8ToCp1252Lossy(sender).c_str());
    SetDlgItemDataText(kObjet, tx::core::Utf8ToCp1252Lossy(mail.subject).c_str());
    SetDlgItemText(kTexte, tx::core::Utf8ToCp1252Lossy(mail.body).c_str());
    if (files) {
        for (size_t i = 0; i < mail.attachments.size(); ++i) {
            auto* line = new QTreeWidgetItem(QStringList{MailText(mail.attachments[i].name)});
            line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
            // Relies on attachmentChecks holding one entry for each attachment.
            line->setCheckState(0, item.attachmentChecks[i] ? Qt::Checked : Qt::Unchecked);
            line->setIcon(0, files->style()->standardIcon(QStyle::SP_FileIcon));
            files->addTopLevelItem(line);
        }
    }
    m_filling = false;
}

// Ticking a message leaves its files as they are; unticking it clears all its file ticks, in
// m_mails and, when it is the mail displayed, in the list.
void CImportMailsDlg::OnMessageChecked(QTreeWidgetItem* line) {
    const int index = MailOfLine(line);
    if (m_filling || index < 0)
        return;
    tx::crm::MailImportable& item = m_mails[size_t(index)];
    item.checked = line->checkState(0) == Qt::Checked;
    if (item.checked)
        return;
    // A message left out takes none of its files.
    std::fill(item.attachmentChecks.begin(), item.attachmentChecks.end(), false);
    if (index == m_current)
        if (QTreeWidget* files = AttachmentList()) {
            // Otherwise each untick would run OnAttachmentChecked, which sets the message's own
            // tick.
            m_filling = true;
            for (int i = 0; i < files->topLevelItemCount(); ++i)
                files->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            m_filling = false;
        }
}

// The message follows its files: one ticked file ticks it, and unticking the last one unticks it.
void CImportMailsDlg::OnAttachmentChecked(QTreeWidgetItem*) {
    if (m_filling || m_current < 0)
        return;
    StoreAttachmentChecks();
    tx::crm::MailImportable& item = m_mails[size_t(m_current)];
    const bool any = std::find(item.attachmentChecks.begin(), item.attachmentChecks.end(), true) !=
                     item.attachmentChecks.end();
    // This change reaches OnMessageChecked through the signal, and that is where item.checked is
    // updated; if no file is left ticked, clearing the checks there alters nothing.
    if (QTreeWidget* list = MessageList())
        if (QTreeWidgetItem* line = list->currentItem())
            line->setCheckState(0, any ? Qt::Checked : Qt::Unchecked);
}

void CImportMailsDlg::OnOK() {
    StoreAttachmentChecks();
    QTreeWidget* list = MessageList();
    const Chaine deal = tx::entry::Host().HasRight(kDroitAffaire)
                            ? Chaine(GetDlgItemText(kAffaire).c_str()).TrimRight(' ')
                            : Chaine();
    int imported = 0;
    CHistAction actions;
    // Only listed lines are imported, in the order shown: a ticked mail hidden by the period or
    // contact filter is left out.
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* line = list->topLevelItem(i);
        if (line->checkState(0) != Qt::Checked)
            continue;
        // Shows the mail being imported. The selection signal runs ShowCurrent, which first stores
        // the ticks of the previous one.
        list->setCurrentItem(line);
        const tx::crm::MailImportable& item = m_mails[size_t(MailOfLine(line))];
        if (actions.AddMails(tx::crm::ImportRequest(item, m_client, deal)) >= 0)
            ++imported;
    }
    const Chaine count = imported == 1 ? ResourceText(ids::kUnMailImporte)
                                       : Chaine().FormatRes(ids::kMailsImportes, imported);
    TaskMessageBox(this, count, kTaskOk, nullptr, TaskIcon::Information, 0);
    // With nothing imported the dialog stays open for another choice.
    if (imported > 0)
        GDialog::OnOK();
}

LRESULT CImportMailsDlg::OnFieldModified(WPARAM id, LPARAM) {
    // A new period or contact changes the filter, so the list is rebuilt; the ticks stay in
    // m_mails.
    if (UINT(id) == kPeriode || UINT(id) == kContact)
        ListMails();
    return 0;
}

void CImportMailsDlg::OnDestroy() {
    // Saved before the base handler, while the window still has its position.
    if (ICardPlacementStore* store = tx::windows::GetCardPlacementStore())
        store->SavePlacement(*this, Chaine(kPlacementKey), kPlacementValue);
    GDialog::OnDestroy();
}
