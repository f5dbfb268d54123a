// The entry points of the window module (see ReaderEntry.h).
#include "trace/ReaderEntry.h"

#include "trace/TraceParamsDlg.h"
#include "trace/TraceReaderDlg.h"

#include <QApplication>

namespace {

// A program that only traced so far has no application object of the toolkit yet.
void EnsureApplication() {
    if (QApplication::instance() != nullptr)
        return;
    static int argc = 1;
    static char name[] = "vestrel";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
VestrelChooseContexts(const uint16_t* numbers, const char* const* names, int count,
                      uint16_t* mask) {
    EnsureApplication();
    std::vector<std::pair<uint16_t, Chaine>> contexts;
    for (int i = 0; i < count; ++i)
        contexts.emplace_back(numbers[i], Chaine(names[i]));
    CTraceParamsDlg dialog(std::move(contexts));
    if (dialog.DoModal() != IDOK)
        return 0;
    *mask = dialog.m_mask;
    return 1;
}

extern "C" __attribute__((visibility("default"))) void VestrelShowReader(const char* tracePath,
                                                                         int traceEnabled) {
    EnsureApplication();
    CTraceReaderDlg dialog(Chaine(tracePath), traceEnabled != 0);
    dialog.DoModal();
}
