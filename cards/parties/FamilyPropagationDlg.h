// The dialogs a family card opens after a save that changed settings its members copy: the
// settings that changed come ticked, and each ticked choice is applied to every member of the
// family. OK runs the change with a progress window that may be cancelled (nothing changes
// then) and tells how many members changed; Cancel changes nothing.
#pragma once

#include "platform/ui/Dialog.h"
#include "tables/parties/CClient.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class IProgressDlg;

namespace tx::parties {

// Runs `apply` under the progress window of `owner`, then tells with message `doneId` how many
// members changed, when any did; answers what `apply` answered.
long RunPropagation(CWnd& owner, uint32_t doneId, const std::function<long(IProgressDlg&)>& apply);

class FamilyPropagationDlg : public CDialog {
public:
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The members changed by the last OK; -1 when cancelled or not written.
    long Changed() const { return m_changed; }

protected:
    struct Choice {
        UINT box;
        bool* chosen;
    };
    FamilyPropagationDlg(UINT templateId, uint32_t textId, uint32_t doneId, std::string code,
                         std::string label, CWnd* parent);
    // The family's boxes in the order they take the focus, each with its flag.
    virtual std::vector<Choice> Choices() = 0;
    virtual long Apply(IProgressDlg& progress) = 0;

private:
    uint32_t m_textId;
    uint32_t m_doneId;
    std::string m_code;
    std::string m_label;
    long m_changed = 0;
};

class CModifParamsClients : public FamilyPropagationDlg {
public:
    // `family` is the customer family's record (copied); every choice starts unticked.
    CModifParamsClients(const unsigned char* family, CWnd* parent);

    CClient::ChoixFamille choices{};
    // Auto-liquidation follows the family in any case; its box says it was changed.
    bool autoLiquidation = false;

protected:
    std::vector<Choice> Choices() override;
    long Apply(IProgressDlg& progress) override;

private:
    std::vector<unsigned char> m_family;
};

class CModifParamsFourn : public FamilyPropagationDlg {
public:
    CModifParamsFourn(const unsigned char* family, CWnd* parent);

    bool account = false;
    bool type = false;

protected:
    std::vector<Choice> Choices() override;
    long Apply(IProgressDlg& progress) override;

private:
    std::vector<unsigned char> m_family;
};

} // namespace tx::parties
