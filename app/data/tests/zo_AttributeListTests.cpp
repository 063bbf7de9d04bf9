// Tests of attributes, attribute lists, references, composites and name rules.
#include "app/data/attributes/zo_AttributeNames.h"
#include "app/data/attributes/zo_CAttributeArchiver.h"
#include "app/data/attributes/zo_CAttributeList.h"
#include "app/data/attributes/zo_CCompositeAttribute.h"
#include "app/data/attributes/zo_CHomoCaseAttribute.h"
#include "app/data/attributes/zo_CThingAttribute.h"
#include "app/data/attributes/zo_MAttributeOwner.h"

#include "DataTestSupport.h"

#include "framework/core/zan_LProperty.h"
#include "framework/core/zan_UFourCC.h"
#include "framework/core/zan_XFormatError.h"

#include <gtest/gtest.h>

namespace {

struct COwner : zo_MAttributeOwner {};

// An attribute kind that no registry knows.
class CUnregisteredAttribute : public zo_CAttributeImp {
public:
    ZAN_ARCHIVABLE_CLASS(CUnregisteredAttribute, zo_CAttribute, zan_FourCC("Unrg"))
    using zo_CAttributeImp::zo_CAttributeImp;
    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override {
        return std::make_unique<CUnregisteredAttribute>(*this);
    }
    [[nodiscard]] std::unique_ptr<zo_CAttribute> InstantiateForCase(int32_t,
                                                                    zo_MAttributeOwner*) const override {
        return nullptr;
    }
    // The level is empty, and size, writer and reader have to agree on that.
    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) {}
};

// The column has no owner and no rows yet. A list gives it its own owner on Add, and tests that
// need values insert rows first.
std::unique_ptr<zo_CAttribute> Column(const char* iName, int32_t iFlags = 0) {
    auto column = std::make_unique<zo_CHomoCaseAttribute>(nullptr, iFlags);
    column->SetName(zan_CString(iName));
    return column;
}

// Each name is followed by a space, the last one too, so expected strings end with a space.
std::string Names(const zo_CAttributeList& iList) {
    std::string names;
    for (int32_t i = 0; i < iList.GetCount(); ++i)
        names += std::string(iList.GetAt(i)->Name().CStr()) + " ";
    return names;
}

} // namespace

TEST(AttributeList, KeepLastInsertionRule) {
    COwner owner;
    zo_CAttributeList list(&owner);
    list.Add(Column("A"));
    list.Add(Column("P", zo_CAttribute::kAttrKeepLast));
    // B is added after P but goes in ahead of it, because an ordinary attribute is put before the
    // keep-last ones. Q, itself keep-last, then goes behind P, so those two keep their order of
    // arrival.
    list.Add(Column("B"));
    EXPECT_EQ(Names(list), "A B P ");
    list.Add(Column("Q", zo_CAttribute::kAttrKeepLast));
    EXPECT_EQ(Names(list), "A B P Q ");
    EXPECT_EQ(list.GetAt(0)->GetOwner(), &owner);
    zo_CAttributeReference b;
    ASSERT_TRUE(list.Find(zan_CString("b"), b));
    list.InsertBefore(b, Column("C"));
    EXPECT_EQ(Names(list), "A C B P Q ");
    // Remove hands ownership to the caller instead of destroying the attribute, which then lives
    // until the end of the test.
    auto removed = list.Remove(b);
    EXPECT_TRUE(removed);
    EXPECT_EQ(Names(list), "A C P Q ");
}

TEST(AttributeList, FindIsCaseInsensitiveAndBreadthFirst) {
    EnsureDataModelRegistered();
    zo_CAttributeList list;
    auto composite = std::make_unique<zo_CStdCompositeAttribute>(nullptr, 2);
    composite->SetName(zan_CString("Display"));
    composite->GetSubAttributes()->Add(Column("x"));
    composite->GetSubAttributes()->Add(Column("inner"));
    list.Add(std::move(composite));
    list.Add(Column("x"));
    zo_CAttributeReference found;
    // Display stands first and holds an x of its own, so a depth-first search would find that one.
    // The whole top level is searched before any members, which gives the outer x.
    EXPECT_TRUE(list.FindRecursive(zan_CString("X"), found));
    EXPECT_TRUE(found.IsInList(&list));
    // Find stays on its own level; FindRecursive goes down into Display, and Contains counts
    // nested attributes as well.
    EXPECT_FALSE(list.Find(zan_CString("inner"), found));
    EXPECT_TRUE(list.FindRecursive(zan_CString("INNER"), found));
    EXPECT_TRUE(found.IsInList(list.GetAt(0)->GetSubAttributes()));
    EXPECT_TRUE(list.Contains(found));
    EXPECT_FALSE(list.FindRecursive(zan_CString("heights"), found));
}

TEST(AttributeList, ReferencesFollowTheAttributeNotTheName) {
    zo_CAttributeList list;
    zo_CAttribute* height = list.Add(Column("height"));
    zo_CAttributeReference ref(&list, height);
    zo_CAttributeReference other(&list, height);
    height->SetName(zan_CString("Height2"));
    // A reference keeps its own copy of the name, which stays as it was after a rename until
    // SyncName takes the new one.
    EXPECT_EQ(ref.Name(), zan_CString("height"));
    EXPECT_TRUE(ref == other);
    // Equality looks at the attribute and not at the name: two unresolved references are equal
    // even with different names.
    EXPECT_TRUE(zo_CAttributeReference(zan_CString("a")) == zo_CAttributeReference(zan_CString("b")));
    ref.SyncName();
    EXPECT_EQ(ref.Name(), zan_CString("Height2"));
    // The reference other was never synced, yet its bytes carry Height2: Write takes the current
    // name of a live attribute. Reading brings back a name and no attribute, so back, resolved
    // until then, ends up unresolved.
    const Bytes bytes = CaptureBytes([&](auto& s) { other.Write(s); });
    zo_CAttributeReference back(&list, height);
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_FALSE(back.IsResolved());
    EXPECT_EQ(back.Name(), zan_CString("Height2"));
}

TEST(AttributeList, AReferenceToADeletedAttributeWritesTheNameItLastHad) {
    // A graph's placement is written for undo while it still names an attribute just deleted.
    zo_CAttributeList list;
    zo_CAttribute* height = list.Add(Column("height"));
    list.Add(Column("weight"));
    zo_CAttributeReference ref(&list, height);
    list.Delete(ref);
    // The attribute is destroyed by now, so Write may not go through the pointer; the name has to
    // come from the reference itself.
    const Bytes bytes = CaptureBytes([&](auto& s) { ref.Write(s); });
    zo_CAttributeReference back;
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_EQ(back.Name(), zan_CString("height"));
}

TEST(AttributeList, StreamRoundTripThroughTheRegistry) {
    EnsureDataModelRegistered();
    COwner owner;
    zo_CAttributeList list(&owner);
    auto column = Column("x");
    column->AsCaseAttribute()->InsertCases(0, 2);
    column->AsCaseAttribute()->SetValue(1, MakeText("abc"));
    list.Add(std::move(column));
    auto composite = std::make_unique<zo_CStdCompositeAttribute>(nullptr, 2);
    composite->SetName(zan_CString("Display"));
    composite->SetFlags(11);
    composite->GetSubAttributes()->Add(Column("y"));
    list.Add(std::move(composite));
    list.Add(std::make_unique<CUnregisteredAttribute>(nullptr, 0));

    const Bytes bytes = CaptureBytes([&](auto& s) { list.Write(s); });
    // The size has to leave out the unregistered attribute too, or it would not match the bytes
    // written.
    EXPECT_EQ(list.GetStreamedSize(), static_cast<int32_t>(bytes.size()));
    zo_CAttributeList back(&owner);
    back.Add(Column("stale"));
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    ASSERT_EQ(back.GetCount(), 2); // the unregistered kind was neither written nor counted
    EXPECT_EQ(Names(back), "x Display ");
    zo_CAttributeValue value;
    back.GetAt(0)->AsCaseAttribute()->GetValue(1, value);
    EXPECT_TRUE(value == MakeText("abc"));
    auto* display = static_cast<zo_CCompositeAttribute*>(back.GetAt(1));
    EXPECT_EQ(display->GetMode(), 2);
    EXPECT_EQ(display->GetFlags(), 11);
    // Reading passes the owner of the list down to nested columns, here y within Display.
    EXPECT_EQ(display->GetSubAttributes()->GetAt(0)->GetOwner(), &owner);

    // A list whose count promises more entries than its level holds is damaged.
    Bytes damagedBytes = bytes;
    // Checked before it is changed, so that a different layout fails here and not as a puzzling
    // result from a wrong byte. Index 13 is the low byte of the big-endian count, and 3 promises
    // one entry more than there is.
    ASSERT_EQ(damagedBytes[13], 2); // the count, after the record header and the one level header
    damagedBytes[13] = 3;
    zo_CAttributeList damaged(&owner);
    try {
        ReadBytes(damagedBytes, [&](auto& s) { damaged.Read(s); });
        ADD_FAILURE() << "no error";
    } catch (const zan_XFormatError& e) {
        EXPECT_STREQ(e.what(), "Error reading attribute list!");
    }
    // The two entries read before the error stay in the list.
    EXPECT_EQ(damaged.GetCount(), 2);
}

TEST(AttributeList, UnknownKindIsSkippedOnRead) {
    EnsureDataModelRegistered();
    zo_CAttributeList list;
    list.Add(Column("a"));
    list.Add(Column("b"));
    list.Add(Column("c"));
    Bytes bytes = CaptureBytes([&](auto& s) { list.Write(s); });
    // Rename the second entry's kind tag: find the second "HCAt" tag that follows a record end.
    int seen = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
        if (bytes[i] == 'H' && bytes[i + 1] == 'C' && bytes[i + 2] == 'A' && bytes[i + 3] == 't' && i >= 4 &&
            bytes[i + 4] == 0x00 && bytes[i + 5] == 0x00) {
            // Turns the second HCAt into QCAt, a kind that is not registered, without changing any
            // length. The reader must then step over the whole of b's record to find c.
            if (++seen == 2) {
                bytes[i] = 'Q';
                break;
            }
        }
    }
    // Without two matches the bytes would be unchanged and the test would prove nothing.
    ASSERT_EQ(seen, 2);
    zo_CAttributeList back;
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_EQ(Names(back), "a c ");
}

TEST(AttributeNames, Sanitiser) {
    struct Case {
        std::string in;
        bool result;
        std::string out;
    };
    // Digits are dropped at the front but kept later, spaces, hyphens and non-ASCII letters are
    // dropped, an underscore may come first, and the result is cut at 63 characters. "2nd Trial"
    // loses the 2 and the space and becomes "ndTrial"; "123" loses everything, and the answer is
    // false.
    const Case cases[] = {
        {"2nd Trial", true, "ndTrial"},
        {"x_1", true, "x_1"},
        {"123", false, ""},
        {"_a", true, "_a"},
        {"9", false, ""},
        {"a b-c", true, "abc"},
        {"abc", true, "abc"},
        {std::string(63, 'n'), true, std::string(63, 'n')},
        {std::string(64, 'n'), true, std::string(63, 'n')},
        {std::string(70, 'q'), true, std::string(63, 'q')},
        {"\xC3\xA9t\xC3\xA9", true, "t"},
    };
    for (const auto& c : cases) {
        zan_CString name(c.in.c_str());
        EXPECT_EQ(zo_SanitizeAttributeName(name), c.result) << c.in;
        EXPECT_EQ(std::string(name.CStr()), c.out) << c.in;
    }
}

TEST(AttributeNames, FlaggedAttributesAreCounted) {
    zo_CAttributeList list;
    list.Add(Column("user"));
    list.Add(Column("Display", 11));
    list.Add(Column("hidden", zo_CAttribute::kAttrKeepLast));
    // Two of the three columns carry flags, yet the count is 1, so having some flag set is not
    // enough to be counted.
    EXPECT_EQ(zo_CountFlaggedAttributes(&list), 1);
}

TEST(Attribute, NumberFormatPropertiesTravelWithTheAttribute) {
    EnsureDataModelRegistered();
    zo_CHomoCaseAttribute column(nullptr, 0);
    column.SetName(zan_CString("price"));
    zan_LPropTraits<int32_t, zan_FourCC("Int6")>::SetIn(*column.GetProperties(), zan_FourCC("#dig"), 2);
    auto copy = column.Clone();
    // Changed after cloning: the copy must keep 2, which shows that it has properties of its own
    // and not a shared list.
    zan_LPropTraits<int32_t, zan_FourCC("Int6")>::SetIn(*column.GetProperties(), zan_FourCC("#dig"), 4);
    EXPECT_EQ(copy->GetOwner(), nullptr);
    EXPECT_EQ(
        (zan_LPropTraits<int32_t, zan_FourCC("Int6")>::GetIn(*copy->GetProperties(), zan_FourCC("#dig"))), 2);

    const Bytes bytes = CaptureBytes([&](auto& s) { column.Write(s); });
    zo_CHomoCaseAttribute back(nullptr, 0);
    // This property is not on the stream, so the count of 1 after reading shows that it was
    // dropped and not merged with the one read.
    zan_LPropTraits<int32_t, zan_FourCC("Int0")>::SetIn(*back.GetProperties(), zan_FourCC("BsFr"), 1);
    ReadBytes(bytes, [&](auto& s) { back.Read(s); });
    EXPECT_EQ(back.Name(), zan_CString("price"));
    EXPECT_EQ(
        (zan_LPropTraits<int32_t, zan_FourCC("Int6")>::GetIn(*back.GetProperties(), zan_FourCC("#dig"))), 4);
    EXPECT_EQ(back.GetProperties()->GetCount(), 1); // reading replaced the properties entirely

    // CopyFrom takes name and flags only.
    zo_CHomoCaseAttribute target(nullptr, 0);
    target.CopyFrom(back);
    EXPECT_EQ(target.Name(), zan_CString("price"));
    EXPECT_EQ(target.GetProperties()->GetCount(), 0);
}

TEST(Attribute, CompositeInstantiatesForOneCase) {
    EnsureDataModelRegistered();
    COwner owner, caseOwner;
    zo_CStdCompositeAttribute composite(&owner, 2);
    composite.SetName(zan_CString("Display"));
    auto a = Column("a");
    a->AsCaseAttribute()->InsertCases(0, 2);
    a->AsCaseAttribute()->SetValue(1, MakeInt(42));
    composite.GetSubAttributes()->Add(std::move(a));
    composite.GetSubAttributes()->Add(std::make_unique<zo_CThingAttribute>(nullptr, 0));
    EXPECT_EQ(composite.GetSubAttributes()->GetAt(0)->GetOwner(), &owner);
    composite.SetOwner(&caseOwner);
    EXPECT_EQ(composite.GetSubAttributes()->GetAt(0)->GetOwner(), &caseOwner);

    // Makes a copy for row 1 alone: the case column a turns into a single-valued attribute holding
    // that row's 42, and the mode goes from 2 to 1. A member that gives no instance is left out.
    auto instance = composite.InstantiateForCase(1, &owner);
    auto* one = dynamic_cast<zo_CStdCompositeAttribute*>(instance.get());
    ASSERT_TRUE(one);
    EXPECT_EQ(one->GetMode(), 1);
    ASSERT_EQ(one->GetSubAttributes()->GetCount(), 1); // the thing attribute has no instance
    zo_CAttributeValue value;
    one->GetSubAttributes()->GetAt(0)->AsThingAttribute()->GetValue(value);
    EXPECT_EQ(value.GetDouble(), 42.0);
}

TEST(Attribute, NamespacesReachOnlyTheMembersWithAFormulaWithin) {
    EnsureDataModelRegistered();
    // Counts the clones handed down from the one given.
    struct CCountingNamespace : CTestNamespace {
        // The counter is shared by all clones, so copies of copies count too, while the namespace
        // first handed in does not.
        explicit CCountingNamespace(std::shared_ptr<int> iClones) : mClones(std::move(iClones)) {}
        [[nodiscard]] zo_MNamespace* Clone() const override {
            ++*mClones;
            return new CCountingNamespace(mClones);
        }
        std::shared_ptr<int> mClones;
    };
    auto composite = [](const char* iName) {
        auto made = std::make_unique<zo_CStdCompositeAttribute>(nullptr, 2);
        made->SetName(zan_CString(iName));
        return made;
    };
    // Display { Origin { x, y }, Caption { text = formula, size } }
    auto display = composite("Display");
    auto origin = composite("Origin");
    origin->GetSubAttributes()->Add(Column("x"));
    origin->GetSubAttributes()->Add(Column("y"));
    auto caption = composite("Caption");
    auto text = Column("text");
    // The formula does nothing when evaluated; that it exists is what decides who needs a
    // namespace.
    text->SetFormula(std::make_unique<CTestFormula>("1", [](zo_CAttributeValue&, int32_t) {}));
    // The raw pointers stay valid when the composites are moved into each other, since only
    // ownership moves and not the objects.
    zo_CAttribute* computed = caption->GetSubAttributes()->Add(std::move(text));
    caption->GetSubAttributes()->Add(Column("size"));
    zo_CAttribute* originPart = display->GetSubAttributes()->Add(std::move(origin));
    zo_CAttribute* captionPart = display->GetSubAttributes()->Add(std::move(caption));

    // Need spreads upwards only: text makes Caption and Display need a namespace, but not its
    // neighbour Origin.
    const struct {
        const zo_CAttribute* attribute;
        bool needs;
    } table[] = {{display.get(), true},
                 {originPart, false},
                 {captionPart, true},
                 {computed, true},
                 {originPart->GetSubAttributes()->GetAt(0), false}};
    for (const auto& row : table)
        EXPECT_EQ(zo_CCompositeAttribute::NeedsNamespace(*row.attribute), row.needs)
            << row.attribute->Name().CStr();

    auto clones = std::make_shared<int>(0);
    // The namespace given goes to Display without a clone, so only the parts below it add to the
    // count.
    display->AdoptNamespace(std::make_unique<CCountingNamespace>(clones));
    // One for Caption and one for its formula column; Origin and the plain columns take none.
    EXPECT_EQ(*clones, 2);
    ASSERT_NE(computed->GetFormula(), nullptr);
    EXPECT_NE(computed->GetFormula()->GetNamespace(), nullptr);
}
