// The print of the items an assembly or a disassembly lacks: each with its stock and the
// quantity to order so that the operation can be carried out.
#pragma once

#include "print/framework/DlgPrintDefault.h"
#include "print/framework/PrintJob.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tx::stock {

// One unavailable item: the operation's quantity, the quantity it needs of the item (0: the
// operation's quantity) and the warehouse it takes it from (empty: none named).
struct ComposantIndisponible {
    std::string article;
    double quantite = 0, besoin = 0;
    std::string depot;

    // The quantity the operation takes of the item.
    double Besoin() const { return besoin != 0 ? besoin : quantite; }
};

class SPrintComposant : public tx::print::SPrintOption {
public:
    std::vector<ComposantIndisponible> Composants;
    // Set for a disassembly: the items lacking stock are composed ones.
    bool Composes = false;
};

class PrintComposants : public CDlgPrintDefault {
public:
    static constexpr UINT kTemplate = 4459;
    static constexpr UINT kMenu = 6975;
    explicit PrintComposants(SPrintComposant& job);

protected:
    BOOL OnInitDialog() override;

private:
    SPrintComposant& m_composants;
};

// The report's play: one line per unavailable item still known, with its quantity to order
// and its stock in the warehouse. 1 when the play was stopped.
uint32_t PrintComposantsReport(tx::report::SReport* context);

// The print dialog over the list, then the report; false when the dialog was cancelled.
bool ImprimeComposants(std::vector<ComposantIndisponible> composants, bool desassemblage);

} // namespace tx::stock
