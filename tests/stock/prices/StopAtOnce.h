// A progress window that asks to stop at its first question and keeps the last item named.
#pragma once

#include "core/AppServices.h"

#include <string>

namespace tx::test {

struct StopAtOnce final : IProgressDlg {
    bool IsCancelled() override { return ++asked == 1; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override {}
    void ShowProgressBar(bool, int) override {}
    void SetTexts(const char* operation, const char* detail) override {
        last = operation;
        lastDetail = detail;
    }
    int asked = 0;
    std::string last, lastDetail;
};

} // namespace tx::test
