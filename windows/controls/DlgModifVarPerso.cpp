/*
 * Lists the formats of the field type's category, each item carrying its format id, and keeps the
 * id of the item current at OK. SetType and SetFormat have to precede OnInitDialog, which reads
 * both; m_chosen holds the incoming format until OnOK replaces it.
 */
#include "windows/controls/DlgModifVarPerso.h"

#include "platform/ui/Text.h"

#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CDlgModifVarPerso, CDialog)

CDlgModifVarPerso::CDlgModifVarPerso(const CListFormat& formats, CWnd* parent)
    : CDialog(IDD, parent), m_formats(formats) {}

QTreeWidget* CDlgModifVarPerso::Tree() const {
    CWnd* tree = GetDlgItem(int(kArbre));
    return tree ? qobject_cast<QTreeWidget*>(tree->GetWidget()) : nullptr;
}

BOOL CDlgModifVarPerso::OnInitDialog() {
    CDialog::OnInitDialog();
    QTreeWidget* tree = Tree();
    FormatCategory category;
    if (tree == nullptr || !CFormat::CategoryOfType(m_type, category))
        return TRUE;
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(false);
    const CFormat* current = m_formats.GetFormat(m_chosen);
    // A format of another type is not kept as the current one. If the default is not among the
    // listed formats either, no item is preselected here.
    if (current == nullptr || !current->IsThisType(m_type))
        current = m_formats.GetDefault(m_type);
    for (const CFormat* format : m_formats.FormatsOf(category)) {
        auto* item = new QTreeWidgetItem(tree, {tx::ui::FromCp1252(format->description.c_str())});
        item->setData(0, Qt::UserRole, format->id);
        if (format == current)
            tree->setCurrentItem(item);
    }
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [this](QTreeWidgetItem*, int) { OnOK(); });
    return TRUE;
}

void CDlgModifVarPerso::OnOK() {
    QTreeWidget* tree = Tree();
    const QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    if (item == nullptr)
        return;
    m_chosen = item->data(0, Qt::UserRole).toUInt();
    EndDialog(IDOK);
}
