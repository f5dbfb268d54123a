// A progress window that records what a step shows: each caption with the steps of the bar
// made under it, the bar's maxima and the two lines.
#pragma once

#include "core/AppServices.h"

#include <string>
#include <vector>

class RecordingProgress : public IProgressDlg {
public:
    bool IsCancelled() override { return false; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override { ++m_steps.back(); }
    void ShowProgressBar(bool, int maximum) override { m_maxima.push_back(maximum); }
    void SetCaption(const char* text) override {
        m_captions.push_back(text);
        m_steps.push_back(0);
    }
    void SetTexts(const char* operation, const char* detail) override {
        m_lines.push_back(std::string(operation) + "|" + detail);
    }
    std::vector<std::string> m_captions, m_lines;
    std::vector<int> m_maxima, m_steps;
};
