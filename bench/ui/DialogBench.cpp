// Building and showing a 60-control dialog from its template, against building the same
// widgets directly with the toolkit (the baseline, measured in the same run).
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// Times creating, showing and destroying a dialog of 30 labels and 30 edits, once through a
// registered template and once with bare Qt widgets. main fills the shared texts and registers the
// template before the runs, as both benchmarks read what it prepares. Teardown is inside the timed
// loop on both sides.
constexpr UINT kBenchDialog = 39901;
std::vector<tx::ui::DialogControl> controls;
std::vector<std::string> texts;
tx::ui::DialogTemplate dialogTemplate;

void RegisterTemplate() {
    texts.reserve(30);
    for (int i = 0; i < 30; ++i)
        texts.push_back("Champ " + std::to_string(i + 1));
    // Each label holds a c_str() pointer into texts, so texts must stay unchanged from here on.
    // For i = 3, x = 150 and y = 19: right column, second row.
    for (int i = 0; i < 30; ++i) {
        const int x = (i % 2) * 150, y = (i / 2) * 14 + 5;
        controls.push_back({-1, tx::ui::ControlKind::Static, texts[size_t(i)].c_str(), 0, x + 5,
                            y + 2, 50, 8, nullptr, nullptr, 0});
        controls.push_back(
            {1000 + i, tx::ui::ControlKind::Edit, "", 0, x + 60, y, 80, 12, nullptr, nullptr, 0});
    }
    // Taken once controls is full: a later push_back could move the array and leave this pointer
    // dangling.
    dialogTemplate = {kBenchDialog,    "Banc d'essai", "MS Sans Serif", 8, 300, 220, 0,
                      controls.data(), controls.size()};
    tx::ui::RegisterDialogTemplates(&dialogTemplate, 1);
}

void BM_TemplateDialog(benchmark::State& state) {
    for (auto _ : state) {
        CDialog dlg(kBenchDialog);
        dlg.Create(kBenchDialog, nullptr);
        dlg.ShowWindow(SW_SHOW);
        QApplication::processEvents();
        // 1029 is 1000 + 29, the last edit.
        benchmark::DoNotOptimize(dlg.GetDlgItem(1029));
        dlg.DestroyWindow();
    }
}
BENCHMARK(BM_TemplateDialog)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RawWidgets(benchmark::State& state) {
    for (auto _ : state) {
        QDialog dlg;
        for (int i = 0; i < 30; ++i) {
            // The template's coordinates scaled by 1.5 across and 1.625 down, rounded: 150 becomes
            // 225, 14 becomes 23.
            const int x = (i % 2) * 225, y = (i / 2) * 23 + 8;
            // Parented to dlg, whose destructor deletes it each iteration.
            auto* l = new QLabel(QString::fromStdString(texts[size_t(i)]), &dlg);
            l->setGeometry(x + 8, y + 3, 75, 13);
            auto* e = new QLineEdit(&dlg);
            e->setGeometry(x + 90, y, 120, 20);
        }
        dlg.resize(450, 358);
        dlg.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RawWidgets)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which loads its platform plugin on construction; a value already
    // set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterTemplate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
