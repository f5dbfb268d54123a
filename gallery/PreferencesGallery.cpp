// The preferences of the gallery: each page of the preferences sheet and the future numbering
// dialog, over a throw-away dossier.
#include "platform/engine/ESchema.h"
#include "preferences/CNewPreferences.h"
#include "preferences/FuturNoPieceDlg.h"
#include "tables/company/CSociete.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>

#include <string>

void PreferenceWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    CSociete company;
    company.ReadSociete();
    ESchema* schema = ESchema::Current();
    {
        CNewPreferences sheet(company, schema ? schema->GetDicoHandler() : nullptr, nullptr);
        sheet.Create(nullptr, 0);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            QApplication::processEvents();
            const std::string name =
                "preferences-" + std::to_string(sheet.GetPage(i)->GetTemplateId());
            save(sheet, name.c_str(), QSize(760, 480));
        }
    }
    CFuturNoPieceDlg switches(company);
    switches.Create(CFuturNoPieceDlg::IDD, nullptr);
    save(switches, "preferences-future-numbering-4084", switches.GetWidget()->size());
    switches.DestroyWindow();
    QApplication::processEvents();
}
