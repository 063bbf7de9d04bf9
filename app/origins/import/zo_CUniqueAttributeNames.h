// zo_CUniqueAttributeNames: the names an import has given its attributes, for making new ones unique.
#pragma once

#include "framework/core/zan_CString.h"

#include <cstdint>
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
        mNumberedCount = 0;
    }
    void Add(const zan_CString& iName) {
        PrivEnterNumbered();
        mNames.insert(PrivKey(iName));
    }
    /// The names iPrefix1 to iPrefix<iCount> are taken; they are entered only when the names are next
    /// asked or changed, so that a run of default names cleared before any use costs nothing.
    void AddNumbered(const char* iPrefix, int32_t iCount);
    void Rename(const zan_CString& iOld, const zan_CString& iNew) {
        PrivEnterNumbered();
        mNames.erase(PrivKey(iOld));
        Add(iNew);
    }
    /// An empty name gives false; a leading digit gets "_" in front; zo_SanitizeAttributeName (false when
    /// nothing is left); then "_" is appended while the name is taken (also "Display", the cases' own), and
    /// once that would pass 63 characters, "_" and a number. Each name remembers how far its last taker went,
    /// so many equal names cost no rescan.
    bool MakeValidName(zan_CString& ioName);
    /// MakeValidName for a new name of the attribute named iOld: its own name counts as free.
    bool MakeValidRename(const zan_CString& iOld, zan_CString& ioName);

private:
    static std::string PrivKey(const zan_CString& iName);
    /// Given to an attribute of this import, or the name of the appearance attribute every case carries.
    [[nodiscard]] bool PrivIsTaken(const std::string& iKey) const;
    void PrivEnterNumbered();

    std::unordered_set<std::string> mNames;
    std::unordered_map<std::string, std::size_t> mNextSuffix;
    // The numbered names not yet entered.
    const char* mNumberedPrefix = "";
    int32_t mNumberedCount = 0;
};
