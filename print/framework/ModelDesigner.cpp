/*
 * Lets the user edit the report models of one folder. Filling cascades downwards: FillFamilies
 * calls FillModels, which calls LoadModel, which fills the tree and the preview. The loaded model
 * lives in m_current, and m_section and m_item index the node chosen in it, -1 meaning none; the
 * edit methods change m_current, set m_modified and redraw, and only Save writes it back to its
 * file. Before another model replaces it, the commands of the dialog go through SaveOrDrop, which
 * may stop them.
 */
#include "print/framework/ModelDesigner.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ModelWriter.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <set>

namespace {

namespace ids = tx::res::ids;
namespace fs = std::filesystem;
using namespace tx::report;

// Models hold UTF-8 and the dialog's controls code page 1252, so texts are converted each time
// they cross between them.
std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(text.c_str());
}

// Lossy: characters that code page 1252 lacks do not survive.
Chaine Cp1252(const std::string& text) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str());
}

Chaine Text(uint32_t id) {
    return tx::core::ResourceText(id);
}

// The designer's kinds of sections and items, in the order of its kind list.
constexpr SectionKind kSectionKinds[] = {SectionKind::Detail, SectionKind::ReportHeader,
                                         SectionKind::PageHeader, SectionKind::PageFooter,
                                         SectionKind::ReportFooter};
// Parallel to kSectionKinds: the same index gives the kind and its name, and it is also the row in
// the kind list. A new kind must go at the same place in both arrays.
constexpr uint32_t kSectionNames[] = {ids::kDesignerDetail, ids::kDesignerEnteteEtat,
                                      ids::kDesignerEntetePage, ids::kDesignerPiedPage,
                                      ids::kDesignerPiedEtat};
constexpr ItemKind kItemKinds[] = {ItemKind::Text, ItemKind::Field,   ItemKind::Line,
                                   ItemKind::Box,  ItemKind::Picture, ItemKind::Barcode};
// Parallel to kItemKinds, under the same rule.
constexpr uint32_t kItemNames[] = {ids::kDesignerTexte, ids::kDesignerChamp,
                                   ids::kDesignerLigne, ids::kDesignerCadre,
                                   ids::kDesignerImage, ids::kDesignerCodeBarre};
constexpr Align kAligns[] = {Align::Left, Align::Center, Align::Right};
// Parallel to kAligns; OnInitDialog fills the alignment list in this order.
constexpr uint32_t kAlignNames[] = {ids::kDesignerGauche, ids::kDesignerCentre,
                                    ids::kDesignerDroite};

// A value missing from the table gives 0, its first entry, so the result is always a valid index.
template <class T, size_t N> int IndexOf(const T (&values)[N], T value) {
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return int(i);
    return 0;
}

Chaine SectionLabel(const Section& section) {
    // Only details are told apart by a number; the other kinds go by their name.
    if (section.kind != SectionKind::Detail)
        return Text(kSectionNames[IndexOf(kSectionKinds, section.kind)]);
    Chaine label;
    label.FormatRes(ids::kDesignerSection, section.number);
    return label;
}

std::string ItemLabel(const Item& item) {
    const std::string kind = Utf8(Text(kItemNames[IndexOf(kItemKinds, item.kind)]));
    // A text item is described by its words, the others by their source; when that is empty the
    // kind stands alone.
    const std::string& what = item.kind == ItemKind::Text ? item.text : item.source;
    return what.empty() ? kind : kind + " : " + what;
}

std::string Number(double value) {
    char buffer[32];
    // to_chars gives the shortest text that reads back as the same value, with a point whatever
    // the locale. It adds no terminating zero, hence the string built from the end pointer; 32
    // characters are enough for any double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A number typed the French way or not ("12,5" or "12.5").
bool ParseNumber(std::string text, double& value) {
    // from_chars knows only the point, so commas are turned into points first.
    std::replace(text.begin(), text.end(), ',', '.');
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12,5" gives 12.5, while "12 mm", "1.2.3" and an empty text
    // are refused.
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// A model name fit for a file name.
std::string FileStem(const std::string& family, const std::string& name) {
    std::string stem = family + " - " + name;
    // Characters that Windows forbids in file names, the exclamation mark and control characters
    // become underscores: family "Ventes" with name "A/B" gives "Ventes - A_B". The test for c >=
    // 0 spares the bytes of accented UTF-8 letters, which are negative where char is signed.
    for (char& c : stem)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|' || c == '!' || (c >= 0 && c < ' '))
            c = '_';
    return stem;
}

// The name of a new model.
class CModelNameDlg : public GDialog {
public:
    explicit CModelNameDlg(CWnd* parent) : GDialog(64559, parent) {}
    Chaine m_name;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        GDialog::DoDataExchange(pDX);
        // The caller puts a proposal in m_name before DoModal and reads the typed name there after
        // OK.
        DDX_Text(pDX, 64580, m_name);
    }
};

} // namespace

int EWinGen::Run() {
    // Without a folder there is nothing to edit, and the caller sees the same answer as for a
    // cancelled dialog.
    if (m_folder.IsEmpty())
        return IDCANCEL;
    CModelDesignerDlg dialog(m_dico, m_folder, m_family, m_model);
    return dialog.DoModal();
}

BEGIN_MESSAGE_MAP(CModelDesignerDlg, GDialog)
ON_CBN_SELCHANGE(IDC_FAMILIES, OnFamilyChanged)
ON_CBN_SELCHANGE(IDC_MODELS, OnModelChanged)
ON_BN_CLICKED(IDC_NEW, OnNew)
ON_BN_CLICKED(IDC_SAVE, OnSaveCommand)
ON_BN_CLICKED(IDC_DELETE, OnDeleteCommand)
ON_BN_CLICKED(IDC_ADD_SECTION, OnAddSection)
ON_BN_CLICKED(IDC_ADD_ITEM, OnAddItem)
ON_BN_CLICKED(IDC_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_APPLY, OnApply)
END_MESSAGE_MAP()

CModelDesignerDlg::CModelDesignerDlg(const DDico* dico, const Chaine& folder, const Chaine& family,
                                     const Chaine& model, CWnd* parent)
    : GDialog(kTemplate, parent), m_dico(dico), m_folder(folder), m_family(family),
      m_modelName(model), m_library(std::make_unique<ObjLib>(folder)) {}

CModelDesignerDlg::~CModelDesignerDlg() = default;

QTreeWidget* CModelDesignerDlg::Tree() const {
    CWnd* tree = GetDlgItem(IDC_TREE);
    // Null when the control is missing or is not a tree; callers test for it.
    return tree != nullptr ? qobject_cast<QTreeWidget*>(tree->GetWidget()) : nullptr;
}

void CModelDesignerDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FAMILIES, m_families);
    DDX_Control(pDX, IDC_MODELS, m_models);
    DDX_Control(pDX, IDC_KIND, m_kinds);
    DDX_Control(pDX, IDC_ALIGN, m_align);
    DDX_Control(pDX, IDC_BOLD, m_bold);
}

BOOL CModelDesignerDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // Picking a node stores its two indexes and shows its properties. The tree is also the context
    // object, so the connection ends with it. A null item means that nothing is current any more,
    // and the last indexes are kept.
    if (QTreeWidget* tree = Tree())
        QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                         [this](QTreeWidgetItem* item) {
                             if (item == nullptr)
                                 return;
                             m_section = item->data(0, Qt::UserRole).toInt();
                             m_item = item->data(0, Qt::UserRole + 1).toInt();
                             ShowNode();
                         });
    for (const uint32_t name : kAlignNames)
        m_align.AddString(Text(name).c_str());
    FillFamilies();
    return TRUE;
}

// The set sorts the families and merges those shared by several models.
void CModelDesignerDlg::FillFamilies() {
    std::set<std::string> families;
    for (const ModelInfo& info : m_library->Models())
        families.insert(info.family.c_str());
    // The current family is listed even when it has no model, so that its first one can be
    // created.
    if (!m_family.IsEmpty())
        families.insert(m_family.c_str());
    m_families.ResetContent();
    for (const std::string& family : families)
        m_families.AddString(family.c_str());
    // With no family asked for, the first in the list becomes the current one.
    if (m_family.IsEmpty() && m_families.GetCount() > 0)
        m_family = m_families.GetLBText(0).c_str();
    m_families.SetCurSel(m_families.FindStringExact(-1, m_family.c_str()));
    FillModels();
}

void CModelDesignerDlg::FillModels() {
    m_models.ResetContent();
    const auto names = m_library->GetListeModele(m_family);
    if (names)
        for (const Chaine& name : *names)
            m_models.AddString(name.c_str());
    // The wanted model is kept if the family has it; otherwise the first is taken, and an empty
    // list gives -1 and an empty name. Clearing m_modelName before the call is thus the way to ask
    // for the first model.
    int chosen = m_modelName.IsEmpty() ? -1 : m_models.FindStringExact(-1, m_modelName.c_str());
    if (chosen < 0 && m_models.GetCount() > 0)
        chosen = 0;
    m_models.SetCurSel(chosen);
    m_modelName = chosen >= 0 ? Chaine(m_models.GetLBText(chosen).c_str()) : Chaine();
    // Called directly because SetCurSel sends no selection message.
    LoadModel();
}

// Replaces the model in memory by the one on file. Unsaved changes are dropped without a question,
// so callers settle them first through SaveOrDrop.
void CModelDesignerDlg::LoadModel() {
    m_current.reset();
    m_modified = false;
    m_section = m_item = -1;
    if (!m_modelName.IsEmpty()) {
        ModelError error;
        // An unreadable file leaves m_current null; the reason is told, and the editing methods
        // then do nothing.
        m_current = ReadModelFile(PathOf(m_modelName), error);
        if (!m_current)
            Tell(ids::kModeleInvalide, Cp1252(error.detail));
    }
    FillTree();
    Refresh();
}

std::string CModelDesignerDlg::PathOf(const Chaine& model) const {
    return tx::core::NativePath(m_library->GetPath(m_family, model));
}

// Rebuilds the whole tree from m_current and selects again the node that m_section and m_item
// point to, so those must be set before the call.
void CModelDesignerDlg::FillTree() {
    QTreeWidget* tree = Tree();
    if (tree == nullptr)
        return;
    // Clearing the tree and setting the current item would otherwise fire the selection handler in
    // the middle of the rebuild and overwrite the two indexes.
    const QSignalBlocker block(tree);
    tree->clear();
    if (!m_current)
        return;
    for (size_t s = 0; s < m_current->sections.size(); ++s) {
        const Section& section = m_current->sections[s];
        // The tree owns its nodes and clear() deletes them, so nothing is freed here.
        auto* node = new QTreeWidgetItem(tree);
        node->setText(0, QString::fromStdString(Utf8(SectionLabel(section))));
        node->setData(0, Qt::UserRole, int(s));
        // -1 marks the node of the section itself; the leaves below carry their item's index.
        node->setData(0, Qt::UserRole + 1, -1);
        for (size_t i = 0; i < section.items.size(); ++i) {
            auto* leaf = new QTreeWidgetItem(node);
            leaf->setText(0, QString::fromStdString(ItemLabel(section.items[i])));
            leaf->setData(0, Qt::UserRole, int(s));
            leaf->setData(0, Qt::UserRole + 1, int(i));
            if (int(s) == m_section && int(i) == m_item)
                tree->setCurrentItem(leaf);
        }
        if (int(s) == m_section && m_item < 0)
            tree->setCurrentItem(node);
    }
    tree->expandAll();
    // The signals are still blocked, so the property fields are refreshed by hand.
    ShowNode();
}

void CModelDesignerDlg::SelectNode(int section, int item) {
    m_section = section;
    m_item = item;
    FillTree();
}

// Shows the chosen node in the property fields. Both indexes are checked against the model first:
// a bad section index empties and greys the fields, a bad item index falls back to the section.
void CModelDesignerDlg::ShowNode() {
    const bool hasSection =
        m_current && m_section >= 0 && size_t(m_section) < m_current->sections.size();
    const Section* section = hasSection ? &m_current->sections[size_t(m_section)] : nullptr;
    const Item* item = section != nullptr && m_item >= 0 && size_t(m_item) < section->items.size()
                           ? &section->items[size_t(m_item)]
                           : nullptr;
    // Items and sections have different kinds, so the list is refilled for the sort of node shown;
    // ApplyEdits reads its row with the matching table.
    m_kinds.ResetContent();
    if (item != nullptr)
        for (const uint32_t name : kItemNames)
            m_kinds.AddString(Text(name).c_str());
    else if (section != nullptr)
        for (const uint32_t name : kSectionNames)
            m_kinds.AddString(Text(name).c_str());
    m_kinds.SetCurSel(item != nullptr      ? IndexOf(kItemKinds, item->kind)
                      : section != nullptr ? IndexOf(kSectionKinds, section->kind)
                                           : -1);
    const auto put = [this](UINT id, const std::string& text, bool enabled) {
        SetDlgItemText(int(id), tx::core::Utf8ToCp1252Lossy(text).c_str());
        GetDlgItem(int(id))->EnableWindow(enabled);
    };
    if (item != nullptr) {
        put(IDC_TEXT, item->kind == ItemKind::Text ? item->text : item->source, true);
        put(IDC_X, Number(item->x), true);
        put(IDC_Y, Number(item->y), true);
        put(IDC_W, Number(item->w), true);
        put(IDC_H, Number(item->h), true);
        put(IDC_SIZE, Number(item->font.size), true);
    } else {
        // For a section the text field holds its number, open to editing only for a detail.
        put(IDC_TEXT, section != nullptr ? std::to_string(section->number) : "",
            section != nullptr && section->kind == SectionKind::Detail);
        for (const UINT id : {IDC_X, IDC_Y, IDC_W, IDC_SIZE})
            put(id, "", false);
        // The height field serves items and sections alike; the position, width and font size have
        // no meaning for a section.
        put(IDC_H, section != nullptr ? Number(section->height) : "", section != nullptr);
    }
    m_bold.SetCheck(item != nullptr && item->font.bold ? 1 : 0);
    m_bold.EnableWindow(item != nullptr);
    m_align.SetCurSel(item != nullptr ? IndexOf(kAligns, item->align) : -1);
    m_align.EnableWindow(item != nullptr);
    GetDlgItem(IDC_KIND)->EnableWindow(section != nullptr);
    GetDlgItem(IDC_APPLY)->EnableWindow(section != nullptr);
    GetDlgItem(IDC_REMOVE)->EnableWindow(section != nullptr);
    GetDlgItem(IDC_ADD_ITEM)->EnableWindow(section != nullptr);
    // A section needs only a loaded model, not a chosen node.
    GetDlgItem(IDC_ADD_SECTION)->EnableWindow(m_current != nullptr);
}

bool CModelDesignerDlg::Accepts(const ReportModel& model) {
    ModelError error;
    // The model is written out and read back in memory, so the reader's own checks decide, and a
    // model it would refuse is stopped before it reaches a file.
    if (ReadModel(WriteModel(model), error))
        return true;
    Tell(ids::kModeleRefuse, Cp1252(error.detail));
    return false;
}

bool CModelDesignerDlg::ApplyEdits() {
    if (!m_current || m_section < 0 || size_t(m_section) >= m_current->sections.size())
        return false;
    // The edits go into a copy: a number that cannot be read, or a refusal by Accepts, leaves the
    // loaded model as it was.
    ReportModel changed = *m_current;
    Section& section = changed.sections[size_t(m_section)];
    // A refused number is told and its field gets the focus for correction.
    const auto number = [this](UINT id, double& value) {
        if (ParseNumber(GetDlgItemText(int(id)), value))
            return true;
        Tell(ids::kModeleRefuse, Chaine(GetDlgItemText(int(id)).c_str()));
        GetDlgItem(int(id))->SetFocus();
        return false;
    };
    // No row chosen counts as the first.
    const int kind = std::max(m_kinds.GetCurSel(), 0);
    const std::string text = tx::core::Cp1252ToUtf8(GetDlgItemText(IDC_TEXT).c_str());
    if (m_item < 0) {
        double height = section.height, detail = section.number;
        // The new kind is set before the fields are read, as it decides whether a number is
        // required.
        section.kind = kSectionKinds[kind];
        if (!number(IDC_H, height) ||
            (section.kind == SectionKind::Detail && !number(IDC_TEXT, detail)))
            return false;
        section.height = height;
        // Only a detail keeps a number, cut to a whole one (2.7 gives 2); the other kinds get -1.
        section.number = section.kind == SectionKind::Detail ? int(detail) : -1;
    } else {
        Item& item = section.items[size_t(m_item)];
        item.kind = kItemKinds[kind];
        if (!number(IDC_X, item.x) || !number(IDC_Y, item.y) || !number(IDC_W, item.w) ||
            !number(IDC_H, item.h) || !number(IDC_SIZE, item.font.size))
            return false;
        (item.kind == ItemKind::Text ? item.text : item.source) = text;
        item.font.bold = m_bold.GetCheck() != 0;
        item.align = kAligns[std::max(m_align.GetCurSel(), 0)];
    }
    if (!Accepts(changed))
        return false;
    *m_current = std::move(changed);
    m_modified = true;
    // The indexes have not moved, so the same node is selected again, now with its new label.
    FillTree();
    Refresh();
    return true;
}

void CModelDesignerDlg::AddSection() {
    if (!m_current)
        return;
    // The lowest free number is taken: with details 0, 1 and 3 the new one gets 2.
    int number = 0;
    while (m_current->FindDetail(number) != nullptr)
        ++number;
    Section section;
    section.number = number;
    section.height = 5;
    m_current->sections.push_back(section);
    m_modified = true;
    // The new section is the last, and -1 selects the section itself.
    SelectNode(int(m_current->sections.size()) - 1, -1);
    Refresh();
}

void CModelDesignerDlg::AddItem() {
    if (!m_current || m_section < 0 || size_t(m_section) >= m_current->sections.size())
        return;
    Section& section = m_current->sections[size_t(m_section)];
    Item item;
    // A new item starts with the model's own font.
    item.font = m_current->font;
    item.w = 40;
    // The height follows the section but stays between 4 and 5: a section of 3 gives 4, one of 4.5
    // gives 4.5, one of 20 gives 5.
    item.h = std::max(4.0, std::min(section.height, 5.0));
    item.text = Utf8(Text(ids::kDesignerNouveauTexte));
    section.items.push_back(item);
    m_modified = true;
    // Selecting the new item also fills the property fields, ready for editing.
    SelectNode(m_section, int(section.items.size()) - 1);
    Refresh();
}

void CModelDesignerDlg::RemoveNode() {
    if (!m_current || m_section < 0 || size_t(m_section) >= m_current->sections.size())
        return;
    auto& sections = m_current->sections;
    // With an item chosen only that item goes; otherwise the whole section goes with its items.
    if (m_item >= 0 && size_t(m_item) < sections[size_t(m_section)].items.size()) {
        auto& items = sections[size_t(m_section)].items;
        items.erase(items.begin() + m_item);
        // The section that held the item becomes the chosen node.
        m_item = -1;
    } else {
        sections.erase(sections.begin() + m_section);
        // Nothing stays chosen, since the old index would now point to the next section.
        m_section = -1;
    }
    m_modified = true;
    FillTree();
    Refresh();
}

bool CModelDesignerDlg::Save() {
    // Checked again because AddSection, AddItem and RemoveNode change the model without calling
    // Accepts.
    if (!m_current || !Accepts(*m_current))
        return false;
    std::string error;
    if (!WriteModelFile(*m_current, PathOf(m_modelName), error)) {
        Tell(ids::kModeleEnregistre, Cp1252(error));
        return false;
    }
    // Cleared only after the file is written, so a failed save still counts as modified.
    m_modified = false;
    m_library->Refresh();
    return true;
}

// Creates a model file in the current family and opens it. It starts as a copy of the loaded
// model, or as a single detail with the family's name as a bold title when none is loaded.
bool CModelDesignerDlg::NewModel(const Chaine& name) {
    if (name.IsEmpty()) {
        Tell(ids::kModeleNomVide, Chaine());
        return false;
    }
    // A path already known to the library means that the name is taken in this family.
    if (!m_library->GetPath(m_family, name).IsEmpty()) {
        Tell(ids::kModeleExiste, name);
        return false;
    }
    ReportModel model;
    if (m_current) {
        model = *m_current;
    } else {
        Section first;
        first.number = 0;
        first.height = 8;
        Item title;
        title.font = model.font;
        title.font.bold = true;
        title.w = 120;
        title.h = 6;
        title.text = Utf8(m_family);
        first.items.push_back(title);
        model.sections.push_back(first);
    }
    // A copy still carries the identity of its source, so family, name and id are all replaced.
    model.family = Utf8(m_family);
    model.name = Utf8(name);
    model.id = ObjLib::DefaultId(model.family, model.name);
    const fs::path file =
        fs::path(tx::core::NativePath(m_folder)) / (FileStem(model.family, model.name) + ".xml");
    std::error_code ec;
    // The error code keeps this call from throwing; if the folder cannot be made, the write below
    // fails and tells why.
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    if (!WriteModelFile(model, file.string(), error)) {
        Tell(ids::kModeleEnregistre, Cp1252(error));
        return false;
    }
    // The library must see the new file before the lists are filled, or FillModels would not find
    // the name and would choose another model.
    m_library->Refresh();
    m_modelName = name;
    FillFamilies();
    return true;
}

bool CModelDesignerDlg::DeleteModel() {
    if (m_modelName.IsEmpty())
        return false;
    Chaine text;
    text.FormatRes(ids::kModeleSupprimer, m_modelName.c_str());
    if (TaskMessageBox(this, text, kTaskYes | kTaskNo, nullptr, TaskIcon::Warning, 0) != kResultYes)
        return false;
    std::error_code ec;
    // The path is asked for while the library still knows the model, that is before Refresh.
    fs::remove(fs::path(PathOf(m_modelName)), ec);
    m_library->Refresh();
    // The empty name makes FillModels open the first model left.
    m_modelName = Chaine();
    FillFamilies();
    // The lists are refreshed either way; the result tells whether the removal gave an error.
    return !ec;
}

void CModelDesignerDlg::ChooseFamily(const Chaine& family) {
    if (!SaveOrDrop())
        return;
    m_family = family;
    // The old name belongs to the other family, so the first model of the new one is opened.
    m_modelName = Chaine();
    FillFamilies();
}

void CModelDesignerDlg::ChooseModel(const Chaine& model) {
    if (!SaveOrDrop())
        return;
    m_modelName = model;
    // Goes through FillModels so that the list and the loaded model stay in step.
    FillModels();
}

void CModelDesignerDlg::OnFamilyChanged() {
    if (m_families.GetCurSel() >= 0)
        ChooseFamily(m_families.GetLBText(m_families.GetCurSel()).c_str());
}

void CModelDesignerDlg::OnModelChanged() {
    if (m_models.GetCurSel() >= 0)
        ChooseModel(m_models.GetLBText(m_models.GetCurSel()).c_str());
}

void CModelDesignerDlg::OnNew() {
    CModelNameDlg ask(this);
    ask.m_name = Text(ids::kModeleSansNom);
    // The name is asked for first: cancelling there leaves the loaded model and its changes alone.
    if (ask.DoModal() == IDOK && SaveOrDrop())
        NewModel(ask.m_name);
}

// True means that the caller may go on. An unmodified model asks nothing; Cancel, or closing the
// question, stops the caller.
bool CModelDesignerDlg::SaveOrDrop() {
    if (!m_modified)
        return true;
    Chaine text;
    text.FormatRes(ids::kModeleModifie, m_modelName.c_str());
    switch (TaskMessageBox(this, text, kTaskYes | kTaskNo | kTaskCancel, nullptr, TaskIcon::Warning,
                           0)) {
    case kResultYes:
        // A save that fails also stops the caller, so the changes stay in the dialog.
        return Save();
    case kResultNo:
        m_modified = false;
        return true;
    default:
        return false;
    }
}

void CModelDesignerDlg::OnOK() {
    if (SaveOrDrop())
        EndDialog(IDOK);
}

void CModelDesignerDlg::OnCancel() {
    // Cancel takes the same way as OK, so changes are never lost without the question.
    OnOK();
}

// Plays the model once without data and returns its first page, or a null image when there is no
// model or no page.
QImage CModelDesignerDlg::PreviewImage() const {
    if (!m_current)
        return QImage();
    // Fields show their names: the page as laid out, before any record is bound.
    auto design = std::make_unique<ReportModel>(*m_current);
    for (Section& section : design->sections) {
        for (Item& item : section.items)
            if (item.kind == ItemKind::Field) {
                // Turned into a text showing the source in brackets: a field on "Total" appears as
                // "[Total]". This is done on the copy, so the edited model keeps its fields.
                item.kind = ItemKind::Text;
                item.text = "[" + item.source + "]";
            }
        section.rows.clear();
    }
    // The numbers are gathered before the model is moved into the run, after which design is
    // empty.
    std::vector<int> details;
    for (const Section& section : design->sections)
        if (section.kind == SectionKind::Detail)
            details.push_back(section.number);
    ReportRun run(std::move(design), m_dico, Utf8(m_modelName));
    run.Start();
    // Each detail is played once, in the order of the model, so that all of them show in the
    // preview.
    for (const int number : details)
        run.Play(number);
    run.End();
    return run.Pages().Count() > 0 ? run.Pages().ToImage(0, 48) : QImage();
}

void CModelDesignerDlg::Refresh() {
    CWnd* preview = GetDlgItem(IDC_PREVIEW);
    auto* label = preview != nullptr ? qobject_cast<QLabel*>(preview->GetWidget()) : nullptr;
    if (label == nullptr)
        return;
    const QImage image = PreviewImage();
    // A null image clears the label, so no picture of a former model stays behind.
    label->setPixmap(image.isNull()
                         ? QPixmap()
                         : QPixmap::fromImage(image.scaled(label->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation)));
}

// Shows an error whose resource text has one place for the detail, such as the reader's message or
// the refused value.
void CModelDesignerDlg::Tell(uint32_t id, const Chaine& what) {
    Chaine text;
    text.FormatRes(id, what.c_str());
    TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}
