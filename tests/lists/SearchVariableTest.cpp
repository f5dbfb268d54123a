// The column a list searches is the first key segment after its fixed prefix; a document's
// prefix is searched together with its number, which is then the column searched.
#include "lists/browse/BrowseView.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "tests/lists/ListsFixture.h"

#include <QApplication>

namespace {

class KindList : public CBrowseView {
protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override {
        auto method = CBrowseView::CreateMethod();
        const DVariable* kind = GetTable()->GetRubric()->FindVariable("TypePiece");
        method->SetPrefix(std::string(1, char(2)), {kind->GetAccelerator()});
        return method;
    }
};

class SearchVariableTest : public ListsTest {};

TEST_F(SearchVariableTest, ADocumentsPrefixIsSearchedWithItsNumber) {
    EDataTable lines(1818);
    CWnd top;
    ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
    auto* view = new KindList;
    const DRubricTable* rubric = lines.GetRubric();
    view->SetList(&lines, "Listes/Lignes", {rubric->FindVariable("Numero")->GetAccelerator()});
    ASSERT_TRUE(view->Create(&top, nullptr));
    view->OnInitialUpdate();
    ASSERT_TRUE(view->Method()->SetSortKey(0)); // kind, prefix, number, line, order
    EXPECT_EQ(view->Method()->GetSearchVariable(), 18654u);
    EXPECT_EQ(view->Grid().GetGridData()->GetSortVariable(), 18654u);
    ASSERT_TRUE(view->Method()->SetSortKey(4)); // kind, line kind, party...
    EXPECT_EQ(view->Method()->GetSearchVariable(),
              rubric->FindVariable("TypeLigne")->GetAccelerator());
    view->DestroyWindow();
    top.DestroyWindow();
    QApplication::processEvents();
}

} // namespace
