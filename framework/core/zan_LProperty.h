// zan_LProperty: a property holding one value of type T under class id ID.
#pragma once

#include "zan_CProperty.h"
#include "zan_CSimplePropertyList.h"
#include "zan_CReadStream.h"
#include "zan_CWriteStream.h"

#include <cstdint>
#include <memory>
#include <type_traits>

template <class T, std::uint32_t ID> struct zan_LPropTraits;

/// A property of kind ID holding a value of type T (32-bit integer or bool); its class id and archive id
/// are both ID, its level the value (4 bytes for an integer, 1 byte for a bool).
template <class T, std::uint32_t ID> class zan_LProperty : public zan_CProperty {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>);
    ZAN_ARCHIVABLE_CLASS(zan_LProperty, zan_CProperty, ID)

public:
    /// Holds the kind's default.
    zan_LProperty();
    explicit zan_LProperty(T iValue) : mValue(iValue) {}
    zan_LProperty(const zan_LProperty&) = default;
    zan_LProperty& operator=(const zan_LProperty&) = default;
    ~zan_LProperty() override = default;

    [[nodiscard]] T GetValue() const { return mValue; }
    void SetValue(T iValue) { mValue = iValue; }

    [[nodiscard]] std::unique_ptr<zan_CProperty> Clone() const override {
        return std::make_unique<zan_LProperty>(mValue);
    }

    /// The archiver's creator: a property holding the default (the argument is not used).
    [[nodiscard]] static std::unique_ptr<zan_CProperty> Create(void* /*iArgument*/) {
        return std::make_unique<zan_LProperty>();
    }

    [[nodiscard]] std::int32_t GetLevelSize() const { return std::is_same_v<T, bool> ? 1 : 4; }
    void WriteLevel(zan_CWriteStream& ioStream) const {
        if constexpr (std::is_same_v<T, bool>) {
            ioStream.WriteBool(mValue);
        } else {
            ioStream.WriteInt32(mValue);
        }
    }
    void ReadLevel(zan_CReadStream& ioStream) {
        ioStream.CheckReadable(GetLevelSize());
        if constexpr (std::is_same_v<T, bool>) {
            mValue = ioStream.ReadBool();
        } else {
            mValue = ioStream.ReadInt32();
        }
    }

private:
    T mValue;
};

/// Access to a property of kind ID through a pointer that may be null or hold another kind.
template <class T, std::uint32_t ID> struct zan_LPropTraits {
    using Property = zan_LProperty<T, ID>;

    /// The kind's default: 6 for Int6, otherwise 0 or false.
    [[nodiscard]] static T GetDefault() {
        if constexpr (ID == zan_FourCC("Int6")) {
            return 6;
        } else {
            return T{};
        }
    }

    /// The property's value; the default for a null pointer or a property of another kind.
    [[nodiscard]] static T ValueOf(const zan_CProperty* iProperty) {
        const auto* property = dynamic_cast<const Property*>(iProperty);
        return property != nullptr ? property->GetValue() : GetDefault();
    }

    /// Stores the value; nothing for a null pointer or a property of another kind.
    static void Assign(zan_CProperty* ioProperty, T iValue) {
        if (auto* property = dynamic_cast<Property*>(ioProperty)) {
            property->SetValue(iValue);
        }
    }

    /// The value under the key: the default when the list has none of this kind there.
    [[nodiscard]] static T GetIn(const zan_CPropertyList& iList, std::uint32_t iKey) {
        return ValueOf(iList.GetProperty(iKey));
    }

    /// Sets the value under the key: in place when the list holds a property of this kind there,
    /// otherwise as a new property replacing whatever the key held.
    static void SetIn(zan_CSimplePropertyList& ioList, std::uint32_t iKey, T iValue) {
        if (auto* property = dynamic_cast<Property*>(ioList.FindProperty(iKey))) {
            property->SetValue(iValue);
        } else {
            ioList.SetProperty(iKey, std::make_unique<Property>(iValue));
        }
    }
};

template <class T, std::uint32_t ID>
zan_LProperty<T, ID>::zan_LProperty() : mValue(zan_LPropTraits<T, ID>::GetDefault()) {}

/// A 32-bit integer whose default is 0.
using zan_CInt0Property = zan_LProperty<std::int32_t, zan_FourCC("Int0")>;
/// A 32-bit integer whose default is 6.
using zan_CInt6Property = zan_LProperty<std::int32_t, zan_FourCC("Int6")>;
/// A boolean whose default is false.
using zan_CBolFProperty = zan_LProperty<bool, zan_FourCC("BolF")>;
