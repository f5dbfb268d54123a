// The model designer (EWinGen): the dossier's report models, document by document (family),
// each shown as its sections and their items. The user adds, changes and removes sections and
// items, sees page 1 of the model as it prints (fields shown by their names), creates a model
// from the one shown, deletes one, and saves; a change the model reader would refuse is refused
// at once with the reader's reason, so a saved model always prints.
#pragma once

#include "core/Chaine.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class DDico;
class QTreeWidget;
class QTreeWidgetItem;

namespace tx::report {
class ObjLib;
}

class EWinGen {
public:
    explicit EWinGen(const char* shortName) : m_shortName(shortName) {}
    void SetDico(const DDico* dico) { m_dico = dico; }
    // The dossier's models folder (Windows-1252).
    void SetFolder(const Chaine& folder, int) { m_folder = folder; }
    void SetFamille(const Chaine& family) { m_family = family; }
    void SetModele(const Chaine& model) { m_model = model; }
    // The designer, modal; nothing without a models folder.
    int Run();

private:
    Chaine m_shortName;
    const DDico* m_dico = nullptr;
    Chaine m_folder, m_family, m_model;
};

class CModelDesignerDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 64560;
    enum : UINT {
        IDC_FAMILIES = 64561,
        IDC_MODELS = 64562,
        IDC_NEW = 64563,
        IDC_SAVE = 64564,
        IDC_TREE = 64565,
        IDC_ADD_SECTION = 64566,
        IDC_ADD_ITEM = 64567,
        IDC_REMOVE = 64568,
        IDC_DELETE = 64569,
        IDC_KIND = 64570,
        IDC_TEXT = 64571,
        IDC_X = 64572,
        IDC_Y = 64573,
        IDC_W = 64574,
        IDC_H = 64575,
        IDC_SIZE = 64576,
        IDC_BOLD = 64577,
        IDC_ALIGN = 64578,
        IDC_APPLY = 64579,
        IDC_PREVIEW = 64590,
    };

    CModelDesignerDlg(const DDico* dico, const Chaine& folder, const Chaine& family,
                      const Chaine& model, CWnd* parent = nullptr);
    ~CModelDesignerDlg() override;

    // What the designer shows and does, as its buttons do it (tests drive them).
    const tx::report::ReportModel* GetModel() const { return m_current.get(); }
    Chaine GetFamily() const { return m_family; }
    Chaine GetModelName() const { return m_modelName; }
    bool IsModified() const { return m_modified; }
    // Chooses a family, then a model of it.
    void ChooseFamily(const Chaine& family);
    void ChooseModel(const Chaine& model);
    // The tree's node of section `section` (item -1) or of one of its items.
    void SelectNode(int section, int item);
    // Puts the editors' values into the chosen node; false (told) when refused.
    bool ApplyEdits();
    void AddSection();
    void AddItem();
    void RemoveNode();
    bool Save();
    // A copy of the model shown under `name`, saved at once; false (told) when refused.
    bool NewModel(const Chaine& name);
    bool DeleteModel();
    // Page 1 of the model shown, fields by their names.
    QImage PreviewImage() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnFamilyChanged();
    void OnModelChanged();
    void OnNew();
    void OnSaveCommand() { Save(); }
    void OnDeleteCommand() { DeleteModel(); }
    void OnAddSection() { AddSection(); }
    void OnAddItem() { AddItem(); }
    void OnRemove() { RemoveNode(); }
    void OnApply() { ApplyEdits(); }
    DECLARE_MESSAGE_MAP()

    void FillFamilies();
    void FillModels();
    void LoadModel();
    void FillTree();
    void ShowNode();
    void Refresh();
    void Tell(uint32_t id, const Chaine& what);
    // Asks to save a changed model; false when the user cancels.
    bool SaveOrDrop();
    // Whether the reader takes `model`; else says why.
    bool Accepts(const tx::report::ReportModel& model);
    std::string PathOf(const Chaine& model) const;
    QTreeWidget* Tree() const;

    CComboBox m_families, m_models, m_kinds, m_align;
    CButton m_bold;
    const DDico* m_dico;
    Chaine m_folder;
    Chaine m_family, m_modelName;
    std::unique_ptr<tx::report::ObjLib> m_library;
    std::unique_ptr<tx::report::ReportModel> m_current;
    int m_section = -1, m_item = -1;
    bool m_modified = false;
};
