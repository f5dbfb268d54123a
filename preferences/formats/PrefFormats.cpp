/*
 * Shows the list's formats in a tree and lets the user change them and try them on a test value.
 * Each tree item carries only an identifier and a category, and the format is looked up in the
 * list whenever it is needed. A change of selection runs OnSelChanged, which sets the buttons and
 * the test control and ends in UpdatePreview; typing reaches UpdatePreview through OnTestChanged.
 * The commands change the list in memory, set m_changed, then rebuild the tree with Fill and
 * refresh the selection. Only SaveFormats and ReloadFormats touch the file.
 */
#include "preferences/formats/PrefFormats.h"

#include "core/AppServices.h"
#include "core/NumberText.h"
#include "core/ResourceText.h"
#include "env/Date.h"
#include "env/DateFmt.h"
#include "env/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Text.h"
#include "preferences/formats/FormatDlg.h"
#include "resources/StringIds.h"

#include <QFont>
#include <QLabel>
#include <QTreeWidget>

#include <utility>

IMPLEMENT_DYNAMIC(CNewPrefFormats, GResizablePage)

BEGIN_MESSAGE_MAP(CNewPrefFormats, GResizablePage)
ON_BN_CLICKED(CNewPrefFormats::kNouveau, OnNouveau)
ON_BN_CLICKED(CNewPrefFormats::kModifier, OnModifier)
ON_BN_CLICKED(CNewPrefFormats::kSupprimer, OnSupprimer)
ON_BN_CLICKED(CNewPrefFormats::kDefaut, OnDefaut)
ON_EN_CHANGE(CNewPrefFormats::kTestEdit, OnTestChanged)
ON_CBN_SELCHANGE(CNewPrefFormats::kTestCombo, OnTestChanged)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

// Indexed by the category's number, the same one Fill casts to FormatCategory, so the order must
// follow that enumeration.
constexpr uint32_t kPrefFormatsCategories[kFormatCategoryCount] = {
    ids::kFormatCategorieTexte, ids::kFormatCategorieEntier, ids::kFormatCategorieDecimal,
    ids::kFormatCategorieDate,  ids::kFormatCategorieHeure,  ids::kFormatCategorieOuiNon};
// The test text is a 20-character field.
constexpr int kPrefFormatsTextLength = 20;
// Identifier 0 marks a category's own node, so no format in the tree may carry it: SelectFormat
// refuses 0, and SelectedFormat counts on the list finding nothing for it.
constexpr int kIdRole = Qt::UserRole;
constexpr int kCategoryRole = Qt::UserRole + 1;

// Keeps the low 24 bits and pads to six digits, so 0x1234 gives "#001234"; unpadded, a small value
// would not be a six-digit style sheet colour.
QString PrefFormatsColour(uint32_t colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// The test value of the category written through the format.
FormattedValue PrefFormatsPreview(const CFormat& format, const Chaine& typed, bool yes) {
    // Only Boolean uses `yes`; the other categories convert the typed text first. A date or time
    // that cannot be read gives an empty value, so the preview goes blank while the user is
    // halfway through typing.
    switch (format.Category()) {
    case FormatCategory::Text:
        return format.SetFormatString(typed.Left(kPrefFormatsTextLength));
    case FormatCategory::Integer:
        return format.SetFormatInteger(typed.ToInt());
    case FormatCategory::Decimal:
        return format.SetFormatDecimal(ParseDecimal(typed.c_str(), nullptr));
    case FormatCategory::Date: {
        sDate date;
        return date.ParseFreeText(typed) ? format.SetFormatDate(date) : FormattedValue{};
    }
    case FormatCategory::Time: {
        sTime time;
        return time.ParseFreeText(typed) ? format.SetFormatTime(time) : FormattedValue{};
    }
    case FormatCategory::Boolean:
        return format.SetFormatBoolean(yes);
    }
    return {};
}

} // namespace

// Each category starts with a text the user could have typed, which the preview converts like any
// other. Boolean's slot stays empty because its test value lives in m_testBoolean. The list is
// held by reference and must outlive the page.
CNewPrefFormats::CNewPrefFormats(CListFormat& formats, Chaine path)
    : GResizablePage(IDD, 0), m_formats(formats), m_path(std::move(path)) {
    sDate today;
    today.Today();
    m_testValues[int(FormatCategory::Text)] = tx::core::ResourceText(ids::kFormatTestTexte);
    m_testValues[int(FormatCategory::Integer)] = "0";
    m_testValues[int(FormatCategory::Decimal)] = "0";
    m_testValues[int(FormatCategory::Date)] = today.Format(DateFmt("dd/MM/yyyy"));
    m_testValues[int(FormatCategory::Time)] = "00:00:00";
}

// Null when the control is missing or is not a tree widget, which is why the callers test the
// result.
QTreeWidget* CNewPrefFormats::Tree() const {
    CWnd* tree = GetDlgItem(int(kArbre));
    return tree ? qobject_cast<QTreeWidget*>(tree->GetWidget()) : nullptr;
}

BOOL CNewPrefFormats::OnInitDialog() {
    GResizablePage::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(kTestCombo)))) {
        // "No" goes in first so that index 1 means yes, the value m_testBoolean starts with and
        // UpdatePreview compares against.
        combo->AddString(tx::core::ResourceText(ids::kFormatTestNon).c_str());
        combo->AddString(tx::core::ResourceText(ids::kFormatTestOui).c_str());
        combo->SetCurSel(m_testBoolean);
    }
    if (QTreeWidget* tree = Tree()) {
        tree->setHeaderHidden(true);
        // The connections end with the tree, their context object, but the lambdas capture the
        // page, which must therefore live as long as the tree does.
        QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                         [this](QTreeWidgetItem*, QTreeWidgetItem*) { OnSelChanged(); });
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this](QTreeWidgetItem*, int) { OnModifier(); });
    }
    Fill();
    // Fill keeps the tree's signals quiet, so the first state of the buttons and the preview has
    // to be set by hand.
    OnSelChanged();
    return TRUE;
}

void CNewPrefFormats::Fill() {
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return;
    // Without this, a change of current item during the rebuild would run OnSelChanged on a
    // half-filled tree. Clearing also loses the selection, so callers must follow Fill with
    // SelectFormat or OnSelChanged.
    const QSignalBlocker quiet(tree);
    tree->clear();
    for (int c = 0; c < kFormatCategoryCount; ++c) {
        auto* category = new QTreeWidgetItem(QStringList(
            tx::ui::FromCp1252(tx::core::ResourceText(kPrefFormatsCategories[c]).c_str())));
        category->setData(0, kIdRole, 0u);
        category->setData(0, kCategoryRole, c);
        tree->addTopLevelItem(category);
        // A category without formats still gets its node, so it can be selected to create a format
        // in it.
        for (const CFormat* format : m_formats.FormatsOf(FormatCategory(c))) {
            auto* item =
                new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(format->description.c_str())));
            item->setData(0, kIdRole, format->id);
            item->setData(0, kCategoryRole, c);
            // The default of the category stands out.
            QFont font = item->font(0);
            font.setBold(format->isDefault != 0);
            item->setFont(0, font);
            category->addChild(item);
        }
    }
    tree->expandAll();
}

bool CNewPrefFormats::SelectFormat(uint32_t id) {
    QTreeWidget* tree = Tree();
    if (tree == nullptr || id == 0)
        return false;
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        QTreeWidgetItem* category = tree->topLevelItem(c);
        for (int i = 0; i < category->childCount(); ++i)
            if (category->child(i)->data(0, kIdRole).toUInt() == id) {
                // Making the item current emits currentItemChanged, which runs OnSelChanged; this
                // is how the buttons and the preview catch up after a rebuild.
                tree->setCurrentItem(category->child(i));
                return true;
            }
    }
    return false;
}

// The pointer comes from the list itself, so OnModifier and OnDefaut copy the identifier before
// they call anything that changes the list.
const CFormat* CNewPrefFormats::SelectedFormat() const {
    QTreeWidget* tree = Tree();
    const QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    return item ? m_formats.GetFormat(item->data(0, kIdRole).toUInt()) : nullptr;
}

// Category nodes and format items both carry the category, so a new format is proposed in the
// right one from either. With no selection it is Text.
FormatCategory CNewPrefFormats::SelectedCategory() const {
    QTreeWidget* tree = Tree();
    const QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    return item ? FormatCategory(item->data(0, kCategoryRole).toInt()) : FormatCategory::Text;
}

void CNewPrefFormats::OnSelChanged() {
    CWnd* edit = GetDlgItem(int(kTestEdit));
    CWnd* combo = GetDlgItem(int(kTestCombo));
    if (edit == nullptr || combo == nullptr)
        return;
    edit->ShowWindow(SW_HIDE);
    combo->ShowWindow(SW_HIDE);
    const CFormat* format = SelectedFormat();
    if (CWnd* button = GetDlgItem(int(kSupprimer)))
        button->EnableWindow(format != nullptr && !format->builtIn);
    if (CWnd* button = GetDlgItem(int(kDefaut)))
        button->EnableWindow(format != nullptr && !format->isDefault);
    if (CWnd* button = GetDlgItem(int(kModifier)))
        button->EnableWindow(format != nullptr);
    if (format == nullptr) {
        // With -1, OnTestChanged ignores notices from the test controls, as no slot belongs to
        // them.
        m_testCategory = -1;
        SetDlgItemText(int(kDescription),
                       tx::core::ResourceText(ids::kFormatCategorieFormats).c_str());
    } else {
        // The category is set first: the edit's change notice keeps the text in its slot.
        m_testCategory = int(format->Category());
        if (format->Category() == FormatCategory::Boolean)
            combo->ShowWindow(SW_SHOW);
        else {
            // Setting the text can trigger OnTestChanged, which stores it under m_testCategory.
            // Were the former category still there, going from an integer format to a date format
            // would put the date in the integer's slot.
            SetDlgItemText(int(kTestEdit), m_testValues[size_t(m_testCategory)].c_str());
            edit->ShowWindow(SW_SHOW);
        }
        SetDlgItemText(int(kDescription), format->description.c_str());
    }
    UpdatePreview();
}

void CNewPrefFormats::OnTestChanged() {
    if (m_testCategory < 0)
        return;
    if (m_testCategory == int(FormatCategory::Boolean)) {
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(kTestCombo))))
            m_testBoolean = combo->GetCurSel();
    } else
        m_testValues[size_t(m_testCategory)] = GetDlgItemText(int(kTestEdit)).c_str();
    UpdatePreview();
}

void CNewPrefFormats::UpdatePreview() {
    const CFormat* format = SelectedFormat();
    // The value is computed before the label is looked up, so Preview() is up to date even when
    // there is no label to draw on.
    m_preview = format ? PrefFormatsPreview(*format, m_testValues[size_t(format->Category())],
                                            m_testBoolean == 1)
                       : FormattedValue{};
    CWnd* apercu = GetDlgItem(int(kApercu));
    auto* label = apercu ? qobject_cast<QLabel*>(apercu->GetWidget()) : nullptr;
    if (label == nullptr)
        return;
    // A category shows an empty area in the button colour; a format its value on white.
    label->setStyleSheet(format ? QStringLiteral("QLabel { background: white; color: %1; "
                                                 "padding: 2px 3px 0px 3px; }")
                                      .arg(PrefFormatsColour(m_preview.colour))
                                : QString());
    const QString text = tx::ui::FromCp1252(m_preview.text.c_str());
    // The 6 pixels are the left and right padding of 3 in the style above: a label 106 wide leaves
    // 100 for the text. A label with no width yet gets the whole text.
    const int room = label->width() - 6;
    label->setText(room > 0 ? label->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
}

void CNewPrefFormats::OnNouveau() {
    uint32_t id = 0;
    if (WizardCreateFormat(m_formats, SelectedCategory(), this, &id) != 1)
        return;
    m_changed = true;
    Fill();
    SelectFormat(id);
}

void CNewPrefFormats::OnModifier() {
    // A double click on a category also arrives here and finds no format.
    const CFormat* format = SelectedFormat();
    if (format == nullptr)
        return;
    const uint32_t id = format->id;
    if (DlgModifyFormat(m_formats, id, this) != 1)
        return;
    m_changed = true;
    Fill();
    SelectFormat(id);
}

void CNewPrefFormats::OnSupprimer() {
    if (TaskMessageBox(this, tx::core::ResourceText(ids::kFormatConfirmeSuppression),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 4) != kResultYes)
        return;
    // Built-in formats are refused here as well as by the disabled button, since this method is
    // public and can be called without it.
    const CFormat* format = SelectedFormat();
    if (format == nullptr || format->builtIn || !m_formats.RemoveUserFormat(format->id))
        return;
    m_changed = true;
    Fill();
    // The deleted item leaves nothing to select again, so the page is put by hand into its state
    // without a selection.
    OnSelChanged();
}

void CNewPrefFormats::OnDefaut() {
    const CFormat* format = SelectedFormat();
    if (format == nullptr)
        return;
    const uint32_t id = format->id;
    if (!m_formats.SetDefault(id))
        return;
    m_changed = true;
    Fill();
    SelectFormat(id);
    if (CWnd* button = GetDlgItem(int(kDefaut)))
        button->EnableWindow(FALSE);
}

// A successful write does not reset m_changed; only ReloadFormats does.
bool CNewPrefFormats::SaveFormats() {
    if (m_formats.SaveXml(m_path))
        return true;
    TaskMessageBox(this, tx::core::ResourceText(ids::kFormatsErreurSauvegarde), kTaskOk, nullptr,
                   TaskIcon::Information, 0);
    return false;
}

void CNewPrefFormats::ReloadFormats() {
    // The flag drops even if the reading then fails. The tree is not refilled here, so its items
    // stay as they were before the reload.
    m_changed = false;
    if (!m_formats.LoadXml(m_path))
        TaskMessageBox(this, tx::core::ResourceText(ids::kFormatsErreurLecture), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
}
