// "Général" of the item labels: besides the selection, the order and the model, how many
// labels each item gets: its current stock ("&Stock Actuel", the choice the page opens on), a
// fixed number of copies ("&Nombre d'exemplaires :", 1 to 99, its edit greyed otherwise), or
// its packaging quantity ("Colisage", hidden unless a report offers it).
#pragma once

#include "print/options/OptionEtiquettesCli.h"

#include <functional>

class COptionEtiquettes : public COptionEtiquettesCli {
    DECLARE_DYNCREATE(COptionEtiquettes)
public:
    static constexpr UINT kTemplate = 4298;
    enum : UINT { IDC_STOCK = 25996, IDC_FIXED_COPIES = 25997, IDC_PACKAGING = 28138 };
    enum class Count { kCopies, kStock, kPackaging };
    COptionEtiquettes() : COptionEtiquettesCli(kTemplate) {}

    Count GetCount() const { return m_count; }
    // Told each count the page takes, from its opening on: the dialog adapts its other pages
    // (the warehouses serve the count by stock only).
    void SetOnCountChosen(std::function<void(Count)> told) { m_onCountChosen = std::move(told); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnStock() { Choose(Count::kStock); }
    void OnFixedCopies() { Choose(Count::kCopies); }
    void OnPackaging() { Choose(Count::kPackaging); }
    // The count chosen; the copies edit and its spin serve the fixed number only.
    void Choose(Count count);
    DECLARE_MESSAGE_MAP()

    CButton m_stockRadio, m_copiesRadio, m_packagingRadio;
    Count m_count = Count::kStock;
    std::function<void(Count)> m_onCountChosen;
};
