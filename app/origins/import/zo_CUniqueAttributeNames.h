// zo_CUniqueAttributeNames: the names an import has given its attributes, for making new ones unique.
#pragma once

#include "framework/core/zan_CString.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

/// The attribute names of one import, compared without regard to case (ASCII letters), kept in a hash set
/// so that making a name unique costs no scan of the attributes.
class zo_CUniqueAttributeNames {
public:
    void Clear() {
        mNames.clear();
        mNextSuffix.clear();
    }
    void Add(const zan_CString& iName) { mNames.insert(PrivKey(iName)); }
    void Rename(const zan_CString& iOld, const zan_CString& iNew) {
        mNames.erase(PrivKey(iOld));
        Add(iNew);
    }
    /// An empty name gives false; a leading digit gets "_" in front; zo_SanitizeAttributeName (false when
    /// nothing is left); then "_" is appended while the name is taken, and once that would pass 63
    /// characters, "_" and a number. Each name remembers how far its last taker went, so many equal
    /// names cost no rescan.
    bool MakeValidName(zan_CString& ioName);

private:
    static std::string PrivKey(const zan_CString& iName);

    std::unordered_set<std::string> mNames;
    std::unordered_map<std::string, std::size_t> mNextSuffix;
};
