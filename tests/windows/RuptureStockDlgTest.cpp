// The stock shortage question: its texts, the check box offered only when a warehouse dialog
// is there, the answer and the box's state handed back to the check, closing as No.
#include "windows/frames/RuptureStockDlg.h"
#include "MainFrameTest.h"
#include "platform/ui/ModalRunner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

using tx::documents::ListesDepots;
using tx::documents::RuptureStockDialogues;

QWidget* Item(CWnd& dlg, int id) {
    return dlg.GetDlgItem(id)->GetWidget();
}

using RuptureStockDlgTest = MainFrameTest;

TEST_F(RuptureStockDlgTest, AnswersWithTheBoxStateWhenAWarehouseDialogIsThere) {
    struct Case {
        bool avecDialogue, caseDepots, cocher;
        int bouton;
        bool oui, coche;
    } cases[] = {
        {true, true, true, IDYES, true, true},
        {true, true, false, IDYES, true, false},
        {true, true, true, IDNO, false, true},
        {true, true, true, IDCANCEL, false, true}, // closed: No
        {false, true, true, IDYES, true, false},   // no warehouse dialog: no box to tick
        {true, false, true, IDYES, true, false},   // the company does not offer it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.avecDialogue << c.caseDepots << c.cocher << c.bouton);
        std::vector<ListesDepots> ouverts;
        RuptureStockFenetres::DispoParDepotFn dispo;
        if (c.avecDialogue)
            dispo = [&](const ListesDepots& l) {
                ouverts.push_back(l);
                return true;
            };
        RuptureStockFenetres fenetres("Tarlenix", dispo);
        ASSERT_EQ(RuptureStockDialogues::Installes(), &fenetres);
        bool visible = false;
        std::string titre, details;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_RUPTURE_STOCK, [&](CWnd& dlg) {
            titre = dlg.GetWindowText();
            auto* box = qobject_cast<QCheckBox*>(Item(dlg, IDC_RUPTURE_DEPOTS));
            visible = box != nullptr && !box->isHidden();
            if (visible && c.cocher)
                box->setChecked(true);
            details = dlg.GetDlgItemText(IDC_RUPTURE_DETAILS);
            if (c.bouton == IDCANCEL)
                return int(IDCANCEL);
            qobject_cast<QAbstractButton*>(Item(dlg, c.bouton))->click();
            return c.bouton;
        });
        bool coche = !c.coche;
        EXPECT_EQ(fenetres.Question("Rupture", "A Item A\nB Item B", c.caseDepots, coche), c.oui);
        EXPECT_EQ(coche, c.coche);
        EXPECT_EQ(visible, c.avecDialogue && c.caseDepots);
        EXPECT_EQ(titre, "Tarlenix");
        EXPECT_NE(details.find("A Item A"), std::string::npos);
        EXPECT_NE(details.find("B Item B"), std::string::npos);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(fenetres.DispoParDepot(ListesDepots{{"A"}, {"D1"}, {3}}), c.avecDialogue);
        EXPECT_EQ(ouverts.size(), c.avecDialogue ? 1u : 0u);
    }
    EXPECT_EQ(RuptureStockDialogues::Installes(), nullptr);
}

} // namespace
