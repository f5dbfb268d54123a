/*
 * Keeps the attached files as rows of a list widget, with no separate container: each row's path
 * lives in its item data, so removing the item removes the attachment. Paths are Cp1252 text for
 * the callers and are converted on their way into and out of the widget. The widget is held by a
 * guarded pointer; without it, nothing is added and the list reads as empty.
 */
#include "windows/controls/AttachmentsCtrl.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Text.h"
#include "windows/controls/KeyFilter.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidget>

#include <cstdio>
#include <filesystem>

IMPLEMENT_DYNAMIC(CAttachementsCtrl, CWnd)

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kAttachmentIcon = 16;

} // namespace

Chaine CAttachementsCtrl::SizeText(uint64_t bytes) {
    static const struct {
        uint64_t below;
        uint64_t unit;
        const char* format;
    } units[] = {{1ull << 10, 1, "%llu o"},
                 {1ull << 20, 1ull << 10, "%llu Ko"},
                 {1ull << 30, 1ull << 20, "%llu Mo"},
                 {UINT64_MAX, 1ull << 30, "%llu Go"}};
    // For 1536 bytes the first limit, 1024, is passed and the second is not, so 1536 / 1024 gives
    // "1 Ko". The last row takes everything left, even UINT64_MAX, which is not below its own
    // limit.
    for (const auto& u : units)
        if (bytes < u.below || u.below == UINT64_MAX)
            return Chaine().FormatChecked(u.format, (unsigned long long)(bytes / u.unit));
    return Chaine();
}

QWidget* CAttachementsCtrl::CreateWidget(QWidget* parent) {
    m_list = new QListWidget(parent);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setIconSize(QSize(kAttachmentIcon, kAttachmentIcon));
    new KeyFilter(m_list, QEvent::KeyPress, [this](int key) {
        if (key != Qt::Key_Delete)
            return false;
        DeleteSelected();
        return true;
    });
    QObject::connect(m_list, &QListWidget::itemDoubleClicked, m_list,
                     [this](QListWidgetItem* item) { OpenRow(m_list->row(item)); });
    return m_list;
}

void CAttachementsCtrl::AddFile(const Chaine& path) {
    // With an error_code these calls report a failure instead of throwing, so a file that cannot
    // be read is skipped quietly.
    std::error_code error;
    const std::filesystem::path native = tx::core::NativePath(path);
    if (!m_list || !std::filesystem::is_regular_file(native, error))
        return;
    // The file can vanish between the two calls, so the size has its own error check.
    const uint64_t size = std::filesystem::file_size(native, error);
    if (error)
        return;
    const QFileInfo info(QString::fromStdString(native.string()));
    const QString text =
        QStringLiteral("%1 (%2)").arg(info.fileName(), tx::ui::FromCp1252(SizeText(size).c_str()));
    auto* item = new QListWidgetItem(QFileIconProvider().icon(info), text, m_list);
    // GetFiles and OpenRow read this role back, since the visible text holds only the name and
    // size.
    item->setData(kPathRole, tx::ui::FromCp1252(path.c_str()));
    item->setToolTip(tx::ui::FromCp1252(path.c_str()));
}

void CAttachementsCtrl::AddFiles(const std::vector<Chaine>& paths) {
    for (const Chaine& path : paths)
        AddFile(path);
}

std::vector<Chaine> CAttachementsCtrl::GetFiles() const {
    std::vector<Chaine> paths;
    for (int row = 0; row < GetItemCount(); ++row)
        paths.emplace_back(tx::ui::ToCp1252(m_list->item(row)->data(kPathRole).toString()).c_str());
    return paths;
}

int CAttachementsCtrl::GetItemCount() const {
    return m_list ? m_list->count() : 0;
}

Chaine CAttachementsCtrl::GetItemText(int row) const {
    // QListWidget::item gives null for a row out of range, so such a row yields an empty text.
    const QListWidgetItem* item = m_list ? m_list->item(row) : nullptr;
    return item ? Chaine(tx::ui::ToCp1252(item->text()).c_str()) : Chaine();
}

void CAttachementsCtrl::SetSelected(int row, bool selected) {
    if (QListWidgetItem* item = m_list ? m_list->item(row) : nullptr)
        item->setSelected(selected);
}

void CAttachementsCtrl::DeleteSelected() {
    if (!m_list)
        return;
    // selectedItems returns its own list of pointers, so items can be deleted while looping;
    // deleting an item also takes its row out of the widget.
    for (QListWidgetItem* item : m_list->selectedItems())
        delete item;
}

bool CAttachementsCtrl::OpenRow(int row) {
    const QListWidgetItem* item = m_list ? m_list->item(row) : nullptr;
    if (!item)
        return false;
    // The opener gets the absolute path as one argument, never through a shell; being
    // absolute, it can be taken neither for a link nor for an option.
    std::error_code error;
    const Chaine path(tx::ui::ToCp1252(item->data(kPathRole).toString()).c_str());
    const std::filesystem::path native =
        std::filesystem::absolute(tx::core::NativePath(path), error);
    return !error && ShellOpenFile(native.string().c_str(), this);
}
