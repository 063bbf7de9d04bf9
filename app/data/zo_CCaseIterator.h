// Iterators over one column's values.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>

// Defines an abstract cursor over one column: the movement calls set the current case, and the
// tests and getters then answer for that case. A walk starts with First or Last, checks IsDone
// before reading, and goes on with Next or Previous. Apart from the destructor everything is pure
// virtual, so a concrete subclass supplies both the walk and the reads.
class zo_CAttributeValue;

/** Walks one column forwards or backwards and answers questions about the current value. */
class zo_CCaseIterator {
public:
    // Virtual, so that deleting an iterator through this base also runs the subclass's destructor.
    virtual ~zo_CCaseIterator() = default;
    [[nodiscard]] virtual bool IsDone() const = 0;
    [[nodiscard]] virtual int32_t GetCount() const = 0;
    [[nodiscard]] virtual int32_t GetIndex() const = 0;
    virtual void First() = 0;
    virtual void Last() = 0;
    virtual void Next() = 0;
    virtual void Previous() = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    [[nodiscard]] virtual bool IsNumber() const = 0;
    [[nodiscard]] virtual bool IsString() const = 0;
    [[nodiscard]] virtual bool IsKindSix() const = 0;
    [[nodiscard]] virtual bool IsExternal() const = 0;
    [[nodiscard]] virtual bool HasExtraWord() const = 0;
    [[nodiscard]] virtual double GetDouble() const = 0;
    virtual void GetExtraWord(uint16_t& oExtra) const = 0;
    [[nodiscard]] virtual double GetDoubleWithExtra(uint16_t iRequire) const = 0;
    virtual void GetText(zan_CString& oText) const = 0;
    virtual void GetValue(zo_CAttributeValue& oValue) const = 0;
};
