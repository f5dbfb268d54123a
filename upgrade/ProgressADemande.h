// A step's progress window made only when the step first shows something: a step that finds
// nothing to walk shows no window at all.
#pragma once

#include "core/AppServices.h"

#include <functional>
#include <memory>

namespace tx::upgrade {

class ProgressADemande final : public IProgressDlg {
public:
    using Fabrique = std::function<std::unique_ptr<IProgressDlg>()>;
    explicit ProgressADemande(Fabrique fabrique) : m_fabrique(std::move(fabrique)) {}

    bool IsCancelled() override { return Fenetre() != nullptr && m_fenetre->IsCancelled(); }
    void SetRange(int low, int high) override {
        if (Fenetre() != nullptr)
            m_fenetre->SetRange(low, high);
    }
    void SetStep(int step) override {
        if (Fenetre() != nullptr)
            m_fenetre->SetStep(step);
    }
    void SetPos(int position) override {
        if (Fenetre() != nullptr)
            m_fenetre->SetPos(position);
    }
    void StepIt() override {
        if (Fenetre() != nullptr)
            m_fenetre->StepIt();
    }
    void ShowProgressBar(bool show, int maximum) override {
        if (Fenetre() != nullptr)
            m_fenetre->ShowProgressBar(show, maximum);
    }
    void SetCaption(const char* text) override {
        if (Fenetre() != nullptr)
            m_fenetre->SetCaption(text);
    }
    void SetTexts(const char* operation, const char* detail) override {
        if (Fenetre() != nullptr)
            m_fenetre->SetTexts(operation, detail);
    }

private:
    // The window, made at the first call (null when the application gives none).
    IProgressDlg* Fenetre() {
        if (!m_fait) {
            m_fait = true;
            m_fenetre = m_fabrique ? m_fabrique() : nullptr;
        }
        return m_fenetre.get();
    }

    Fabrique m_fabrique;
    std::unique_ptr<IProgressDlg> m_fenetre;
    bool m_fait = false;
};

} // namespace tx::upgrade
