// zan_LKindFactory: a table from kind codes to the creators of the kinds' objects.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

/// Maps a kind code to a creator of a new Product and the exact class it makes. The subsystem that owns
/// the classes fills the table in its registration function; the first registration of a code wins.
template <class Key, class Product> class zan_LKindFactory {
public:
    using Creator = std::unique_ptr<Product> (*)();

    /// Registers the class T (default-constructible, derived from Product) under the code.
    template <class T> void Register(const Key& iKey) {
        mEntries.emplace(iKey, Entry{[]() -> std::unique_ptr<Product> { return std::make_unique<T>(); },
                                     std::type_index(typeid(T))});
    }
    /// Registers a creator that makes objects of exactly the class iType.
    void Register(const Key& iKey, Creator iCreator, const std::type_info& iType) {
        if (iCreator != nullptr)
            mEntries.emplace(iKey, Entry{iCreator, std::type_index(iType)});
    }

    [[nodiscard]] bool IsRegistered(const Key& iKey) const { return mEntries.contains(iKey); }

    /// A new object of the code's class; none for a code without one.
    [[nodiscard]] std::unique_ptr<Product> Create(const Key& iKey) const {
        const auto found = mEntries.find(iKey);
        return found == mEntries.end() ? nullptr : found->second.creator();
    }

    /// True when there is an object and its exact class is the code's (a subclass does not count).
    [[nodiscard]] bool IsOfKind(const Product* iObject, const Key& iKey) const {
        const auto found = mEntries.find(iKey);
        return iObject != nullptr && found != mEntries.end() &&
               std::type_index(typeid(*iObject)) == found->second.type;
    }

    void Clear() { mEntries.clear(); }

private:
    struct Entry {
        Creator creator;
        std::type_index type;
    };
    std::map<Key, Entry> mEntries;
};
