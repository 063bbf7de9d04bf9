// Helpers shared by the data-model tests: byte capture of streamed objects.
#pragma once

#include "framework/core/zan_CDequeSink.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<uint8_t>;

/** Bytes that iWrite puts on a stream with the given byte order (swap = big-endian). */
inline Bytes CaptureBytes(const std::function<void(zan_CWriteStream&)>& iWrite, bool iSwap = true) {
    zan_CDequeSink sink;
    zan_CWriteStream stream(sink, iSwap);
    iWrite(stream);
    Bytes bytes(static_cast<size_t>(sink.GetLength()));
    sink.SetPosition(0);
    if (!bytes.empty())
        sink.Read(bytes.data(), static_cast<int32_t>(bytes.size()));
    return bytes;
}

/** Runs iRead over the bytes and answers how many were left unread. */
inline int32_t ReadBytes(const Bytes& iBytes, const std::function<void(zan_CReadStream&)>& iRead,
                         bool iSwap = true) {
    zan_CDequeSink sink;
    if (!iBytes.empty())
        sink.Write(iBytes.data(), static_cast<int32_t>(iBytes.size()));
    sink.SetPosition(0);
    zan_CReadStream stream(sink, iSwap);
    iRead(stream);
    return sink.GetLength() - sink.GetPosition();
}

#include "app/data/attributes/zo_CAttrFormulaRegistry.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/zo_MFormula.h"
#include "app/data/zo_MNamespace.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_RegisterFrameworkCore.h"

#include <memory>

/** A case-data namespace stand-in: names a formula registry and counts live instances. */
class CTestNamespace : public zo_MNamespace {
public:
    explicit CTestNamespace(zo_CAttrFormulaRegistry* iRegistry = nullptr, bool iCaseData = true)
        : mRegistry(iRegistry), mCaseData(iCaseData) {}
    [[nodiscard]] zo_MNamespace* Clone() const override { return new CTestNamespace(*this); }
    [[nodiscard]] zo_CAttrFormulaRegistry* GetFormulaRegistry() const override { return mRegistry; }
    [[nodiscard]] bool IsCaseDataNamespace() const override { return mCaseData; }

private:
    zo_CAttrFormulaRegistry* mRegistry;
    bool mCaseData;
};

/** A formula whose evaluation the test supplies; counts evaluations. */
class CTestFormula : public zo_MFormula {
public:
    using Evaluator = std::function<void(zo_CAttributeValue&, int32_t)>;
    CTestFormula(const char* iText, Evaluator iEvaluator,
                 std::shared_ptr<int> iCounter = std::make_shared<int>(0))
        : mEvaluator(std::move(iEvaluator)), mCounter(std::move(iCounter)) {
        SetText(zan_CString(iText));
    }
    [[nodiscard]] std::unique_ptr<zo_MFormula> Clone() const override {
        return std::make_unique<CTestFormula>(*this);
    }
    void Evaluate(zo_CAttributeValue& oValue, int32_t iCase) override {
        ++*mCounter;
        mEvaluator(oValue, iCase);
    }
    [[nodiscard]] bool HasAggregate() override { return mAggregate; }
    [[nodiscard]] bool GetNamesRead(std::vector<SNameRead>& oNames) override {
        if (!mKnowsNames)
            return false;
        oNames.insert(oNames.end(), mNamesRead.begin(), mNamesRead.end());
        return true;
    }
    bool mAggregate = false;
    /** The names GetNamesRead gives, when mKnowsNames. */
    std::vector<SNameRead> mNamesRead;
    bool mKnowsNames = false;
    Evaluator mEvaluator;
    std::shared_ptr<int> mCounter;
};

/** Registers the data model's kinds once per test program. */
inline void EnsureDataModelRegistered() {
    static const bool sDone = [] {
        zan_RegisterFrameworkCore();
        zo_RegisterDataModel();
        return true;
    }();
    (void)sDone;
}

inline zo_CAttributeValue MakeInt(int32_t iValue) {
    zo_CAttributeValue v;
    v.SetInteger(iValue);
    return v;
}

inline zo_CAttributeValue MakeDouble(double iValue) {
    zo_CAttributeValue v;
    v.SetDouble(iValue);
    return v;
}

inline zo_CAttributeValue MakeText(const char* iText) {
    zo_CAttributeValue v;
    v.SetText(zan_CString(iText));
    return v;
}
