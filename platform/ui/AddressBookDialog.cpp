// The recipients' check list in a small toolkit dialog, through the modal runner.
#include "platform/ui/AddressBookDialog.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

// Merges the chosen and known recipients into one list at construction, then shows it as checkable
// rows. The constructor fixes the entries and their order, and DoModal draws one row per entry and
// rebuilds the chosen list from the ticks. Rows and entries are matched by index alone, so their
// orders must stay the same.
IMPLEMENT_DYNAMIC(CAddressBookDialog, CDialog)

CAddressBookDialog::CAddressBookDialog(const std::vector<Entry>& known,
                                       const std::vector<Entry>& chosen, CWnd* pParentWnd)
    : CDialog(kTemplateId, pParentWnd), m_entries(chosen), m_chosen(chosen) {
    // The search covers the growing list, so an entry repeated in known is added once. With chosen
    // {B} and known {A, B}, the rows are B, A.
    for (const Entry& e : known)
        if (std::find(m_entries.begin(), m_entries.end(), e) == m_entries.end())
            m_entries.push_back(e);
}

int CAddressBookDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::Dialog;
    request.id = kTemplateId;
    request.window = this;
    const int result = tx::ui::RunModal(request, [this] {
        CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
        QDialog dialog(owner ? owner->GetWidget() : nullptr);
        auto* list = new QListWidget(&dialog);
        for (const Entry& e : m_entries) {
            const QString name = tx::ui::FromCp1252(e.name);
            const QString address = tx::ui::FromCp1252(e.address);
            auto* item = new QListWidgetItem(
                address.isEmpty() || address == name ? name : name + " <" + address + ">", list);
            const bool checked = std::find(m_chosen.begin(), m_chosen.end(), e) != m_chosen.end();
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(buttons);
        // Leaving here keeps m_chosen as it was before the dialog opened.
        if (dialog.exec() != QDialog::Accepted)
            return int(IDCANCEL);
        m_chosen.clear();
        // Row i stands for m_entries[i] because the rows were added in that order and the list is
        // not sorted.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                m_chosen.push_back(m_entries[size_t(i)]);
        return int(IDOK);
    });
    // Any result other than IDOK counts as a cancel.
    return result == IDOK ? IDOK : IDCANCEL;
}
