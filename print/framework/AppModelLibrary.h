// The report model combos of the cards (CModelesCombo) over the open dossier's model library.
#pragma once

#include "windows/controls/ModelesCombo.h"

namespace tx::print {

class AppModelLibrary final : public IReportModelLibrary {
public:
    void Refresh() override;
    std::vector<Chaine> GetModelNames(const Chaine& family) override;
    bool IsLabel(const Chaine& family, const Chaine& model) override;
    bool IsForPreview(const Chaine& family, const Chaine& model) override;
    uint64_t GetModelId(const Chaine& family, const Chaine& model) override;
};

} // namespace tx::print
