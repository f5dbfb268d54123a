// Towns and departments listed by country: the dossier's country at first, another chosen in
// the another combo, or the one of the postcode or department field that opened the list.
#pragma once

#include "lists/browse/methods/OneValueMethod.h"

class CBrowseGridMethodCountry : public CBrowseGridMethodOneValue {
public:
    void FillAnother() override;
    void SelectAnother() override { OnSelchangeAnother(); }
    void SetRestriction(GEditCombo* field) override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

protected:
    // `variable`: the country of the table's records.
    CBrowseGridMethodCountry(CWnd* owner, const char* variable);
};

class CBrowseGridMethodCP : public CBrowseGridMethodCountry {
public:
    explicit CBrowseGridMethodCP(CWnd* owner) : CBrowseGridMethodCountry(owner, "PaysVille") {}
    void InitContextMenu() override { SetExtraMenu(4495); }
};

class CBrowseGridMethodDepart : public CBrowseGridMethodCountry {
public:
    explicit CBrowseGridMethodDepart(CWnd* owner) : CBrowseGridMethodCountry(owner, "CodePays") {}
};
