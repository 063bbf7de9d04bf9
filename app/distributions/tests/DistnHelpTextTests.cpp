// DistnHelpTextTests.cpp - every registered distribution function finds its name and help text.
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/distributions/zo_UDistnFunctions.h"

#include "app/data/zo_RegisterDataModel.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_CStringList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(DistnRegistration, EveryFunctionLoadsItsNameAndItsWholeHelpText) {
    zo_RegisterDataModel();
    zo_RegisterFormulaLanguage();
    zo_RegisterDistributions();
    const zo_CFunctionRegistry& registry = zo_CFunctionRegistry::Instance();
    const auto& table = zo_UDistnFunctions::GetTable();
    std::vector<std::string> helps;
    for (const zo_SDistnFunctionInfo& info : table) {
        SCOPED_TRACE(info.mName);
        int32_t id = -1;
        ASSERT_TRUE(registry.FindByName(info.mName, id));
        const zo_CFunctionRegistry::SEntry& entry = registry.GetEntries()[static_cast<size_t>(id)];
        zan_CString name;
        ASSERT_NO_THROW(registry.GetNameText(id, name));
        EXPECT_EQ(name.ToStdString(), info.mName);

        // Help items count from list 1166, so most of them reach into the lists after it.
        zan_CString help;
        ASSERT_NO_THROW(zan_CStringList(1166).GetItem(entry.mHelpItem, help));
        const std::string text = help.ToStdString();
        // A help item shifted onto a neighbour's text would start with another name.
        EXPECT_EQ(text.rfind(std::string(info.mName) + " ", 0), 0u) << text;
        // It shows the call with its arguments.
        EXPECT_NE(text.find(std::string(info.mName) + "("), std::string::npos) << text;
        // A text spread over two items is joined whole: no continuation mark is left, and it ends a
        // sentence rather than stopping where the first item did.
        EXPECT_EQ(text.find('\\'), std::string::npos) << text;
        EXPECT_EQ(text.back(), '.') << text;
        helps.push_back(text);
    }
    // A text whose continuation ran on into the next function's first item would end with that function's
    // whole text.
    for (size_t i = 0; i < helps.size(); ++i) {
        for (size_t j = 0; j < helps.size(); ++j) {
            if (i != j) {
                EXPECT_FALSE(helps[i].ends_with(helps[j])) << table[i].mName << " runs into " << table[j].mName;
            }
        }
    }
    EXPECT_EQ(std::set<std::string>(helps.begin(), helps.end()).size(), helps.size());
}
