// The program's icons and the pictures of open documents, shared by id.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CIcon.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class zan_CReadStream;
class zan_CWriteStream;

/**
 * Hands out icons by id: resources (ids below 65536) are loaded once and shared; pictures of documents
 * (ids from 65537) are kept per document key. Knows icons by name for formulas and streams an icon
 * reference as its i32 id. One instance, built on first use.
 */
class zo_CIconRegistry {
public:
    using CStringFunc = std::function<void(const zan_CString&)>;

    /** Makes a key the current document's for its lifetime and restores the previous one after. */
    class CDocumentKeySetter {
    public:
        explicit CDocumentKeySetter(uint32_t iDocumentKey);
        CDocumentKeySetter(const CDocumentKeySetter&) = delete;
        CDocumentKeySetter& operator=(const CDocumentKeySetter&) = delete;
        ~CDocumentKeySetter();

    private:
        uint32_t mSaved;
    };

    [[nodiscard]] static zo_CIconRegistry& Instance();

    /** The id's icon, loaded on first request; the default icon when it cannot be loaded. */
    [[nodiscard]] zan_CIcon GetIcon(int32_t iId, int32_t iSizeKind);
    /** Icon 128 at the small size. */
    [[nodiscard]] zan_CIcon GetDefaultIcon() { return GetIcon(128, 1); }
    [[nodiscard]] zan_CIcon GetSamplerIcon() { return GetIcon(307, 0); }
    [[nodiscard]] static int32_t GetIconRefSize(const zan_CIcon&) { return 4; }
    static void WriteIconRef(zan_CWriteStream& iStream, const zan_CIcon& iIcon);
    [[nodiscard]] zan_CIcon ReadIconRef(zan_CReadStream& iStream);

    /** 65537 for a document without pictures, else its highest picture id + 1. */
    [[nodiscard]] int32_t NextPictureId(uint32_t iDocumentKey) const;
    /** Keeps the first picture stored under an id. */
    void AddPicture(uint32_t iDocumentKey, const zan_CIcon& iIcon);
    void RemovePictures(uint32_t iDocumentKey);
    /** The picture table: count, then per picture id, size kind, width, height, 2, colour and mask DIBs. */
    void WritePictures(zan_CWriteStream& iStream, uint32_t iDocumentKey) const;
    /** Adds the table's pictures; a picture read keeps its DIB bytes so that writing it again is exact. */
    void ReadPictures(zan_CReadStream& iStream, uint32_t iDocumentKey);
    [[nodiscard]] int32_t GetPictureCount(uint32_t iDocumentKey) const;

    [[nodiscard]] bool HasIconNamed(const zan_CString& iName) const;
    bool GetIconByName(const zan_CString& iName, zan_CIcon& oIcon);
    /** The names in alphabetical order, letter case ignored. */
    void ForEachIconName(const CStringFunc& iFunction) const;
    [[nodiscard]] uint32_t GetDocumentKey() const { return mDocumentKey; }

    /** Replaces how resource icons are loaded (the program's resources unless replaced). */
    using Loader = std::function<zan_CIcon(int32_t, int32_t)>;
    void SetLoader(Loader iLoader) { mLoader = std::move(iLoader); }

    ~zo_CIconRegistry();
    zo_CIconRegistry(const zo_CIconRegistry&) = delete;
    zo_CIconRegistry& operator=(const zo_CIconRegistry&) = delete;

private:
    zo_CIconRegistry();
    [[nodiscard]] static bool PrivLess(const zan_CString& iA, const zan_CString& iB);

    using Key = std::pair<uint32_t, int32_t>;
    struct SLessNoCase {
        bool operator()(const zan_CString& iA, const zan_CString& iB) const { return PrivLess(iA, iB); }
    };
    /** A picture read from a document: its stored bitmaps and the icon handle made of them. */
    struct SReadPicture {
        std::vector<uint8_t> mColour;
        std::vector<uint8_t> mMask;
        zan_HIcon mHandle = nullptr;
    };
    void PrivForget(const Key& iKey);

    std::map<Key, zan_CIcon> mIcons;
    std::map<Key, SReadPicture> mReadPictures;
    uint32_t mDocumentKey = 0;
    std::map<zan_CString, std::pair<int32_t, zan_CIcon>, SLessNoCase> mNames;
    Loader mLoader;
};
