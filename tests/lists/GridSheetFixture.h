// A grid over the representatives' departments (a table two links away from the countries),
// shown in a frame, with a few records: what the tests of the grids' property sheets share.
#pragma once

#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/Pays.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

namespace gridsheet {
// Fills a small linked database and shows it in a live grid, leaving the columns for the test to
// add. The constants number the table, the links and the fields that tests pass to the grid. SetUp
// opens and fills the table first, then creates the frame, which the grid needs as its parent
// window; TearDown destroys the windows before the table. Cells reads a column back as text.
constexpr uint32_t kDeptCom = 13908;
constexpr uint32_t kToDepart = 71424; // representative's department -> department
constexpr uint32_t kToPays = 71414;   // department -> country
constexpr uint32_t kNomPays = 70402;
constexpr uint32_t kLibelleDepart = 71412;
constexpr uint32_t kCodeDepart = 71422;
constexpr uint32_t kCodeRepresentant = 71421;

} // namespace gridsheet

class GridSheetTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        table = std::make_unique<EDataTable>(int(gridsheet::kDeptCom));
        ASSERT_TRUE(table->IsOpen());
        AddCountry(33, "FRANCE");
        AddDepartment(33, "75", "Paris");
        AddRepresentative("R1", "75", 33);
        AddRepresentative("R2", "69", 33); // its department is not known
        host = new CFrameWnd;
        ASSERT_TRUE(host->LoadFrame(1, 0, nullptr, nullptr));
        app.m_pMainWnd = host;
        data.SetData(table.get());
        // Grid and data point at each other, and both sides are set before the grid's window
        // exists.
        grid.SetGridData(&data);
        data.SetGridCtrl(&grid);
        ASSERT_TRUE(
            grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), host, 27207));
    }
    void TearDown() override {
        grid.DestroyWindow();
        host->DestroyWindow();
        QApplication::processEvents();
        // The data lets go of the table before the table is destroyed, and after the windows that
        // show it are gone.
        data.SetData(nullptr);
        table.reset();
        ListsTest::TearDown();
    }
    void AddCountry(int16_t number, const char* name) {
        EDataTable pays(1991);
        pays.InitBuffer();
        // The record objects work on the table's buffer, so values set through a temporary are
        // there when Insert runs.
        tx::rec::Pays(pays.GetBuffer()).SetNumPays(number);
        tx::rec::Pays(pays.GetBuffer()).SetNomPays(name);
        ASSERT_GE(pays.Insert(), 0);
    }
    void AddDepartment(int16_t country, const char* code, const char* label) {
        EDataTable depart(1349);
        depart.InitBuffer();
        tx::rec::Depart(depart.GetBuffer()).SetCodePays(country);
        tx::rec::Depart(depart.GetBuffer()).SetCodeDepart(code);
        tx::rec::Depart(depart.GetBuffer()).SetLibelleDepart(label);
        ASSERT_GE(depart.Insert(), 0);
    }
    void AddRepresentative(const char* code, const char* department, int16_t country) {
        // Uses the table the grid shows, not one of its own as the two helpers above do, so it
        // overwrites that table's current buffer.
        table->InitBuffer();
        tx::rec::DeptCom(table->GetBuffer()).SetCodeRepresentant(code);
        tx::rec::DeptCom(table->GetBuffer()).SetCodeDepart(department);
        tx::rec::DeptCom(table->GetBuffer()).SetCodePays(country);
        ASSERT_GE(table->Insert(), 0);
    }
    // The texts of column `col` down the rows.
    std::vector<std::string> Cells(int col) {
        // Refreshed first so that the loop's bound, GetRowsLoaded, counts the current rows.
        data.RefreshRows(CGridData::kPlaceholder, true);
        std::vector<std::string> texts;
        for (long row = 0; row < data.GetRowsLoaded(); ++row) {
            CUGCell cell;
            data.GetCell(col, row, cell);
            texts.push_back(cell.text.c_str());
        }
        return texts;
    }

    CWinApp app;
    CFrameWnd* host = nullptr;
    std::unique_ptr<EDataTable> table;
    CGridData data;
    CGridCtrl grid;
};
