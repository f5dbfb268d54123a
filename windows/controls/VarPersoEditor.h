// The editor of a record's custom fields, shared by the cards' custom-fields page and the
// document window's custom-fields tab: a list of the fields the dossier added to a table (name
// and value), a value editor suited to the selected field's type (an edit, a date edit or a
// check box) bound to the field in the record, and a button that asks the application for the
// definition of new fields. Each value shows in the display format chosen for its field (kept
// in the user's settings under the field's label) or in its type's default format. The window
// holding the controls forwards their notices here.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <memory>

class CFormat;
class CWnd;
class DRubricTable;
class EButton;
class EDateEdit;
class EEdit;
class QTreeWidget;

namespace tx::dico {
struct CustomFieldDef;
}

namespace tx::windows {

class CVarPersoEditor {
public:
    // Control ids of the pages' templates.
    enum : UINT {
        kFieldList = 25153,
        kDateValue = 25155,
        kLabelGroup = 25156,
        kTextValue = 25157,
        kYesNoValue = 25158,
        kAddButton = 25159,
        kFormatButton = 25510,
    };

    // Over the record `record` of `size` bytes of table `table` (its custom fields included);
    // `command` is the application command that defines the table's fields.
    CVarPersoEditor(CWnd& parent, unsigned char* record, size_t size, const char* settingsKey,
                    uint32_t table, UINT command, bool modifiable);
    ~CVarPersoEditor();
    CVarPersoEditor(const CVarPersoEditor&) = delete;
    CVarPersoEditor& operator=(const CVarPersoEditor&) = delete;

    // Makes the value editors in place of the template's, fills the list with the table's
    // fields and selects the first one.
    void Init();
    // Every line's value text from the record again.
    void Refresh();
    // The record moved (a card reads another record into another buffer).
    void SetRecord(unsigned char* record, size_t size);
    // A value editor changed the record (message 2125): the selected line shows it.
    void OnValueChanged();
    // The selection of the list changed: the editor of the field's type is bound to it.
    void OnSelectionChanged();
    // Asks the main window for the definition of the table's fields.
    void OnAdd();
    // Chooses the selected field's display format; nothing without a selected field.
    void OnFormat();
    void Enable(bool modifiable);

    int GetFieldCount() const;
    // The dictionary number of the selected field, 0 for none.
    uint32_t GetSelectedField() const;
    void SelectField(int index);

private:
    const DRubricTable* Rubric() const;
    // The text of field `number`'s value in the record.
    Chaine ValueText(uint32_t number) const;
    void ShowLineValue(int line);
    void ShowEditors(int16_t typeCode);
    // The format chosen for the field when it still suits its type, else the type's default.
    const CFormat* FieldFormat(const dico::CustomFieldDef& def) const;

    CWnd& m_parent;
    unsigned char* m_record;
    size_t m_size;
    Chaine m_settingsKey;
    uint32_t m_table;
    UINT m_command;
    bool m_modifiable;
    QTreeWidget* m_list = nullptr;
    std::unique_ptr<EEdit> m_text;
    std::unique_ptr<EDateEdit> m_date;
    std::unique_ptr<EButton> m_yesNo;
};

} // namespace tx::windows
