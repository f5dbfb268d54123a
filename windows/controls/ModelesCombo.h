// CModelesCombo: the drop-down of the report models of one model family, where a card page lets
// the user pick a model for a kind of print. Each item remembers whether the model is a label
// model, whether it is meant for preview, and its unique identifier, by which the choice is
// stored. The models come from the report library the program installs (SetModelLibrary).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

#include <cstdint>
#include <memory>
#include <vector>

class IReportModelLibrary {
public:
    virtual ~IReportModelLibrary() = default;
    virtual void Refresh() = 0;
    // The model names of a family, in the library's order.
    virtual std::vector<Chaine> GetModelNames(const Chaine& family) = 0;
    virtual bool IsLabel(const Chaine& family, const Chaine& model) = 0;
    virtual bool IsForPreview(const Chaine& family, const Chaine& model) = 0;
    virtual uint64_t GetModelId(const Chaine& family, const Chaine& model) = 0;
};

class CModelesCombo : public CComboBox {
    DECLARE_DYNAMIC(CModelesCombo)
public:
    struct ModelInfo {
        bool label = false;
        bool forPreview = false;
        uint64_t id = 0;
    };
    static constexpr UINT kModelIcon = 4075;

    // The report library of the process (not owned); returns the previous one.
    static IReportModelLibrary* SetModelLibrary(IReportModelLibrary* library);

    // Lists the family's models, after an empty item when asked.
    void Fill(const Chaine& family, bool addEmpty);
    void SelectByName(const Chaine& name);
    void SelectByMUID(uint64_t id);
    const ModelInfo* GetSelectedInfo() const;
    // 0 for no selection and for the empty item.
    uint64_t GetSelectedMUID() const;

private:
    // The empty item when the list begins with one, else no selection.
    void SelectEmptyOrNone();

    std::vector<std::unique_ptr<ModelInfo>> m_infos;
};
