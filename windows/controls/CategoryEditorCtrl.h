// ECategoryEditorCtrl: a two-column grid that edits the decimals of each named precision of the
// data dictionary (quantities, prices, amounts ...). The decimals page loads it from the
// dictionary handler, asks whether anything changed, and has it write the precisions back.
// Each row's choice is 0 for the dictionary's default, 1 for no decimal, 2 to 6 for 1 to 5
// decimals. The column widths are kept per user under "Grilles/Nb Décimales".
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <vector>

class DDicoHandler;
class QTableWidget;

class ECategoryEditorCtrl : public CWnd {
    DECLARE_DYNAMIC(ECategoryEditorCtrl)
public:
    static constexpr int kDefaultChoice = 0;
    static constexpr int kChoiceCount = 7;

    void Load(DDicoHandler* dico);
    // True when a row's choice differs from what was loaded; false without categories.
    bool IsModified() const;
    // Writes every row's precision into the dictionary (the default as 255, undefined).
    void Save();

    int GetCount() const { return int(m_categories.size()); }
    Chaine GetCategory(int row) const;
    // The row's choice as the editor shows it; the user's change goes through the combo.
    int GetChoice(int row) const;
    void SetChoice(int row, int choice);

    // The key of the editor's column widths in the window-layout settings.
    static const char* const kLayoutKey;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // The column widths are kept when the editor goes.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct Category {
        Chaine id;
        int chosen; // decimals + 1; 0 the default
        int loaded;
    };
    QTableWidget* Table() const;
    void ShowRows();
    void RestoreLayout();

    DDicoHandler* m_dico = nullptr;
    std::vector<Category> m_categories;
};
