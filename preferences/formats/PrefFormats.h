// The display formats page of the preferences: the program's formats as a tree of categories,
// the creation, modification and deletion of user formats, the default format of a category,
// and a preview of the selected format on a test value the user types. The page changes the
// program's list in memory at once; the sheet's OK writes the list's file when it changed, and
// Cancel reads the file again.
#pragma once

#include "platform/formats/ListFormat.h"
#include "windows/frames/GResizablePage.h"

#include <array>

class QTreeWidget;
class QTreeWidgetItem;

class CNewPrefFormats : public GResizablePage {
    DECLARE_DYNAMIC(CNewPrefFormats)
public:
    enum : UINT {
        IDD = 4363,
        kArbre = 25652,
        kNouveau = 25633,
        kModifier = 25634,
        kSupprimer = 25631,
        kDefaut = 25632,
        kDescription = 25646,
        kTestEdit = 25627,
        kTestCombo = 25642,
        kApercu = 25644,
    };

    CNewPrefFormats(CListFormat& formats, Chaine path);

    BOOL OnInitDialog() override;

    bool IsChanged() const { return m_changed; }
    // Writes the list's file; false, the user told (5073), when it could not be written.
    bool SaveFormats();
    // Reads the list's file again, dropping the changes; the user is told (5072) on failure.
    void ReloadFormats();

    QTreeWidget* Tree() const;
    // Selects the format's item; false when the tree does not show it.
    bool SelectFormat(uint32_t id);
    // The selected format; null for a category or no selection.
    const CFormat* SelectedFormat() const;
    // The test value as the preview shows it through the selected format.
    const FormattedValue& Preview() const { return m_preview; }

    void OnNouveau();
    void OnModifier();
    void OnSupprimer();
    void OnDefaut();

protected:
    void OnTestChanged();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void OnSelChanged();
    void UpdatePreview();
    FormatCategory SelectedCategory() const;

    CListFormat& m_formats;
    Chaine m_path;
    bool m_changed = false;
    // The test value of each category, as typed; yes/no keeps the combo's index.
    std::array<Chaine, kFormatCategoryCount> m_testValues;
    int m_testBoolean = 1;
    // The category whose test value the test controls show.
    int m_testCategory = -1;
    FormattedValue m_preview;
};
