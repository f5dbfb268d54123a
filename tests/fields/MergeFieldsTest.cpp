// Field collections for merges: group lookups, replacement of tables, value texts, and the
// merge of records through RemplFieldAccess.
#include "FieldDictionary.h"

#include "fields/ErCollecField.h"
#include "platform/dictionary/DRubricTable.h"
#include "tests/support/ChaineText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using tx::test::Str;

namespace {

using namespace fieldtest;

// Checks how named values reach a merged text. RemplFieldAccess collects groups of fields, from
// tables over a record buffer or from single values, and finds them by "Group.Field". RemplEngine
// then asks it for each name in a template while rendering. Table fields read the record buffer at
// that moment, so the buffer must stay alive and its later changes show up in the next rendering.
const DRubricTable* ClientTable() {
    return Dico().GetTable(kClient);
}

// Each call parses with a fresh engine, so no template or format flag carries over between calls.
// The same pattern marks the fields in both modes; HTML mode changes how values are written out.
std::string Merge(RemplFieldAccess& access, const char* tmpl, bool html = false) {
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    if (html)
        engine.ParseHtml(Chaine(tmpl), Chaine("${*}"));
    else
        engine.ParseText(Chaine(tmpl), Chaine("${*}"));
    Chaine out;
    return Str(engine.Render(out, nullptr));
}

TEST(ErCollecField, NamesFindTheirGroups) {
    unsigned char record[kClientBuffer] = {};
    RemplFieldAccess access;
    ASSERT_TRUE(access.AddTable(ClientTable(), record));
    ErFieldLocal date(0, 20, false);
    date.SetName(Chaine("Date"));
    access.AddField(Chaine("Systeme.Date"), date);
    EXPECT_NE(access.FindField(Chaine("Client.Num")), nullptr);
    EXPECT_NE(access.FindField(Chaine("Client.Qte[1]")), nullptr);
    EXPECT_NE(access.FindField(Chaine("Systeme.Date")), nullptr);
    EXPECT_NE(access.FindField(Chaine("Date")), nullptr);
    EXPECT_EQ(access.FindField(Chaine("Systeme.Heure")), nullptr);
    EXPECT_EQ(access.FindField(Chaine("client.Num")), nullptr) << "names are exact";

    // Link 120 leads from Client to Pays, and its group takes the name "Client>Pays". An id the
    // table has no link for is refused.
    ASSERT_TRUE(access.AddLinkedTable(ClientTable(), 120, record));
    EXPECT_NE(access.FindField(Chaine("Client>Pays.Nom")), nullptr);
    EXPECT_EQ(access.FindField(Chaine("Nom")), nullptr) << "children are not searched";
    EXPECT_FALSE(access.AddLinkedTable(ClientTable(), 9999, record));

    // A group of the same name is replaced, not added beside the first, so a lookup can't meet an
    // outdated table. The 3 is a flag handed back with each field found; a failed lookup leaves
    // the caller's flag untouched.
    ASSERT_TRUE(access.AddTableGroup(Chaine("Client"), ClientTable(), record, 3));
    int clients = 0;
    for (const ErFieldGroup& group : access.Groups())
        clients += group.GetName() == Chaine("Client") ? 1 : 0;
    EXPECT_EQ(clients, 1);
    unsigned char flag = 0;
    EXPECT_NE(access.FindFieldAndFlag(Chaine("Client.Code"), flag), nullptr);
    EXPECT_EQ(flag, 3);
    EXPECT_EQ(access.FindFieldAndFlag(Chaine("Client.Absent"), flag), nullptr);
    EXPECT_EQ(flag, 3);
}

TEST(ErCollecField, SaveAndLoadValues) {
    RemplFieldAccess access;
    access.SetValue(Chaine("Systeme"), Chaine("Date"), Chaine("14/12/2026"));
    Chaine saved;
    access.SaveValues(saved);
    EXPECT_EQ(Str(saved), "[Systeme]\r\nDate=14/12/2026\r\n\r\n");

    RemplFieldAccess loaded;
    // Lines before the first section are skipped. Spaces around a name are dropped but those
    // before a value are kept, and a second equals sign ends the value, so "10:00=x" loads as
    // "10:00".
    loaded.LoadValues(Chaine("junk\r\n[Systeme]\r\n Date = 01/01/2027\r\nHeure=10:00=x\r\n"
                             "[A>B]\r\nC=deep\r\n"));
    ASSERT_NE(loaded.FindField(Chaine("Systeme.Date")), nullptr);
    EXPECT_EQ(Str(loaded.FindField(Chaine("Systeme.Date"))->GetBuffer()->AsChaine()),
              " 01/01/2027");
    EXPECT_EQ(Str(loaded.FindField(Chaine("Systeme.Heure"))->GetBuffer()->AsChaine()), "10:00");
    EXPECT_EQ(Str(loaded.FindField(Chaine("A>B.C"))->GetBuffer()->AsChaine()), "deep");
}

TEST(RemplFieldAccess, MergesRecordValues) {
    unsigned char record[kClientBuffer] = {};
    std::strcpy(reinterpret_cast<char*>(record), "O'Neil<");
    RemplFieldAccess access;
    access.AddTable(ClientTable(), record);
    access.SetValue(Chaine("Systeme"), Chaine("Titre"), Chaine("first"));
    access.SetValue(Chaine("Systeme"), Chaine("Titre"), Chaine("second"));
    access.SetHtmlValue(Chaine("Systeme"), Chaine("Bloc"), Chaine("<!--html--><b>ok</b>"));
    // Num is zero and prints as 0, but its T:0 format leaves it empty, as does an unknown name.
    // Setting Titre twice keeps the second value.
    EXPECT_EQ(Merge(access, "${Client.Code}|${Client.Num}|${Client.Num,T:0}|${"
                            "Inconnu}|${Systeme.Titre}"),
              "O'Neil<|0|||second");
    // Plain values are escaped for HTML, while one given through SetHtmlValue goes in as it is,
    // without its leading marker.
    EXPECT_EQ(Merge(access, "${Client.Code}${Systeme.Bloc}", true), "O&#39;Neil&lt;<b>ok</b>");
    access.SetValue(Chaine("Systeme"), Chaine("Note"), Chaine("<!--html--><i>"));
    EXPECT_EQ(Merge(access, "${Systeme.Note}", true), "&lt;!--html--&gt;&lt;i&gt;")
        << "a value's text never makes it HTML";

    RemplEngine engine;
    engine.SetFieldAccess(&access);
    engine.SetDefaultFormatFlags(kMergeEmptyIfEmpty);
    engine.ParseText(Chaine("[${Client.Num}]"), Chaine("${*}"));
    Chaine out;
    EXPECT_EQ(Str(engine.Render(out, nullptr)), "[]");
    const int32_t num = 1234567;
    std::memcpy(record + 10, &num, 4);
    // The engine is not parsed again: the parsed template fetches Num anew, and the empty-value
    // flag no longer applies now that it isn't zero.
    EXPECT_EQ(Str(engine.Render(out, nullptr)), "[1234567]");
}

} // namespace
