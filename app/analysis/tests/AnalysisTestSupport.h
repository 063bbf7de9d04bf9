// Shared fixtures of the analysis engine tests: registration, collections, notification traces.
#pragma once

#include "app/analysis/zo_RegisterAnalysisEngines.h"

#include "app/formula/tests/FormulaTestSupport.h"
#include "app/data/tests/DataTestSupport.h"
#include "app/formula/functions/zo_RegisterFunctionLibrary.h"

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_RegisterFrameworkCore.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace analysis_test {

/** The framework, data model, formula language, function library and engines, registered once. */
inline void EnsureRegistered() {
    // A function-local static runs its initialiser at the first call and never again, so helpers
    // and tests may call this freely in whatever order they run. The calls go from the framework
    // up to the engines, and the cast below keeps the unused flag from drawing a warning.
    static const bool sRegistered = [] {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterFunctionLibrary();
        zo_RegisterAnalysisEngines();
        return true;
    }();
    (void)sRegistered;
}

/** The code of four characters given at run time. */
inline uint32_t Code(const std::string& iText) {
    uint32_t code = 0;
    // The first character ends up in the top byte. Short text is padded with spaces and characters
    // past the fourth are ignored, so "ab" gives 0x61622020.
    for (size_t i = 0; i < 4; ++i)
        code = (code << 8) | static_cast<uint8_t>(i < iText.size() ? iText[i] : ' ');
    return code;
}

/** The four characters of a code, or its number for codes that are not printable. */
inline std::string CodeText(uint32_t iCode) {
    std::string text;
    // Reads the bytes from the top down, the reverse of Code. A single byte outside 0x20 to 0x7E
    // turns the whole code into a signed decimal, so 0xFFFFFF9A comes out as "-102".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((iCode >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E)
            return std::to_string(static_cast<int32_t>(iCode));
        text += c;
    }
    return text;
}

/** Records the codes a notifier broadcasts and runs a hook on each. */
class CTrace : public zan_MReceiver {
public:
    CTrace(zan_MNotifier& iNotifier, const std::vector<std::string>& iCodes) {
        for (const std::string& code : iCodes)
            ListenTo(iNotifier, Code(code));
    }
    // This code is a plain negative number, so it bypasses Code, and the trace records it as
    // "-102".
    void ListenToDying(zan_MNotifier& iNotifier) { ListenTo(iNotifier, static_cast<uint32_t>(-102)); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // The code is stored before the hook runs, so a hook that looks at mCodes finds the
        // current broadcast last.
        mCodes.push_back(CodeText(ioNotification.GetCode()));
        if (mHook)
            mHook(ioNotification.GetCode());
    }
    [[nodiscard]] std::string Joined() const {
        std::string text;
        for (const std::string& code : mCodes)
            text += (text.empty() ? "" : " ") + code;
        return text;
    }

    std::vector<std::string> mCodes;
    // May stay empty, in which case broadcasts are just recorded. It runs inside the broadcast, so
    // it sees the notifier's state at that moment.
    std::function<void(uint32_t)> mHook;
};

inline zo_CAttributeValue Num(double iValue) {
    return formula_test::Num(iValue);
}
inline zo_CAttributeValue Text(const char* iText) {
    return formula_test::Text(iText);
}

/** A collection with named attributes; values are set per case. */
class CTestCollection {
public:
    explicit CTestCollection(int32_t iCaseCount) : mCollection(std::make_unique<zo_CCollection>(0)) {
        EnsureRegistered();
        // A count of zero or less leaves the collection without cases.
        if (iCaseCount > 0)
            mCollection->AppendCases(iCaseCount);
    }
    zo_CAttributeReference Add(const char* iName) {
        zo_CAttributeReference reference;
        mCollection->AddAttribute(reference, zan_CString(iName), 0);
        return reference;
    }
    zo_CAttributeReference AddNumbers(const char* iName, const std::vector<double>& iValues) {
        zo_CAttributeReference reference = Add(iName);
        // Value i goes to case i. The attribute must exist first, because its reference is what
        // addresses the column.
        for (size_t i = 0; i < iValues.size(); ++i)
            mCollection->SetCaseValue(static_cast<int32_t>(i), reference, Num(iValues[i]));
        return reference;
    }
    zo_CAttributeReference AddValues(const char* iName, const std::vector<zo_CAttributeValue>& iValues) {
        zo_CAttributeReference reference = Add(iName);
        for (size_t i = 0; i < iValues.size(); ++i)
            mCollection->SetCaseValue(static_cast<int32_t>(i), reference, iValues[i]);
        return reference;
    }
    zo_CAttributeReference AddTexts(const char* iName, const std::vector<std::string>& iTexts) {
        zo_CAttributeReference reference = Add(iName);
        for (size_t i = 0; i < iTexts.size(); ++i)
            mCollection->SetCaseValue(static_cast<int32_t>(i), reference, Text(iTexts[i].c_str()));
        return reference;
    }
    zo_CAttributeReference AddFormula(const char* iName, const std::string& iText) {
        zo_CAttributeReference reference = Add(iName);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        // The move hands ownership of the formula to the collection. No case values are set here,
        // since the formula supplies them.
        mCollection->SetAttributeFormula(reference, std::move(formula));
        return reference;
    }
    zo_CCollection& operator*() { return *mCollection; }
    // The arrow reaches the collection itself, while a dot call on the fixture reaches the Add
    // helpers above.
    zo_CCollection* operator->() { return mCollection.get(); }
    zo_CCollection* Get() { return mCollection.get(); }

private:
    // Sole owner of the collection. Pointers from Get are valid while the fixture lives, and
    // destroying the fixture is how a test makes an engine lose its source.
    std::unique_ptr<zo_CCollection> mCollection;
};

using ::CaptureBytes;
using ::ReadBytes;

} // namespace analysis_test
