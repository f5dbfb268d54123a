// Record fields, dictionary-bound fields, composites and record descriptions over a small
// dictionary.
#include "FieldDictionary.h"

#include "core/Loc.h"
#include "fields/EAuxImport.h"
#include "fields/ERecord.h"
#include "fields/ErFieldTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "tests/support/ChaineText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using tx::test::Str;

namespace {

using namespace fieldtest;

// Exercises fields from the single value up to the whole record. Plain and local fields come
// first, then fields bound to a dictionary variable, then composites that gather many fields over
// one buffer, and last ERecord and EAuxImport, which build keys from such composites. Client()
// gives the table description most of these tests bind to, and ClientRecord the bytes behind it.
// Bound fields point into those bytes, so a record has to outlive the fields made over it.
const DRubricTable& Client() {
    return *Dico().GetTable(kClient);
}

// A Client record buffer with Code, Num and Montant set.
struct ClientRecord {
    unsigned char bytes[kClientBuffer] = {};
    // Copying 9 of Code's 10 bytes leaves the last one zero, as the buffer starts cleared, so a
    // long code still ends properly. The offsets 10 and 38 repeat those of Num and Montant in the
    // dictionary and must follow it. memcpy is used because these offsets need not be aligned for
    // their types.
    ClientRecord(const char* code, int32_t num, double amount) {
        std::strncpy(reinterpret_cast<char*>(bytes), code, 9);
        std::memcpy(bytes + 10, &num, 4);
        std::memcpy(bytes + 38, &amount, 8);
    }
};

// The size -1 leaves the length to the type. The field holds its value in its own storage, so it
// can be returned and passed as a temporary.
ErFieldLocal LocalInt(int32_t value) {
    ErFieldLocal f(1, -1, false);
    f.GetBuffer()->SetInt64(value);
    return f;
}

TEST(ErField, DefaultsAndBinding) {
    ErField f;
    EXPECT_TRUE(f.GetName().IsEmpty());
    EXPECT_EQ(f.GetId(), 0);
    EXPECT_EQ(f.GetType(), -1);
    EXPECT_EQ(f.GetSize(), 0);
    EXPECT_TRUE(f.GetLabel().IsEmpty());

    int32_t slot = 42;
    f.SetData(&slot);
    // The memory is given before the type here, and the buffer still reads the 42 already in the
    // slot.
    f.SetType(1, -1, false);
    EXPECT_EQ(f.GetData(), &slot);
    EXPECT_EQ(f.GetBuffer()->AsInt64(), 42);
    EXPECT_EQ(f.SetType(99, -1, false), nullptr);
    EXPECT_EQ(f.GetType(), 1) << "an unknown type code leaves the field as it was";

    auto clone = f.Clone();
    clone->GetBuffer()->SetInt64(7);
    EXPECT_EQ(slot, 7) << "a clone points at the same memory";

    ErFieldLocal local(1, -1, false);
    local.GetBuffer()->SetInt64(5);
    // A local field keeps its own storage when given another address, so slot is not touched by
    // the writes below.
    local.SetData(&slot);
    EXPECT_NE(local.GetData(), static_cast<void*>(&slot));
    auto localClone = local.Clone();
    localClone->GetBuffer()->SetInt64(9);
    EXPECT_EQ(local.GetBuffer()->AsInt64(), 5);
    // Unlike Clone, which gave the 9 above a separate place, CloneReference shares the storage, so
    // writing 11 through it changes the source field.
    auto reference = local.CloneReference();
    reference->GetBuffer()->SetInt64(11);
    EXPECT_EQ(local.GetBuffer()->AsInt64(), 11);

    ErFieldLinked linked(f);
    f.SetName(Chaine("Name"));
    ErFieldLinked named(f);
    // A name without a label leaves the label empty; the name does not stand in for it.
    EXPECT_TRUE(named.GetLabel().IsEmpty());
    EXPECT_EQ(Str(named.GetName()), "Name");
}

TEST(ErField, LocalTextFieldsCopyTheirValues) {
    ErFieldLocal a(25, -1, false);
    a.SetChaine(Chaine("first"));
    // Type 25 holds text of any length, so the copy must duplicate the text itself. If both fields
    // shared it, setting "second" would change a as well.
    ErFieldLocal b(a);
    b.SetChaine(Chaine("second"));
    EXPECT_EQ(Str(a.GetBuffer()->AsChaine()), "first");
    EXPECT_EQ(Str(b.GetBuffer()->AsChaine()), "second");
}

// A field over a value held elsewhere never frees it; a field with its own storage copies no
// more than that storage holds, keeps its names through copies and drops its storage when
// released or retyped.
TEST(ErField, LocalFieldsOwnOrBorrowTheirValues) {
    char held[8] = "held";
    ErFieldRefLocal reference;
    reference.SetType(0, 8, false);
    // The reference field works on held directly, and Release must leave both the pointer and the
    // text in place.
    reference.SetData(held);
    reference.SetName(Chaine("Systeme.Texte"));
    reference.SetLabel(Chaine("Texte"));
    reference.Release();
    EXPECT_EQ(reference.GetData(), static_cast<void*>(held)) << "the value belongs to another";
    EXPECT_EQ(Str(reference.GetBuffer()->AsChaine()), "held");

    ErFieldLocal longer(0, 20, false);
    longer.SetChaine(Chaine("abcdefghijklmnop"));
    ErFieldLocal shorter(0, 5, false);
    // The source has 16 characters and the target 5 bytes, so four characters and the ending zero
    // are kept. The target's size decides, not the source's.
    shorter.AssignFrom(longer);
    EXPECT_EQ(Str(shorter.GetBuffer()->AsChaine()), "abcd")
        << "no more than the field's own storage (its last byte ends the text)";

    // Copying a reference field into an ErFieldLocal turns borrowed memory into owned memory, and
    // the type, size, name and label come along.
    const ErFieldLocal copy(reference);
    EXPECT_NE(copy.GetData(), static_cast<void*>(held)) << "a copy owns its storage";
    EXPECT_EQ(Str(copy.GetBuffer()->AsChaine()), "held");
    EXPECT_EQ(Str(copy.GetName()), "Systeme.Texte");
    EXPECT_EQ(Str(copy.GetLabel()), "Texte");
    const auto again = copy.Clone();
    EXPECT_EQ(Str(again->GetLabel()), "Texte");
    const auto borrowed = copy.CloneReference();
    EXPECT_EQ(borrowed->GetData(), copy.GetData()) << "a reference clone points at the storage";
    EXPECT_EQ(Str(borrowed->GetLabel()), "Texte");

    ErFieldLocal retyped(0, 4, false);
    // The four bytes allocated for the first type cannot hold the new text, so changing the type
    // has to replace the storage as well as the type code.
    retyped.SetType(25, -1, false);
    retyped.SetChaine(Chaine("a longer text than four bytes"));
    EXPECT_EQ(Str(retyped.GetBuffer()->AsChaine()), "a longer text than four bytes");
    retyped.Release();
    EXPECT_EQ(retyped.GetData(), nullptr);
    ErFieldLocal untyped;
    untyped.AssignFrom(longer);
    EXPECT_EQ(untyped.GetData(), nullptr) << "nothing to copy into";
}

TEST(CompareFields, OperatorsAndRawFields) {
    int32_t three = 3, five = 5;
    ErField a, b;
    // Type -1 with a length of 4 makes raw fields, with no type of their own to say how their
    // bytes are to be read.
    a.SetType(-1, 4, false);
    b.SetType(-1, 4, false);
    a.SetData(&three);
    b.SetData(&five);
    EXPECT_TRUE(CompareFields(a, kCmpLess, b));
    EXPECT_FALSE(CompareFields(a, 0x3C3E, b));
    const ErFieldLocal four = LocalInt(4);
    // Here the typed field is on the right, so the operands are swapped and the operator turned
    // with them: 3 < 4 becomes 4 > 3. Swapping without turning it would ask 4 < 3 and fail.
    EXPECT_TRUE(CompareFields(a, kCmpLess, four)) << "raw left side is mirrored";
    EXPECT_TRUE(CompareFields(four, kCmpGreaterOrEqual, a));
    EXPECT_TRUE(CompareFields(four, kCmpNotEqual, LocalInt(5)));
    EXPECT_TRUE(CompareFields(four, kCmpEqual, LocalInt(4)));
}

TEST(ErFieldTable, BindsVariablesElementsAndSegments) {
    ClientRecord rec("C1", 7, 2.5);
    const DVariable& qte = *Client().GetVariables()[2];
    ErFieldTable element;
    // Element 2 lies at 14 + 2 * 8 = 30 in the record. The last argument chooses between the names
    // "Qte[2]" and "Qte2". An element past the first has the id 0, while element 0 keeps the
    // variable's id, so a search by id finds the start of the array.
    element.BindElement(qte, 2, rec.bytes, true);
    EXPECT_EQ(Str(element.GetName()), "Qte[2]");
    EXPECT_EQ(element.GetId(), 0);
    EXPECT_EQ(element.GetData(), rec.bytes + 30);
    element.BindElement(qte, 0, rec.bytes, false);
    EXPECT_EQ(Str(element.GetName()), "Qte0");
    EXPECT_EQ(element.GetId(), static_cast<int32_t>(kQteId));

    ErFieldTable num;
    ASSERT_TRUE(num.BindVariable(Client().GetVariables()[1].get(), rec.bytes));
    EXPECT_EQ(num.GetBuffer()->AsInt64(), 7);
    EXPECT_EQ(Str(num.GetLabel()), "Numero");
    // A key is not a variable, so binding fails and the field stays bound to Num as before.
    EXPECT_FALSE(num.BindVariable(Client().GetKeys()[0].get(), rec.bytes));
    EXPECT_EQ(Str(num.GetName()), "Num");
    ClientRecord other("C2", 8, 0);
    num.SetData(other.bytes);
    EXPECT_EQ(num.GetBuffer()->AsInt64(), 7) << "SetData never moves a bound field";
    // SetRecord is the way to move a bound field: it keeps the variable's offset, here 10, and
    // applies it to the new buffer.
    num.SetRecord(other.bytes);
    EXPECT_EQ(num.GetBuffer()->AsInt64(), 8);
    EXPECT_TRUE(ErFieldTable().GetLabel().IsEmpty());

    ErFieldTable q;
    q.BindElement(qte, 1, rec.bytes, true);
    q.GetBuffer()->SetDouble(1.5);
    Chaine text;
    // The decimal sign depends on the language in use, so the expected text takes it from there.
    // The three decimals come from the precision entry that the Qte variable names, which turns
    // 1.5 into 1, the sign and 500.
    const Chaine sep = ELoc::Instance().Language().NumberTexts().m_monDecimal;
    EXPECT_EQ(Str(q.GetText(text, 0, -1, 0)), "1" + Str(sep) + "500") << "precision Quantite";
    // The detached clone gives up the record but stays bound to its variable, which is where the
    // label still comes from.
    auto detached = q.CloneDetached();
    EXPECT_EQ(detached->GetData(), nullptr);
    EXPECT_EQ(Str(detached->GetLabel()), "Quantite");
}

TEST(ErFieldComposite, FillFindAndRemove) {
    ClientRecord rec("C1", 7, 2.5);
    ErFieldComposite c;
    // The fields follow the dictionary order, with an array spread into its elements: Code is 0,
    // Num 1 and Qte[0] to Qte[2] are 2 to 4. Qte[1] is therefore at index 3 and at byte 14 + 8 =
    // 22.
    ASSERT_TRUE(c.Fill(&Client(), rec.bytes, kFillBracketNames));
    EXPECT_EQ(c.GetCount(), 6) << "Code, Num, Qte[0..2], Montant; Calc is computed";
    EXPECT_EQ(c.GetTotalLength(), 10 + 4 + 24 + 8);
    EXPECT_EQ(c.FindField(Chaine("qte[1]")), 3);
    EXPECT_EQ(c.GetAt(3).GetData(), rec.bytes + 22);
    EXPECT_EQ(c.FindFieldById(static_cast<int32_t>(kNumId)), 1);
    // An unknown name gives a reference to an empty field, so callers can't test for null and must
    // look at the name or type.
    ErField& none = c.GetField(Chaine("absent"));
    EXPECT_TRUE(none.GetName().IsEmpty());
    EXPECT_EQ(none.GetType(), -1);
    // Names are matched without regard to case. Removing one element takes its 8 bytes off the
    // total, 46 to 38, and leaves the rest of the array.
    EXPECT_TRUE(c.Remove(Chaine("QTE[0]")));
    EXPECT_FALSE(c.Remove(Chaine("QTE[0]")));
    EXPECT_EQ(c.GetTotalLength(), 10 + 4 + 16 + 8);
    EXPECT_EQ(c.GetRecordOf(&Client()), rec.bytes);

    ErFieldComposite withComputed;
    // Without the bracket flag the elements are named Qte0 to Qte2, and keeping temporary fields
    // adds Calc, which makes seven.
    withComputed.Fill(&Client(), rec.bytes, kFillKeepTemporary);
    EXPECT_EQ(withComputed.GetCount(), 7);
    EXPECT_GE(withComputed.FindField(Chaine("Qte2")), 0);
    // Fill accepts a table or a key; a single variable is refused.
    EXPECT_FALSE(withComputed.Fill(Client().GetVariables()[0].get(), rec.bytes, 0));

    ErFieldComposite key;
    ASSERT_TRUE(key.Fill(Client().GetKeys()[2].get(), rec.bytes, 0));
    EXPECT_EQ(key.GetCount(), 2);
    EXPECT_EQ(key.GetTotalLength(), 14);
}

TEST(ErFieldComposite, CompareAllAndStoreValues) {
    ClientRecord a("AAA", 1, 0), b("AAA", 2, 0);
    ErFieldComposite ka, kb, shortKey;
    ka.Fill(Client().GetKeys()[2].get(), a.bytes, 0);
    kb.Fill(Client().GetKeys()[2].get(), b.bytes, 0);
    // This key has one field, Code. Fields are compared by position and not by name, so ka's Num
    // meets it first.
    shortKey.Fill(Client().GetKeys()[1].get(), b.bytes, 0);
    EXPECT_TRUE(ka.CompareAll(kb, kCmpLessOrEqual));
    EXPECT_FALSE(ka.CompareAll(kb, kCmpEqual));
    EXPECT_FALSE(ka.CompareAll(shortKey, kCmpEqual)) << "Num 1 against Code AAA";
    // With no field to compare, an empty composite finds no difference and the answer is true.
    EXPECT_TRUE(ErFieldComposite().CompareAll(ka, kCmpEqual));
    unsigned char out[14] = {};
    // The values are packed in key order rather than record order: Num goes to byte 0 and Code to
    // byte 4, although Code comes first in the record. The length -1 sets no limit, so out must
    // have room for all 14 bytes.
    ka.StoreValues(out, -1);
    int32_t num = 0;
    std::memcpy(&num, out, 4);
    EXPECT_EQ(num, 1);
    EXPECT_STREQ(reinterpret_cast<char*>(out + 4), "AAA");
}

TEST(ErFieldComposite, SubRecordsKeepToOneRecord) {
    unsigned char pays[24] = {};
    ClientRecord rec("C", 1, 0);
    ErFieldSubRecord sub;
    // The first fill ties the sub-record to this buffer. From then on a table or field over
    // another buffer is refused, and the refused calls leave the record as it was.
    ASSERT_TRUE(sub.Fill(&Client(), rec.bytes, 0));
    EXPECT_FALSE(sub.Fill(Dico().GetTable(kPays), pays, 0));
    ErFieldTable id;
    id.BindVariable(Dico().GetTable(kPays)->GetVariables()[0].get(), pays);
    EXPECT_FALSE(sub.Add(id));
    EXPECT_FALSE(sub.Add(LocalInt(1))) << "a free field belongs to no record";
    EXPECT_EQ(sub.GetRecord(), rec.bytes);
}

TEST(ErFieldCompositeLocal, RemovingAFieldKeepsTheValuesAfterIt) {
    ErFieldCompositeLocal c;
    // The block starts empty and grows as fields are added, and the composite owns it.
    c.AllocateData(0);
    ErFieldLocal code(0, 6, false), num(1, -1, false), memo(25, -1, false), amount(2, -1, false);
    for (auto* f : {&code, &num, &memo, &amount}) {
        f->SetName(Chaine(f == &code   ? "Code"
                          : f == &num  ? "Num"
                          : f == &memo ? "Memo"
                                       : "Amount"));
        ASSERT_TRUE(c.Add(*f));
    }
    ASSERT_TRUE(c.OwnsData());
    // The memo counts for 4 bytes whatever its text, so the text is held outside the block. "a
    // memo" would not fit in those 4 bytes.
    EXPECT_EQ(c.GetTotalLength(), 6 + 4 + 4 + 8);
    c.GetField(Chaine("Code")).SetChaine(Chaine("ABCDE"));
    c.GetField(Chaine("Num")).GetBuffer()->SetInt64(1234);
    c.GetField(Chaine("Memo")).SetChaine(Chaine("a memo"));
    c.GetField(Chaine("Amount")).GetBuffer()->SetDouble(99.5);

    // Num sits in the middle, so the fields added after it must still find their values once its 4
    // bytes are gone. Removing Code next repeats this for the first field.
    ASSERT_TRUE(c.Remove(Chaine("Num")));
    EXPECT_EQ(c.GetTotalLength(), 6 + 4 + 8);
    EXPECT_EQ(Str(c.GetField(Chaine("Code")).GetBuffer()->AsChaine()), "ABCDE");
    EXPECT_EQ(Str(c.GetField(Chaine("Memo")).GetBuffer()->AsChaine()), "a memo");
    EXPECT_DOUBLE_EQ(c.GetField(Chaine("Amount")).GetBuffer()->AsDouble(), 99.5);
    ASSERT_TRUE(c.Remove(Chaine("Code")));
    EXPECT_EQ(Str(c.GetField(Chaine("Memo")).GetBuffer()->AsChaine()), "a memo");
    EXPECT_DOUBLE_EQ(c.GetField(Chaine("Amount")).GetBuffer()->AsDouble(), 99.5);

    // The copy needs memo text of its own as well as a block of its own; copying just the bytes of
    // the block would leave both sharing one text.
    ErFieldCompositeLocal copy(c);
    copy.GetField(Chaine("Memo")).SetChaine(Chaine("changed"));
    EXPECT_EQ(Str(c.GetField(Chaine("Memo")).GetBuffer()->AsChaine()), "a memo");
}

TEST(ErFieldCompositeLocal, FreeingABorrowedBlockLeavesItsMemory) {
    ErFieldCompositeLocal owner;
    owner.AllocateData(0);
    // The argument is a temporary, so the composite has to keep a field of its own and not refer
    // to the one passed in.
    owner.Add(LocalInt(0));
    owner.GetAt(0).GetBuffer()->SetInt64(77);
    // Ownership is switched off just for the copy, which makes the borrower point at the same
    // block instead of duplicating it. It is switched on again so that the block still has one
    // owner to free it.
    owner.SetOwnsData(false);
    ErFieldCompositeLocal borrower(owner);
    owner.SetOwnsData(true);
    ASSERT_EQ(borrower.GetDataBlock(), owner.GetDataBlock());
    EXPECT_EQ(borrower.GetAt(0).GetBuffer()->AsInt64(), 77);
    // Freeing drops the borrower's pointer but not the memory, as the owner still reads 77 from
    // it.
    borrower.FreeData();
    EXPECT_EQ(owner.GetAt(0).GetBuffer()->AsInt64(), 77);
    EXPECT_EQ(borrower.GetDataBlock(), nullptr);
}

TEST(ERecord, KeysAndLinks) {
    ClientRecord rec("CODE1", 0x01020304, 0);
    ERecord record(&Client(), rec.bytes, kFillBracketNames);
    EXPECT_EQ(record.GetKeyCount(), 3);
    EXPECT_TRUE(record.Links().empty());
    // Keys are made on request and kept: asking again gives the same object, so the pointer stays
    // usable, and a number past the last key gives null.
    EKey* key = record.GetKey(2);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(record.GetKey(2), key);
    EXPECT_EQ(record.GetKey(3), nullptr);
    EXPECT_EQ(key->GetTotalLength(), 14);
    // Null means the record the key is already attached to. The four bytes of Num all differ, so a
    // change in their order would show.
    key->CopyFromRecord(nullptr);
    int32_t num = 0;
    std::memcpy(&num, key->GetDataBlock(), 4);
    EXPECT_EQ(num, 0x01020304);
    EXPECT_STREQ(reinterpret_cast<char*>(key->GetDataBlock() + 4), "CODE1");

    ClientRecord other("OTHER", 5, 0);
    // The values come from the other buffer while the segments remain bound to rec. Copying again
    // with null would therefore bring back CODE1.
    key->CopyFromRecord(other.bytes);
    std::memcpy(&num, key->GetDataBlock(), 4);
    EXPECT_EQ(num, 5);
    EXPECT_EQ(key->GetSegments().GetRecord(), rec.bytes) << "segments stay where they were";
    EXPECT_EQ(record.FindUniqueKey(), 1);

    // The flags build links and keys at once, whereas the record above started with no links.
    ERecord withLinks(&Client(), rec.bytes, kRecordAllLinks | kRecordAllKeys);
    ASSERT_EQ(withLinks.Links().size(), 1u);
    const ELink& link = *withLinks.Links().begin()->second;
    EXPECT_EQ(Str(link.GetName()), "Pays");
    EXPECT_EQ(link.GetLinkedRecord(), Dico().GetTable(kPays));
    EXPECT_EQ(link.GetCount(), 1);
    // The links are looked up by name without regard to case.
    EXPECT_NE(withLinks.Links().find(Chaine("PAYS")), withLinks.Links().end());

    ErFieldComposite fields;
    record.GetFields(fields);
    EXPECT_EQ(fields.GetCount(), 6);
    EKey copy(*key);
    EXPECT_EQ(Str(copy.GetName()), "NumCode");
    EXPECT_EQ(copy.GetTotalLength(), 14);
    // A copied key has a data block of its own, so filling one does not change the other.
    EXPECT_NE(copy.GetDataBlock(), key->GetDataBlock());
}

} // namespace

namespace {

TEST(EAuxImport, SeekKeys) {
    EAuxImport aux;
    EXPECT_EQ(aux.GetSeekKeyIndex(), -1);
    EXPECT_EQ(aux.GetSeekKeyLength(), -1);
    EXPECT_EQ(aux.m_counters[0] + aux.m_counters[3] + aux.m_counter5, 0);
    EXPECT_TRUE(aux.m_texts.empty());
    // Without a key there is no length to work out, so -1 stays -1.
    aux.SetSeekKey(-1, -1);
    EXPECT_EQ(aux.GetSeekKeyLength(), -1);

    ClientRecord rec("KEY", 42, 0);
    // The record must be attached before a key is chosen, because a length of -1 is replaced by
    // the full length of that key, here 4 + 10 = 14.
    aux.Record().Attach(&Client(), rec.bytes, kFillBracketNames);
    aux.SetSeekKey(2, -1);
    EXPECT_EQ(aux.GetSeekKeyLength(), 14);
    // A shorter length seeks on the start of the key: 12 bytes cover Num and the first 8 bytes of
    // Code, enough for "KEY" and its ending zero.
    aux.SetSeekKey(2, 12);
    EXPECT_EQ(aux.GetSeekKeyLength(), 12);
    unsigned char out[14] = {};
    ASSERT_TRUE(aux.BuildSeekKey(out));
    int32_t num = 0;
    std::memcpy(&num, out, 4);
    EXPECT_EQ(num, 42);
    EXPECT_STREQ(reinterpret_cast<char*>(out + 4), "KEY");
}

} // namespace
