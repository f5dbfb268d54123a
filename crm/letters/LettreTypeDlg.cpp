/*
 * Shows the letter models of one table as a tree, changes their files and folders on request, and
 * starts the letter run on the selected model. SetSelection or SetTable has to come before
 * OnInitDialog, which fills the tree from that table's folder and offers the address choice when
 * exactly one record id is held. Tree items carry just their text and a kind, so paths are rebuilt
 * from those texts whenever a file is opened, copied or deleted. LaunchSelected gathers the
 * choices other dialogs left in the public members into one LetterRun and keeps its outcome.
 */
#include "crm/letters/LettreTypeDlg.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/letters/LetterFolders.h"
#include "crm/letters/NouveauModeleDlgs.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/EIxIndex.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/Text.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;
namespace ids = tx::res::ids;

// Holds the item's ItemKind as an int, in column 0. The sort and the file names use the text, so
// the kind has to travel separately.
constexpr int kLettreKindRole = Qt::UserRole;
// The addresses' list is first sorted by their text.
constexpr uint32_t kAdresseRubric = 31102;

// A null item gives an empty string. Callers rely on this for a model at the top level, whose
// missing parent then reads as "no classeur".
Chaine ItemText(const QTreeWidgetItem* item) {
    return item ? Chaine(tx::ui::ToCp1252(item->text(0)).c_str()) : Chaine();
}

std::string NativeOf(const Chaine& path) {
    return tx::core::NativePath(path);
}

} // namespace

IMPLEMENT_DYNAMIC(CLettreTypeDlg, CPrintDefaultPage)

BEGIN_MESSAGE_MAP(CLettreTypeDlg, CPrintDefaultPage)
ON_BN_CLICKED(CLettreTypeDlg::kNouveau, OnNouveau)
ON_BN_CLICKED(CLettreTypeDlg::kCreer, OnCreer)
ON_BN_CLICKED(CLettreTypeDlg::kSupprimer, OnSupprimer)
ON_BN_CLICKED(CLettreTypeDlg::kModifier, OnModifier)
END_MESSAGE_MAP()

CLettreTypeDlg::CLettreTypeDlg() : CPrintDefaultPage(kTemplate) {}

// An empty `ids` leaves the page in the same state as SetTable: no record is singled out, and the
// address choice stays away.
void CLettreTypeDlg::SetSelection(uint32_t tableNumber, std::vector<int32_t> ids) {
    m_tableNumber = tableNumber;
    m_ids = std::move(ids);
}

void CLettreTypeDlg::SetTable(uint32_t tableNumber) {
    m_tableNumber = tableNumber;
    m_ids.clear();
}

// Without a dictionary, or with a table number it does not know, the folder is an empty string
// rather than an error.
Chaine CLettreTypeDlg::GetLettersFolder() const {
    const DDico* dico = tx::print::Dictionary();
    const DRubricTable* table = dico ? dico->GetTable(m_tableNumber) : nullptr;
    return table ? tx::crm::GetLettersFolder(table->GetName()) : Chaine();
}

// Looked up afresh at each call. The result is null while the control does not exist or when its
// widget is not a tree.
QTreeWidget* CLettreTypeDlg::Tree() const {
    CWnd* item = GetDlgItem(kTree);
    return item ? qobject_cast<QTreeWidget*>(item->GetWidget()) : nullptr;
}

// No item gives -1, which equals none of the ItemKind values. Tests against kModele therefore also
// cover an empty selection.
int CLettreTypeDlg::KindOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kLettreKindRole).toInt() : -1;
}

// A null parent puts the model at the top level, beside the classeurs. Only the tree changes here;
// the file is the caller's concern.
QTreeWidgetItem* CLettreTypeDlg::InsertModelItem(QTreeWidgetItem* parent, const Chaine& name) {
    auto* item = new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(name.c_str())));
    item->setData(0, kLettreKindRole, kModele);
    if (parent)
        parent->addChild(item);
    else
        Tree()->addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* CLettreTypeDlg::InsertClasseurItem(const Chaine& name) {
    auto* item = new QTreeWidgetItem(QStringList(tx::ui::FromCp1252(name.c_str())));
    item->setData(0, kLettreKindRole, kClasseurFerme);
    Tree()->addTopLevelItem(item);
    return item;
}

// The signals are connected before the tree is filled, and UpdateEnabling is then called by hand
// so that the buttons are right even if filling selects nothing. The tree is also the context
// object of each connection, so these end with it.
BOOL CLettreTypeDlg::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    if (QTreeWidget* tree = Tree()) {
        tree->setSortingEnabled(true);
        tree->sortByColumn(0, Qt::AscendingOrder);
        QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                         [this](QTreeWidgetItem*, QTreeWidgetItem*) { UpdateEnabling(); });
        // An open classeur changes kind from 0 to 2 and goes back to 0 when collapsed. Code
        // looking for classeurs must therefore test "not kModele" instead of comparing with
        // kClasseurFerme.
        QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [](QTreeWidgetItem* item) {
            item->setData(0, kLettreKindRole, kClasseurOuvert);
        });
        QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [](QTreeWidgetItem* item) {
            item->setData(0, kLettreKindRole, kClasseurFerme);
        });
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this](QTreeWidgetItem*, int) {
                             // The edit button belongs to the dialog two levels above the page.
                             // Its enabled state, set by UpdateEnabling, keeps a double click on a
                             // classeur from launching anything but the usual expansion.
                             CWnd* host = GetParent() ? GetParent()->GetParent() : nullptr;
                             CWnd* editer = host ? host->GetDlgItem(kEditer) : nullptr;
                             if (editer && editer->IsWindowEnabled())
                                 host->SendMessage(WM_COMMAND, kEditer);
                         });
    }
    FillTree();
    UpdateEnabling();
    if (m_ids.size() == 1)
        ShowAddressChoice();
    return TRUE;
}

// Reads the single record and builds the two lookups over its addresses. `parties` is destroyed on
// return, so the code and both address texts are copied into members that live as long as the
// page.
void CLettreTypeDlg::ShowAddressChoice() {
    EDataTable parties{int(m_tableNumber)};
    if (m_ids.size() != 1 || parties.RePos(m_ids.front()) < 0)
        return;
    // Any table other than the customers' gets the order and pick-up labels; the controls and the
    // loop below are shared by both cases.
    const bool customers = m_tableNumber == tx::rec::Client::kTable;
    if (!customers) {
        SetDlgItemText(kLibelleFacturation,
                       (tx::core::ResourceText(ids::kAnotherCommande) + " :").c_str());
        SetDlgItemText(kLibelleLivraison,
                       (tx::core::ResourceText(ids::kAnotherEnlevement) + " :").c_str());
    }
    for (const UINT id : {kAdresses, kLibelleFacturation, kLibelleLivraison})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_SHOW);
    const auto* record = reinterpret_cast<const char*>(parties.GetBuffer());
    // The code sits at the start of the record. The length stops at the first null byte, or at the
    // field width less one when there is none.
    m_ownerCode.assign(record, strnlen(record, tx::rec::Client::ksCliCodeWidth - 1));
    // The supplier's order and pick-up addresses lie where the customer's billing and delivery
    // ones do.
    static_assert(tx::rec::Client::kAdresseFactOffset == tx::rec::Fourn::kAdresseCommandeOffset &&
                  tx::rec::Client::kAdresseLivOffset == tx::rec::Fourn::kAdresseEnlevementOffset);
    const uint32_t own[2] = {tx::rec::Client::kAdresseFactOffset,
                             tx::rec::Client::kAdresseLivOffset};
    const UINT controls[2] = {kFacturation, kLivraison};
    for (size_t i = 0; i < 2; ++i) {
        EEditComboAdresse& edit = m_addressEdits[i];
        tx::windows::CreateInPlaceOf(edit, *this, controls[i]);
        // One byte less than the array is copied. The last byte starts as zero, so an address that
        // fills its field still ends as a string.
        std::memcpy(m_addressTexts[i], record + own[i], sizeof m_addressTexts[i] - 1);
        edit.Bind(kTypeZString, m_addressTexts[i], int(sizeof m_addressTexts[i]) - 1);
        edit.AttachTable(&m_addressTables[i], 0, 0);
        edit.SetDefaultRubric(kAdresseRubric);
        edit.m_ownerKind = customers ? 0 : 2;
        edit.m_ownerCode = m_ownerCode.c_str();
        // Level 1 goes with the first lookup (billing or order) and level 2 with the second
        // (delivery or pick-up).
        edit.m_addressLevel = uint8_t(i + 1);
        // The record's own address need not be one of its addresses: it shows as it stands.
        edit.m_lookupCheck = false;
        edit.ValueInString();
        edit.m_lookupCheck = true;
    }
}

// Acts on the field-modified message of the two lookups alone, and only once the first exists,
// that is after ShowAddressChoice has run. Everything else goes to the base page.
BOOL CLettreTypeDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == tx::windows::kMsgFieldModified &&
        (wParam == kFacturation || wParam == kLivraison) && m_addressEdits[0].IsWindow()) {
        TakeChosenAddress(wParam == kFacturation ? 0 : 1);
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CPrintDefaultPage::OnWndMsg(message, wParam, lParam, pResult);
}

// Turns the lookup's present state into what the run will receive: an empty text drops the choice,
// a current record replaces it.
void CLettreTypeDlg::TakeChosenAddress(size_t index) {
    EEditComboAdresse& edit = m_addressEdits[index];
    CAdresses& table = m_addressTables[index];
    if (edit.GetText().IsEmpty()) {
        m_addresses[index].reset();
        return;
    }
    // With no current record in the lookup's table there is no address to copy, and an earlier
    // choice stays as it was.
    if (table.GetCurrent() < 0)
        return;
    tx::crm::AddressBlock& block = m_addresses[index].emplace();
    std::memcpy(block.data(), table.GetBuffer() + tx::rec::Adresses::kAdresseOffset, block.size());
}

// Reads one level of subfolders and no deeper. A folder that cannot be opened sets `error` and
// yields an empty iteration, so the tree simply stays empty.
void CLettreTypeDlg::FillTree() {
    const fs::path folder = NativeOf(GetLettersFolder());
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const Chaine title(tx::core::Utf8ToCp1252Lossy(entry.path().stem().string()).c_str());
        if (title.IsEmpty())
            continue;
        if (!entry.is_directory(error)) {
            InsertModelItem(nullptr, title);
            continue;
        }
        // A classeur takes its full file name, not the stem used for models: a folder "Relances.2"
        // would otherwise show as "Relances", and the paths built from its text would miss it.
        QTreeWidgetItem* classeur = InsertClasseurItem(
            Chaine(tx::core::Utf8ToCp1252Lossy(entry.path().filename().string()).c_str()));
        for (const auto& model : fs::directory_iterator(entry.path(), error))
            if (model.path().extension() == ".rtf")
                InsertModelItem(
                    classeur,
                    Chaine(tx::core::Utf8ToCp1252Lossy(model.path().stem().string()).c_str()));
    }
}

// Both edit buttons, the page's own and the host dialog's, are enabled for a model and disabled
// for a classeur or no selection.
void CLettreTypeDlg::UpdateEnabling() {
    QTreeWidget* tree = Tree();
    const bool model = tree && KindOf(tree->currentItem()) == kModele;
    if (CWnd* host = GetParent() ? GetParent()->GetParent() : nullptr)
        if (CWnd* editer = host->GetDlgItem(kEditer))
            editer->EnableWindow(model);
    if (CWnd* modifier = GetDlgItem(kModifier))
        modifier->EnableWindow(model);
}

// The two outputs are written only on success. A model at the top level returns an empty classeur.
bool CLettreTypeDlg::GetSelectedModel(Chaine& model, Chaine& classeur) const {
    QTreeWidget* tree = Tree();
    const QTreeWidgetItem* item = tree ? tree->currentItem() : nullptr;
    if (KindOf(item) != kModele)
        return false;
    model = ItemText(item);
    classeur = ItemText(item->parent());
    return true;
}

Chaine CLettreTypeDlg::ModelPathOf(const QTreeWidgetItem* item) const {
    return tx::crm::GetModelPath(GetLettersFolder(), ItemText(item), ItemText(item->parent()),
                                 false);
}

// The return value tells whether a model was selected, not whether the letters succeeded; that is
// read from GetLastOutcome. The run gets copies of the page's choices, so the page keeps them for
// a later launch.
bool CLettreTypeDlg::LaunchSelected() {
    Chaine model, classeur;
    if (!GetSelectedModel(model, classeur))
        return false;
    tx::crm::LetterRun run;
    run.table = m_tableNumber;
    run.model = model;
    run.modelPath = tx::crm::GetModelPath(GetLettersFolder(), model, classeur, false);
    run.ids = m_ids;
    // The order chosen, its key built when the table has none (the letter dialog has no print
    // job to take it).
    const CTriVariableComboPrint* orders = GetSortVariableCombo();
    const EIxIndex* order =
        orders != nullptr && orders->IsWindow() ? orders->GetSelectedIndex() : nullptr;
    // A chosen order with at least one rubric supplies its own key; otherwise the page's key
    // number is used. Negative results become 0: with no order and a key number of -1, the run
    // gets max(-1, 0) = 0.
    run.key = std::max(order != nullptr && order->Count() > 0
                           ? tx::print::SortKeyOf(m_tableNumber, *order)
                           : GetSortKeyNumber(),
                       0);
    // Without the direction button the order is ascending.
    run.ascending = !m_ascendingButton.IsWindow() || m_ascendingButton.IsAscending();
    run.output = m_output;
    run.print = m_print;
    run.range = m_range;
    run.addresses = m_addresses;
    run.condition = m_condition;
    run.birthdays = m_birthdays;
    run.grouped = m_grouped;
    run.subject = m_mailSubject;
    run.message = m_mailMessage;
    run.attachments = m_attachments;
    run.recordActions = m_recordActions;
    run.dealCode = m_dealCode;
    run.dealSubject = m_dealSubject;
    run.smsStorage = m_smsStorage;
    run.smsProvider = m_smsProvider;
    run.smsSettings = m_smsSettings;
    run.smsDeferred = m_smsDeferred;
    m_lastOutcome = tx::crm::GenerateLetters(run, this);
    return true;
}

void CLettreTypeDlg::OnNouveau() {
    CNouveauClasseurDlg dialog(GetLettersFolder(), this);
    if (dialog.DoModal() != IDOK)
        return;
    // Selecting the new classeur makes it the one OnCreer proposes next.
    Tree()->setCurrentItem(InsertClasseurItem(dialog.GetName()));
}

// Asks for a name and a classeur, copies the blank model there, then adds the item and opens the
// file. The item comes after the copy, so a failure leaves the tree untouched.
void CLettreTypeDlg::OnCreer() {
    QTreeWidget* tree = Tree();
    const QTreeWidgetItem* current = tree->currentItem();
    // With a model selected, its classeur is proposed; a top-level model has none, and the
    // proposal is then empty.
    if (KindOf(current) == kModele)
        current = current->parent();
    std::vector<Chaine> classeurs;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (KindOf(tree->topLevelItem(i)) != kModele)
            classeurs.push_back(ItemText(tree->topLevelItem(i)));
    CNouvelleLettreTypeDlg dialog(GetLettersFolder(), classeurs, ItemText(current), this);
    if (dialog.DoModal() != IDOK)
        return;
    // An empty classeur name skips the search and leaves the parent null, which places the model
    // at the top level.
    QTreeWidgetItem* parent = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !dialog.GetClasseur().IsEmpty(); ++i)
        if (KindOf(tree->topLevelItem(i)) != kModele &&
            ItemText(tree->topLevelItem(i)) == dialog.GetClasseur())
            parent = tree->topLevelItem(i);
    // Every new model starts as the table's blank model, kept beside the table's folder; the
    // list shows it once its file is there.
    const tx::crm::BlankModel blank = tx::crm::ProvideBlankModel(GetLettersFolder());
    const Chaine target =
        tx::crm::GetModelPath(GetLettersFolder(), dialog.GetName(), dialog.GetClasseur(), false);
    std::error_code error;
    // `error` is meaningful only when the copy was attempted, hence the message tests the missing
    // blank model first, then the full disk, then any other failure.
    if (!blank.present || !fs::copy_file(NativeOf(blank.path), NativeOf(target),
                                         fs::copy_options::overwrite_existing, error)) {
        Chaine texte;
        if (!blank.present)
            texte.FormatRes(ids::kModeleVierge, blank.path.c_str());
        else if (error == std::errc::no_space_on_device)
            texte = tx::core::ResourceText(ids::kErreurCreationFichier);
        else
            texte.FormatRes(ids::kModeleNonCree, target.c_str());
        TaskMessageBox(this, texte, kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    QTreeWidgetItem* item = InsertModelItem(parent, dialog.GetName());
    // OnModifier works on the current item, so the new model has to be selected before it is
    // called.
    tree->setCurrentItem(item);
    OnModifier();
}

void CLettreTypeDlg::OnModifier() {
    QTreeWidget* tree = Tree();
    if (KindOf(tree->currentItem()) == kModele)
        ShellOpenFile(NativeOf(ModelPathOf(tree->currentItem())).c_str(), this);
}

// Each item leaves the tree only after its file or folder was really removed, so the tree goes on
// showing what a refused deletion left on disk.
void CLettreTypeDlg::OnSupprimer() {
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* item = tree->currentItem();
    if (item == nullptr)
        return;
    const bool model = KindOf(item) == kModele;
    Chaine question;
    question.FormatRes(model ? ids::kConfirmeSuppressionModele : ids::kConfirmeSuppressionClasseur,
                       ItemText(item).c_str());
    if (TaskMessageBox(this, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 4) !=
        kResultYes)
        return;
    std::error_code error;
    if (model) {
        // Deleting a QTreeWidgetItem also detaches it from the tree. The path must be computed
        // first, as it is read from the item and its parent.
        if (fs::remove(NativeOf(ModelPathOf(item)), error))
            delete item;
        else
            QApplication::beep();
        return;
    }
    // Always takes child 0, because each deletion shifts the next one into its place. The first
    // file that cannot be removed ends the loop.
    while (item->childCount() > 0) {
        QTreeWidgetItem* child = item->child(0);
        if (!fs::remove(NativeOf(ModelPathOf(child)), error))
            break;
        QApplication::beep();
        delete child;
    }
    // An empty model name with the last argument true gives the classeur's own folder. fs::remove
    // refuses a folder that is not empty, so a file left by the loop, or one the tree does not
    // list, keeps both the folder and its item.
    const Chaine folder = tx::crm::GetModelPath(GetLettersFolder(), Chaine(), ItemText(item), true);
    if (fs::remove(NativeOf(folder), error))
        delete item;
    else
        QApplication::beep();
}
