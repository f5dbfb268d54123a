// The print models pages of the customer card and of the customer-family card, shown when the
// company keeps a model per document: for quotes, orders, invoices and delivery notes, excluding
// and including tax, the report model a document of the customer (of the family's customers) is
// printed with (none: the usual one).
#pragma once

#include "cards/parties/ClientPage.h"
#include "platform/ui/SpinButtonCtrl.h"

#include <array>
#include <functional>

namespace tx::parties {

class PrintModelsPage : public RecordPage {
public:
    // The report model family of a document kind and price basis; the program installs it.
    using FamilyOf = std::function<Chaine(int kind, bool taxIncluded)>;
    static void SetFamilyOf(FamilyOf familyOf);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

protected:
    // The page's model combos in the order of the record's eight identifiers, which lie
    // unaligned from `offset` on.
    using Combos = std::array<UINT, 8>;
    PrintModelsPage(CFichiersView& card, UINT templateId, uint32_t offset, const Combos& combos);

private:
    unsigned char* ModelField(unsigned char* record, size_t choice) const;
    uint64_t StoredModel(unsigned char* record, size_t choice) const;

    uint32_t m_offset;
    const Combos& m_combos;
};

class CCliModeles : public PrintModelsPage {
public:
    explicit CCliModeles(CFichiersView& card);
};

// The family's page also holds the number of copies its customers' documents are printed in.
class CFamCliModeles : public PrintModelsPage {
public:
    explicit CFamCliModeles(CFichiersView& card);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CSpinButtonCtrl m_copiesSpin;
};

} // namespace tx::parties
