// Tests of the node operations that reach cases' attributes, things and namespaces.
#include "DataTestSupport.h"

#include "app/data/attributes/zo_CCaseAttributeIterator.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_CComplexThing.h"
#include "app/data/cases/zo_CHomoCaseArray.h"
#include "app/data/zo_MNamespace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Walks with First and then Next until one answers false. Each name is followed by a space, the
// last one too, so two attributes give "a b ".
std::string Names(zo_CCaseAttributeIterator& ioIterator) {
    std::string names;
    zo_CAttributeReference ref;
    for (bool more = ioIterator.First(ref); more; more = ioIterator.Next(ref)) {
        zan_CString name;
        ref.GetAttribute()->GetName(name);
        names += name.ToStdString() + " ";
    }
    return names;
}

TEST(NodeThings, CaseAttributeIteratorsWalkTheAttributesOfOneCase) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    zo_CAttributeReference a;
    zo_CAttributeReference b;
    array.AddAttribute(a, zan_CString("a"), 0);
    array.AddAttribute(b, zan_CString("b"), 0);
    array.AppendCases(3);
    // Index 2 is the last of the three cases. The names come in the order in which the attributes
    // were added.
    auto it = array.NewCaseAttributeIterator(2);
    ASSERT_TRUE(it);
    EXPECT_EQ(Names(*it), "a b ");

    // Through a client the case is the one at the translated index; without a source there is none.
    zo_CCaseDataSorter sorter;
    EXPECT_EQ(sorter.NewCaseAttributeIterator(0), nullptr);
    sorter.SetSource(&array);
    auto viaClient = sorter.NewCaseAttributeIterator(1);
    ASSERT_TRUE(viaClient);
    EXPECT_EQ(Names(*viaClient), "a b ");
    // The sorter was given the address of a local array, so it is detached while both objects
    // still exist.
    sorter.SetSource(nullptr);
}

TEST(NodeThings, OnlyTheCollectionHasAThing) {
    EnsureDataModelRegistered();
    zo_CHomoCaseArray array;
    EXPECT_EQ(array.GetThing(), nullptr);
    EXPECT_EQ(array.ObtainThing(), nullptr);
    zo_CCollection collection(1);
    // The thing is asked for through the node type, and must be the very object the collection
    // answers directly. Obtaining it again makes no second one.
    zo_CCaseDataNode& node = collection;
    ASSERT_NE(node.GetThing(), nullptr);
    EXPECT_EQ(node.GetThing(), collection.GetThing());
    EXPECT_EQ(node.ObtainThing(), node.GetThing());
}

// Answering true to IsCaseDataNamespace lets the test recognise that a namespace came from its own
// factory. Clone hands a new object to the caller.
class CMarkedNamespace : public zo_MNamespace {
public:
    [[nodiscard]] zo_MNamespace* Clone() const override { return new CMarkedNamespace; }
    [[nodiscard]] bool IsCaseDataNamespace() const override { return true; }
};

TEST(NodeThings, DetachedClientAnswersTheFactorysNamespace) {
    zo_CCaseDataSorter detached;
    // The factory is set by a static call, so it belongs to no single client and would outlive
    // this test. It is cleared first for a known start and again at the end. Without a factory, a
    // detached client answers null.
    zo_CCaseDataClient::SetDetachedNamespaceFactory(nullptr);
    EXPECT_EQ(detached.NewNamespace(), nullptr);
    zo_CCaseDataClient::SetDetachedNamespaceFactory([] { return std::make_unique<CMarkedNamespace>(); });
    auto ns = detached.NewNamespace();
    ASSERT_TRUE(ns);
    EXPECT_TRUE(ns->IsCaseDataNamespace());
    // The first namespace is still alive here, so a second one cannot happen to get the same
    // address.
    EXPECT_NE(detached.NewNamespace().get(), ns.get()); // a fresh one each time, owned by the caller
    zo_CCaseDataClient::SetDetachedNamespaceFactory(nullptr);
}

} // namespace
