// Transfer copies (written only while the history records transfers), deal states and loyalty
// exclusions kept in agreement with the programme's flags.
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/CFideliteExclusions.h"
#include "tables/parties/CEtatAffaire.h"

#include "core/Cp1252.h"
#include "dictionary/rec/ProgrammeFidelite.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class ComptaDiversTest : public TablesFixture {};

TEST_F(ComptaDiversTest, TransferCopies) {
    sParamTransfert settings;
    // The history built with settings records transfers; the one built without them makes each add
    // or update return -1 and write nothing.
    CHistoTransfertsCompta recording(settings), silent;
    const int32_t transfer = 9;
    // The transfer number is the first four bytes of the history record, and the copies are filed
    // under it.
    std::memcpy(recording.GetBuffer(), &transfer, sizeof transfer);

    unsigned char entry[CEcrituresCompta::kImage] = {}, due[CEcheancesCompta::kImage] = {};
    std::strcpy(reinterpret_cast<char*>(entry), "VE 411000");
    std::strcpy(reinterpret_cast<char*>(entry) + 54, "FA00012");
    // The same text stands at offsets 54 and 182. The steps below change only the one at 182, to
    // show which of the two a search compares.
    std::strcpy(reinterpret_cast<char*>(entry) + 182, "FA00012");
    CEcrituresCompta entries;
    CEcheancesCompta dues;
    EXPECT_EQ(entries.AjouteEcriture(entry, silent), -1);
    EXPECT_EQ(dues.AjouteEcheance(due, silent), -1);
    // Counts through new table objects, so the result comes from what is stored and not from the
    // buffers used above.
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true) + CEcheancesCompta().GetNbDatas(true), 0);
    const int32_t pos = entries.AjouteEcriture(entry, recording);
    ASSERT_GE(pos, 0);
    ASSERT_GE(dues.AjouteEcheance(due, recording), 0);

    unsigned char search[CEcrituresCompta::kImage] = {};
    // The first 63 bytes take in the text at 54 with its ending zero; everything from there on,
    // offset 182 included, stays zero.
    std::memcpy(search, entry, 63);
    std::strcpy(reinterpret_cast<char*>(search) + 54, "FA00012");
    EXPECT_EQ(entries.ChercheEcriture(recording, search), pos);
    // Turns FA00012 at 182 into FA00013 and leaves 54 as it was. Both stored copies now agree at
    // 54, yet the search must still return the first.
    entry[182 + 6] = '3';
    ASSERT_GE(entries.AjouteEcriture(entry, recording), 0);
    EXPECT_EQ(entries.ChercheEcriture(recording, search), pos) << "the text at 182 decides";
    const int32_t other = transfer + 1;
    std::memcpy(recording.GetBuffer(), &other, sizeof other);
    EXPECT_EQ(entries.ChercheEcriture(recording, search), -1);
    std::memcpy(recording.GetBuffer(), &transfer, sizeof transfer);
    // Puts the text at 182 back, so that the update below changes only byte 200.
    entry[182 + 6] = '2';

    entry[200] = 7;
    EXPECT_EQ(entries.MajEcriture(pos, entry, silent), -1);
    ASSERT_GE(entries.MajEcriture(pos, entry, recording), 0);
    entries.SetRangeTransfert(transfer);
    ASSERT_EQ(entries.GetFirst(), pos);
    EXPECT_EQ(entries.Rec().ImageEcriture()[200], 7);
    // The due date was stored under transfer 9, so the range for transfer 10 is empty.
    dues.SetRangeTransfert(transfer + 1);
    EXPECT_LT(dues.GetFirst(), 0);
}

TEST_F(ComptaDiversTest, DealStates) {
    CEtatAffaire states;
    EXPECT_EQ(tx::core::Cp1252ToUtf8(states.AfficheEtat(0).c_str()), "Aucun");
    states.CreeEtatsDefaut();
    // The second call must add nothing: the count stays at three.
    states.CreeEtatsDefaut();
    EXPECT_EQ(CEtatAffaire().GetNbDatas(true), 3);
    // The text is in code page 1252, where E9 is the accented e. The literal is split because the
    // hex escape would otherwise take in the next e as another digit. This state is one of the
    // defaults, so it is found and not created.
    const int32_t won = states.GetOrCreate("Gagn\xE9"
                                           "e");
    ASSERT_GE(won, 0);
    // Kept now, because the next GetOrCreate moves the table to another record.
    const int16_t number = states.Rec().NumEtat();
    EXPECT_NE(number, 0);
    EXPECT_EQ(CEtatAffaire().GetNbDatas(true), 3);
    ASSERT_GE(states.GetOrCreate("Abandonn\xE9"
                                 "e"),
              0);
    EXPECT_EQ(CEtatAffaire().GetNbDatas(true), 4);
    EXPECT_EQ(tx::core::Cp1252ToUtf8(states.AfficheEtat(number).c_str()), "Gagnée");

    ChoiceList combo;
    states.RemplitCombo(combo);
    std::vector<std::string> texts;
    for (const auto& item : combo.Items())
        texts.push_back(tx::core::Cp1252ToUtf8(item.text.c_str()));
    // The entry for no state comes first, ahead of Abandonnée, and the stored states follow in
    // alphabetical order. Each item carries its state number as data.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Aucun", "Abandonnée", "En cours", "Gagnée", "Perdue"}));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.Items()[3].data, number);
}

TEST_F(ComptaDiversTest, LoyaltyExclusionsFollowTheFlags) {
    unsigned char programme[tx::rec::ProgrammeFidelite::kBufferLength] = {};
    tx::rec::ProgrammeFidelite p(programme);
    p.SetNumProgramme(3);
    const ReferenceExclue promo("PROM", 12);
    CFideliteExclurePromo promos;
    CFideliteExclureAbt subscriptions;
    // The programme's flag decides what the call does: set, it adds the reference; clear, it
    // removes it, and returns false when there was none.
    EXPECT_FALSE(promos.AppliqueExclusion(programme, promo)) << "nothing to remove";
    p.SetbExclurePromo(true);
    ASSERT_TRUE(promos.AppliqueExclusion(programme, promo));
    EXPECT_TRUE(promos.Existe(programme, promo));
    EXPECT_FALSE(subscriptions.Existe(programme, promo));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(promos.GetBuffer()) + 2, 4), "PROM");

    // The same reference is now excluded for two programmes. Clearing the flag must remove
    // programme 4's record and leave programme 3's.
    p.SetNumProgramme(4);
    ASSERT_TRUE(promos.AppliqueExclusion(programme, promo));
    p.SetbExclurePromo(false);
    EXPECT_TRUE(promos.AppliqueExclusion(programme, promo));
    EXPECT_FALSE(promos.Existe(programme, promo));
    p.SetNumProgramme(3);
    EXPECT_TRUE(promos.Existe(programme, promo));
    // Takes no programme: the reference goes whatever the programme's flag says.
    EXPECT_TRUE(promos.SupprimeReference(promo));
    EXPECT_FALSE(promos.Existe(programme, promo));
}

} // namespace
