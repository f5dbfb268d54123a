// The custom-field editor: the list, the value editors by type and the request for new fields.
#include "windows/controls/VarPersoEditor.h"

#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/formats/ListFormat.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EDateEdit.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/DlgModifVarPerso.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace tx::windows {

namespace {

// Lists the custom fields of one record with their values and edits the selected field in one of
// three editors that work directly on the record's bytes. Init comes first: it makes the editors,
// fills the list and tags each line with its field's number, by which the other methods find the
// field's definition. A new selection unbinds all three editors and binds the one that suits the
// type; a changed value comes back through OnValueChanged, which redraws the line. The record's
// buffer stays the caller's, so a new buffer has to be announced with SetRecord.
constexpr int kVarPersoNameWidth = 121;
constexpr int kVarPersoValueWidth = 158;
// Characters an integer field takes.
constexpr int kVarPersoIntegerChars = 8;

// The value edit gives the record each value typed within the field's bounds at once, so that
// what is typed counts whatever the user does next (another field chosen, the record saved).
class VarPersoValueEdit : public EEdit {
public:
    // The value is stored before the base handling, which therefore runs with the record already
    // up to date. A value still outside the limits stays out of the record: with limits 10 to 50,
    // typing 25 stores nothing at "2" and 25 at the next key.
    void OnModifyValue() override {
        if (IsMsgUpdate() && IsInMinMax())
            StoreValue();
        EEdit::OnModifyValue();
    }
};

} // namespace

CVarPersoEditor::CVarPersoEditor(CWnd& parent, unsigned char* record, size_t size,
                                 const char* settingsKey, uint32_t table, UINT command,
                                 bool modifiable)
    : m_parent(parent), m_record(record), m_size(size), m_settingsKey(settingsKey), m_table(table),
      m_command(command), m_modifiable(modifiable) {}

// Defined here because the header only forward-declares the editors' classes, and unique_ptr needs
// the complete types to delete them.
CVarPersoEditor::~CVarPersoEditor() = default;

// Looked up again on each call, so no table pointer is kept across a change of schema. Null when
// there is no schema, no dictionary or no such table; callers must test it.
const DRubricTable* CVarPersoEditor::Rubric() const {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema ? schema->GetDico() : nullptr;
    return dico ? dico->GetTable(m_table) : nullptr;
}

void CVarPersoEditor::Init() {
    CWnd* list = m_parent.GetDlgItem(int(kFieldList));
    // Null when the control is missing or is not a tree; the other methods then behave as if the
    // list were empty.
    m_list = list ? qobject_cast<QTreeWidget*>(list->GetWidget()) : nullptr;
    // The editors are made before the list's signals are connected, because OnSelectionChanged
    // tests only m_text and then uses all three.
    m_text = std::make_unique<VarPersoValueEdit>();
    CreateInPlaceOf(*m_text, m_parent, kTextValue);
    m_date = std::make_unique<EDateEdit>();
    CreateInPlaceOf(*m_date, m_parent, kDateValue);
    m_yesNo = std::make_unique<EButton>();
    CreateInPlaceOf(*m_yesNo, m_parent, kYesNoValue, true);
    if (!m_list)
        return;
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHeaderLabels({tx::ui::LoadText(res::ids::kVarPersoNomChamp),
                             tx::ui::LoadText(res::ids::kVarPersoValeurChamp)});
    m_list->header()->resizeSection(0, kVarPersoNameWidth);
    m_list->header()->resizeSection(1, kVarPersoValueWidth);
    if (const DRubricTable* rubric = Rubric())
        for (const dico::CustomFieldDef& def : rubric->GetCustomFields()) {
            auto* line =
                new QTreeWidgetItem(m_list, {tx::ui::FromCp1252(def.label.c_str()), QString()});
            // The field's number travels with the line, so lookups depend neither on the label nor
            // on the line's position.
            line->setData(0, Qt::UserRole, QVariant(qulonglong(def.number)));
        }
    // Connected before SelectField(0) below, whose selection then binds the first field's editor
    // through this signal.
    QObject::connect(m_list, &QTreeWidget::itemSelectionChanged, m_list,
                     [this] { OnSelectionChanged(); });
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, m_list,
                     [this](QTreeWidgetItem*, int) { OnFormat(); });
    const bool any = GetFieldCount() > 0;
    for (CWnd* editor : {static_cast<CWnd*>(m_text.get()), static_cast<CWnd*>(m_date.get()),
                         static_cast<CWnd*>(m_yesNo.get())})
        editor->ShowWindow(any ? SW_SHOW : SW_HIDE);
    Enable(m_modifiable);
    Refresh();
    SelectField(0);
    // With no line to select, no signal comes, so the handler is called by hand. It has to follow
    // Enable, which may just have enabled the text edit that the handler disables when there is no
    // field.
    if (!any)
        OnSelectionChanged();
}

int CVarPersoEditor::GetFieldCount() const {
    return m_list ? m_list->topLevelItemCount() : 0;
}

uint32_t CVarPersoEditor::GetSelectedField() const {
    const QTreeWidgetItem* line = m_list ? m_list->currentItem() : nullptr;
    // In Qt the current item can remain current after it is deselected, hence the second test.
    return line && line->isSelected() ? uint32_t(line->data(0, Qt::UserRole).toULongLong()) : 0;
}

// An index outside the list is ignored. Setting the current item also selects it, which leads to
// OnSelectionChanged.
void CVarPersoEditor::SelectField(int index) {
    if (m_list && index >= 0 && index < GetFieldCount())
        m_list->setCurrentItem(m_list->topLevelItem(index));
}

void CVarPersoEditor::Enable(bool modifiable) {
    m_modifiable = modifiable;
    for (CWnd* editor : {static_cast<CWnd*>(m_text.get()), static_cast<CWnd*>(m_date.get()),
                         static_cast<CWnd*>(m_yesNo.get())})
        if (editor && editor->IsWindow())
            editor->EnableWindow(modifiable);
    // These controls stay usable on a record that can't be modified: choosing a line or a display
    // format writes nothing to the record.
    for (UINT id : {UINT(kFieldList), UINT(kAddButton), UINT(kLabelGroup), UINT(kFormatButton)})
        if (CWnd* control = m_parent.GetDlgItem(int(id)))
            control->EnableWindow(TRUE);
}

// Rebinding comes first, since the editors were bound to the old buffer; the lines are then
// redrawn from the new one.
void CVarPersoEditor::SetRecord(unsigned char* record, size_t size) {
    m_record = record;
    m_size = size;
    OnSelectionChanged();
    Refresh();
}

// The setting holds a format's description, as saved by OnFormat. The type's default is used when
// nothing was saved, when the name matches no known format, or when the format found is for
// another type, as can happen once a label is reused for a field of a different type.
const CFormat* CVarPersoEditor::FieldFormat(const dico::CustomFieldDef& def) const {
    const CListFormat& formats = ApplicationFormats();
    const Chaine name = ERegValue(ERegKey(kRegAppUser, m_settingsKey), def.label).Get("");
    const CFormat* chosen = name.IsEmpty() ? nullptr : formats.GetFormat(name);
    return chosen && chosen->IsThisType(def.typeCode) ? chosen : formats.GetDefault(def.typeCode);
}

Chaine CVarPersoEditor::ValueText(uint32_t number) const {
    const DRubricTable* rubric = Rubric();
    // A buffer shorter than the table's full record may not reach the custom fields, so nothing is
    // read from it.
    if (!rubric || !m_record || m_size < rubric->GetFullBufferLength())
        return Chaine();
    const dico::CustomFieldDef* def = rubric->FindCustomField(number);
    const CFormat* format = def ? FieldFormat(*def) : nullptr;
    if (format != nullptr)
        for (const dico::CustomSlot& slot : rubric->GetCustomSlots())
            if (slot.number == number && slot.offset + slot.width <= m_size)
                return format
                    ->FormatVariable(def->typeCode, m_record + slot.offset, int(slot.width))
                    .text;
    // Reached when there is no format or no slot that fits: a temporary control bound to the same
    // variable makes the text instead.
    EControl value;
    if (!value.BindVariable(*rubric->GetDico(), number, m_record))
        return Chaine();
    value.ValueInString();
    return value.GetText();
}

void CVarPersoEditor::ShowLineValue(int line) {
    QTreeWidgetItem* item = m_list ? m_list->topLevelItem(line) : nullptr;
    if (item)
        item->setText(1,
                      tx::ui::FromCp1252(
                          ValueText(uint32_t(item->data(0, Qt::UserRole).toULongLong())).c_str()));
}

void CVarPersoEditor::Refresh() {
    for (int line = 0; line < GetFieldCount(); ++line)
        ShowLineValue(line);
}

void CVarPersoEditor::OnValueChanged() {
    if (m_list && m_list->currentItem())
        ShowLineValue(m_list->indexOfTopLevelItem(m_list->currentItem()));
}

// Shows one editor and hides the other two. Any type other than date and yes/no goes to the text
// edit, so a new type lands there unless it is given a case here.
void CVarPersoEditor::ShowEditors(int16_t typeCode) {
    m_text->ShowWindow(typeCode != dico::kCustomDate && typeCode != dico::kCustomYesNo ? SW_SHOW
                                                                                       : SW_HIDE);
    m_date->ShowWindow(typeCode == dico::kCustomDate ? SW_SHOW : SW_HIDE);
    m_yesNo->ShowWindow(typeCode == dico::kCustomYesNo ? SW_SHOW : SW_HIDE);
}

void CVarPersoEditor::OnSelectionChanged() {
    if (!m_text)
        return;
    // All three are released first, because only one is bound again below and the others must not
    // keep writing to the previous field.
    m_text->Unbind();
    m_date->Unbind();
    m_yesNo->Unbind();
    const uint32_t number = GetSelectedField();
    const DRubricTable* rubric = Rubric();
    const dico::CustomFieldDef* def = rubric ? rubric->FindCustomField(number) : nullptr;
    CWnd* group = m_parent.GetDlgItem(int(kLabelGroup));
    if (!def || !m_record || m_size < rubric->GetFullBufferLength()) {
        m_text->EnableWindow(FALSE);
        if (group)
            group->SetWindowText("");
        return;
    }
    ShowEditors(def->typeCode);
    const DDico& dico = *rubric->GetDico();
    if (def->typeCode == dico::kCustomDate) {
        m_date->BindVariable(dico, number, m_record);
        m_date->InitControl();
        m_date->SendMessage(kMsgRedisplay);
    } else if (def->typeCode == dico::kCustomYesNo) {
        m_yesNo->BindVariable(dico, number, m_record);
        m_yesNo->ValueInString();
    } else {
        m_text->BindVariable(dico, number, m_record);
        // These are the bounds that decide whether VarPersoValueEdit stores a value while it is
        // being typed.
        m_text->SetLimits(def->minimum, def->maximum);
        m_text->InitControl();
        m_text->SetFlag(EControl::kImmediateUpdate, true);
        // Eight characters hold up to 99999999 or, with the sign, down to -9999999.
        if (def->typeCode == dico::kCustomInteger)
            m_text->LimitText(kVarPersoIntegerChars);
        m_text->SendMessage(kMsgRedisplay);
    }
    // An earlier pass without a field may have left the text edit disabled, so its state is set
    // again from m_modifiable.
    m_text->EnableWindow(m_modifiable);
    if (group)
        group->SetWindowText(def->label);
    OnValueChanged();
}

void CVarPersoEditor::OnFormat() {
    const DRubricTable* rubric = Rubric();
    const dico::CustomFieldDef* def =
        rubric ? rubric->FindCustomField(GetSelectedField()) : nullptr;
    if (def == nullptr)
        return;
    CDlgModifVarPerso dialog(ApplicationFormats(), &m_parent);
    dialog.SetType(def->typeCode);
    dialog.SetFormat(FieldFormat(*def));
    if (dialog.DoModal() != IDOK || dialog.GetFormat() == nullptr)
        return;
    // Saved under the field's label in the user's settings, where FieldFormat looks it up. The
    // record itself doesn't change, so redrawing the selected line is enough.
    ERegValue(ERegKey(kRegAppUser, m_settingsKey), def->label).Set(dialog.GetFormat()->description);
    OnValueChanged();
}

void CVarPersoEditor::OnAdd() {
    // Posted, not sent: the click's handler returns before the command runs.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, m_command, 0);
}

} // namespace tx::windows
