// The twenty document templates of the program's windows, in the order the application
// creates them. A subsystem whose windows exist gives its own template; the others are held
// by a template that opens nothing and tells the user which part of the program is missing.
#pragma once

#include "platform/ui/DocTemplate.h"

#include <cstdint>
#include <span>

namespace tx::shell {

enum class DocTemplateSlot : uint8_t {
    Dossier,
    Piece,
    Fichiers,
    Print,
    SalesList,
    Remittance,
    PurchaseList,
    Stock,
    StockList,
    TransferRemittance,
    PriceUpdate,
    Graph,
    TradeDeclaration,
    PrintEvents,
    Dashboard,
    Calendar,
    DashboardBoard,
    LineSearch,
    Maps,
    Dunning,
    Count
};

struct DocTemplateSpec {
    DocTemplateSlot slot;
    UINT resource;
    // The string naming the part of the program whose windows the template opens.
    uint32_t waitsFor;
};

std::span<const DocTemplateSpec> DocTemplateSpecs();

} // namespace tx::shell

// The template of a window whose subsystem is not part of the program yet.
class CPendingDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CPendingDocTemplate)
public:
    CPendingDocTemplate(UINT nIDResource, uint32_t waitsFor);
    // Opens nothing: says which part of the program is missing.
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
    uint32_t GetWaitsFor() const { return m_waitsFor; }

private:
    uint32_t m_waitsFor;
};
