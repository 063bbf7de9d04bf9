// The class node of one streamable class, and the declaration that makes a class streamable.
#pragma once

#include "zan_MStreamable.h"

#include <cstdint>
#include <type_traits>

class zan_CReadStream;
class zan_CWriteStream;

/// The node of streamable class X, whose streamable base is Base (zan_MStreamable, an archivable family
/// base, or another streamable class). X gives `static constexpr std::uint32_t kClassID` and its own
/// level routines, `void WriteLevel(zan_CWriteStream&) const` and `void ReadLevel(zan_CReadStream&)`,
/// and may give `std::int32_t GetLevelSize() const` to size its level without writing it. A reader that
/// must accept records from before the class existed reads only when bytes are available.
template <class X, class Base> class zan_LStreamableClass final : public zan_MStreamable::CClassNode {
public:
    /// The one node of X, made on first use.
    [[nodiscard]] static const zan_LStreamableClass& Get() {
        static const zan_LStreamableClass sNode;
        return sNode;
    }

    [[nodiscard]] std::uint32_t GetClassID() const override { return X::kClassID; }

    [[nodiscard]] std::int32_t GetLevelSize(const zan_MStreamable& iObject) const override {
        if constexpr (requires { &X::GetLevelSize; }) {
            using Own = decltype(&X::GetLevelSize);
            if constexpr (std::is_same_v<Own, std::int32_t (X::*)() const> ||
                          std::is_same_v<Own, std::int32_t (X::*)() const noexcept>)
                return static_cast<const X&>(iObject).X::GetLevelSize();
        }
        return CClassNode::GetLevelSize(iObject);
    }

    [[nodiscard]] std::int32_t GetDeclaredLevelSize(const zan_MStreamable& iObject) const override {
        if constexpr (requires { &X::GetLevelSize; }) {
            using Own = decltype(&X::GetLevelSize);
            if constexpr (std::is_same_v<Own, std::int32_t (X::*)() const> ||
                          std::is_same_v<Own, std::int32_t (X::*)() const noexcept>)
                return static_cast<const X&>(iObject).X::GetLevelSize();
        }
        return -1;
    }

    void WriteLevel(zan_CWriteStream& ioStream, const zan_MStreamable& iObject) const override {
        static_assert(std::is_same_v<decltype(&X::WriteLevel), void (X::*)(zan_CWriteStream&) const>,
                      "a streamable class declares its own WriteLevel");
        static_cast<const X&>(iObject).X::WriteLevel(ioStream);
    }

    void ReadLevel(zan_CReadStream& ioStream, zan_MStreamable& ioObject) const override {
        static_assert(std::is_same_v<decltype(&X::ReadLevel), void (X::*)(zan_CReadStream&)>,
                      "a streamable class declares its own ReadLevel");
        static_cast<X&>(ioObject).X::ReadLevel(ioStream);
    }

private:
    zan_LStreamableClass() : CClassNode(&Base::GetStaticClassNode()) {
        static_assert(X::kClassID != 0, "class id 0 is the root's");
        static_assert(std::is_base_of_v<Base, X>);
    }
};

/// Declares class X (derived from Base) streamable with the four-character class id iClassID: its class
/// id, its node, and the GetClassNode override. Put it in the class body; it leaves access public.
#define ZAN_STREAMABLE_CLASS(X, Base, iClassID)                                                              \
public:                                                                                                      \
    static constexpr std::uint32_t kClassID = (iClassID);                                                    \
    [[nodiscard]] static const zan_MStreamable::CClassNode& GetStaticClassNode() {                           \
        return zan_LStreamableClass<X, Base>::Get();                                                         \
    }                                                                                                        \
    [[nodiscard]] const zan_MStreamable::CClassNode& GetClassNode() const override {                         \
        return GetStaticClassNode();                                                                         \
    }
