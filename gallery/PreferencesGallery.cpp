// The preferences of the gallery: each page of the preferences sheet and of the rates sheet, the
// future numbering dialog, the dossier currency dialog and the database information, over a
// throw-away dossier.
#include "exchange/intercompany/PrefEToE.h"
#include "platform/engine/ESchema.h"
#include "preferences/CInfosBaseDlg.h"
#include "preferences/CNewPreferences.h"
#include "preferences/FuturNoPieceDlg.h"
#include "preferences/rates/TauxEuro.h"
#include "preferences/rates/TauxTVATPF.h"
#include "tables/company/CSociete.h"
#include "tests/support/BenchDossier.h"

#include <QApplication>
#include <QSize>
#include <QWidget>

#include <string>

void PreferenceWindows(void (*save)(CWnd&, const char*, QSize)) {
    tx::bench::Dossier dossier;
    CSociete company;
    // Loads the company record first, since the sheets and several of the dialogs below work on
    // this one object.
    company.ReadSociete();
    ESchema* schema = ESchema::Current();
    {
        tx::exchange::CPrefEToE exchange;
        // Without a current schema the sheet is given a null dictionary handler instead of
        // dereferencing a null pointer.
        CNewPreferences sheet(company, schema ? schema->GetDicoHandler() : nullptr, nullptr);
        // The page is added before Create, so it is part of the page count and is pictured with
        // the others. The exchange object is declared before the sheet and so outlives it.
        sheet.AddExchangePage(exchange, nullptr, nullptr);
        sheet.Create(nullptr, 0);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            QApplication::processEvents();
            // Named after the template number, so a file keeps its name when the pages are
            // reordered.
            const std::string name =
                "preferences-" + std::to_string(sheet.GetPage(i)->GetTemplateId());
            save(sheet, name.c_str(), QSize(760, 480));
        }
    }
    {
        // In a block of its own, so that the sheet is gone before the dialogs that follow, which
        // share the company record.
        CTauxTVATPF rates(company, nullptr, nullptr);
        rates.Create(nullptr, 0);
        for (int i = 0; i < rates.GetPageCount(); ++i) {
            rates.SetActivePage(i);
            QApplication::processEvents();
            const std::string name = "rates-" + std::to_string(rates.GetPage(i)->GetTemplateId());
            save(rates, name.c_str(), QSize(640, 480));
        }
    }
    // This dialog and the two below are saved at the size they were created with, whereas the
    // sheets above are forced to a common size for all their pages.
    CTauxEuro currency(company, true);
    currency.Create(CTauxEuro::IDD, nullptr);
    save(currency, "preferences-dossier-currency-4044", currency.GetWidget()->size());
    currency.DestroyWindow();
    CFuturNoPieceDlg switches(company);
    switches.Create(CFuturNoPieceDlg::IDD, nullptr);
    save(switches, "preferences-future-numbering-4084", switches.GetWidget()->size());
    switches.DestroyWindow();
    CInfosBaseDlg infos;
    infos.Create(CInfosBaseDlg::IDD, nullptr);
    save(infos, "preferences-database-info-4053", infos.GetWidget()->size());
    infos.DestroyWindow();
    // Handles what the closed dialogs left in the event queue before the dossier is destroyed on
    // return.
    QApplication::processEvents();
}
