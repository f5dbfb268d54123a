// The application's stock and price wizards' commands ("&Préparation / Mise à jour des
// Tarifs..." ...): the stock windows install their implementation at start-up. Until they
// have, and for a wizard not built yet, the commands say that they wait for it.
#pragma once

namespace tx::shell {

class StockWizardCommands {
public:
    virtual ~StockWizardCommands() = default;
    // Runs command `id`; false when the stock windows do not handle it.
    virtual bool Run(unsigned id) = 0;
};

} // namespace tx::shell
