/*
 * Fills a drop-down with the models of one family and translates between the selected item and the
 * model's identifier. Fill builds m_infos alongside the items, entry i describing item i, and the
 * selection methods rely on that match. The library pointer is shared by all combos and must stay
 * valid while installed.
 */
#include "windows/controls/ModelesCombo.h"

#include <QComboBox>

IMPLEMENT_DYNAMIC(CModelesCombo, CComboBox)

namespace {
IReportModelLibrary* g_library = nullptr;
} // namespace

IReportModelLibrary* CModelesCombo::SetModelLibrary(IReportModelLibrary* library) {
    IReportModelLibrary* previous = g_library;
    g_library = library;
    return previous;
}

void CModelesCombo::Fill(const Chaine& family, bool addEmpty) {
    // Infos and items are cleared together, which ends the life of pointers obtained from
    // GetSelectedInfo.
    m_infos.clear();
    ResetContent();
    if (addEmpty && AddString("") >= 0)
        m_infos.push_back(std::make_unique<ModelInfo>());
    if (g_library == nullptr)
        return;
    g_library->Refresh();
    auto* combo = qobject_cast<QComboBox*>(GetWidget());
    for (const Chaine& model : g_library->GetModelNames(family)) {
        const int index = AddString(model);
        // An item that could not be added gets no info either, keeping the positions aligned.
        if (index < 0)
            continue;
        if (combo)
            combo->setItemIcon(index, tx::ui::ImageResource(kModelIcon));
        m_infos.push_back(std::make_unique<ModelInfo>(
            ModelInfo{g_library->IsLabel(family, model), g_library->IsForPreview(family, model),
                      g_library->GetModelId(family, model)}));
    }
}

void CModelesCombo::SelectEmptyOrNone() {
    // Reads item 0, so callers first make sure that the list is not empty.
    SetCurSel(GetLBText(0).empty() ? 0 : CB_ERR);
}

void CModelesCombo::SelectByName(const Chaine& name) {
    if (GetCount() == 0)
        return;
    const int found = FindStringExact(-1, name);
    if (found >= 0)
        SetCurSel(found);
    else
        SelectEmptyOrNone();
}

// Identifier 0 finds the empty item when there is one, since its info keeps the default id.
void CModelesCombo::SelectByMUID(uint64_t id) {
    if (GetCount() == 0)
        return;
    for (size_t i = 0; i < m_infos.size(); ++i)
        if (m_infos[i]->id == id) {
            SetCurSel(int(i));
            return;
        }
    SelectEmptyOrNone();
}

const CModelesCombo::ModelInfo* CModelesCombo::GetSelectedInfo() const {
    const int selected = GetCurSel();
    return selected >= 0 && size_t(selected) < m_infos.size() ? m_infos[size_t(selected)].get()
                                                              : nullptr;
}

uint64_t CModelesCombo::GetSelectedMUID() const {
    const ModelInfo* info = GetSelectedInfo();
    return info ? info->id : 0;
}
