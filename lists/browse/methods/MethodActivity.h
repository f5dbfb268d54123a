// Suppliers and representatives listed by activity (active, inactive, all), chosen in the
// another combo; a new list starts on the active ones.
#pragma once

#include "lists/browse/methods/OneValueMethod.h"

class CBrowseGridMethodActivity : public CBrowseGridMethodOneValue {
public:
    enum : int { kActive = 0, kInactive = 1, kAll = 2 };

    void FillAnother() override;
    void SelectAnother() override { OnSelchangeAnother(); }
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;

protected:
    CBrowseGridMethodActivity(CWnd* owner, const char* variable, UINT extraMenu);
    // "Tous", "Actif", "Inactif" with "Actif" chosen.
    virtual void FillStates(ChoiceList& states) const = 0;
};

class CBrowseGridMethodFourn : public CBrowseGridMethodActivity {
public:
    explicit CBrowseGridMethodFourn(CWnd* owner);

protected:
    void FillStates(ChoiceList& states) const override;
};

class CBrowseGridMethodRepresentant : public CBrowseGridMethodActivity {
public:
    explicit CBrowseGridMethodRepresentant(CWnd* owner);

protected:
    void FillStates(ChoiceList& states) const override;
};
