// The program's icons and the pictures of open documents, shared by id.
#include "zo_CIconRegistry.h"

#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CResourceModule.h"
#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_CWriteStream.h"
#include "framework/core/zan_XFormatError.h"
#include "framework/graphics/zan_CHandleHolder.h"
#include "framework/graphics/zan_UDIB.h"
#include "platform/zan_win_CImageSurface.h"
#include "platform/zan_win_UHandles.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace {

// Keeps icons in one map ordered by document key and id. Ids below 65536 are filed under key 0 and
// loaded from resources on first request; higher ids are looked up under the current document key,
// which CDocumentKeySetter switches for a scope. ReadPictures adds a document's pictures from a
// stream and keeps their stored bytes and handles in a second map, WritePictures streams them
// back, and RemovePictures clears both maps for that document. A third map, filled in the
// constructor, leads from names to ids.
constexpr int32_t kFirstPictureId = 65537;

/** (item of string list 1280, icon id); item 57 has no icon. */
std::vector<std::pair<int32_t, int32_t>> IconNameTable() {
    std::vector<std::pair<int32_t, int32_t>> table = {{0, 128}, {1, 257}, {2, 302}, {3, 299}, {4, 319},
                                                      {5, 318}, {6, 320}, {7, 321}, {8, 322}, {9, 262}};
    // Items 10 to 56 follow id = 313 + item, so 10 gives 323 and 56 gives 369; 58 and 59 do not
    // fit this and are added singly.
    for (int32_t item = 10; item <= 56; ++item)
        table.emplace_back(item, 313 + item);
    table.emplace_back(58, 373);
    table.emplace_back(59, 374);
    return table;
}

} // namespace

zo_CIconRegistry::CDocumentKeySetter::CDocumentKeySetter(uint32_t iDocumentKey)
    : mSaved(zo_CIconRegistry::Instance().mDocumentKey) {
    zo_CIconRegistry::Instance().mDocumentKey = iDocumentKey;
}

// Puts back the key found at construction, not 0, so setters can nest: with 5 current, an inner
// setter for 9 ends by making 5 current again.
zo_CIconRegistry::CDocumentKeySetter::~CDocumentKeySetter() {
    zo_CIconRegistry::Instance().mDocumentKey = mSaved;
}

zo_CIconRegistry& zo_CIconRegistry::Instance() {
    static zo_CIconRegistry sRegistry;
    return sRegistry;
}

bool zo_CIconRegistry::PrivLess(const zan_CString& iA, const zan_CString& iB) {
    return std::lexicographical_compare(
        iA.View().begin(), iA.View().end(), iB.View().begin(), iB.View().end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) < std::tolower(static_cast<unsigned char>(b));
        });
}

zo_CIconRegistry::zo_CIconRegistry() {
    const zan_CStringList names(1280);
    for (const auto& [item, id] : IconNameTable()) {
        zan_CString name;
        if (names.TryGetItem(item, name) && !name.IsEmpty())
            mNames[name] = {id, zan_CIcon()};
    }
}

zan_CIcon zo_CIconRegistry::GetIcon(int32_t iId, int32_t iSizeKind) {
    // These ids get size kind 1 whatever the caller asks, so GetSamplerIcon, which passes 0 for
    // 307, gets kind 1 too.
    if (iId == 128 || iId == 307 || iId == 310 || iId == 316)
        iSizeKind = 1;
    // The size kind is not part of the key: the request that loads an id decides the size later
    // requests get.
    const Key key(iId < 65536 ? 0u : mDocumentKey, iId);
    if (auto found = mIcons.find(key); found != mIcons.end())
        return found->second;
    try {
        // Only the low 16 bits name the resource, so a picture id that is not in the map still
        // leads to one: 65537 gives 1.
        const auto resource = static_cast<int32_t>(static_cast<uint32_t>(iId) & 0xFFFF);
        zan_CIcon icon = mLoader
                             ? mLoader(resource, iSizeKind)
                             : zan_CIcon::zan_CIconFromResource(zan_GetProgramModuleHandle(),
                                                                static_cast<uint32_t>(resource), iSizeKind);
        mIcons[key] = icon;
        return icon;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        // A failed load is not cached, so the next request tries again. GetDefaultIcon itself asks
        // for id 128, so a failure of 128 must end here with an empty icon, or the two methods
        // would call each other without end.
        if (iId == 128)
            return zan_CIcon();
        return GetDefaultIcon();
    }
}

void zo_CIconRegistry::WriteIconRef(zan_CWriteStream& iStream, const zan_CIcon& iIcon) {
    // The document key is not written, so a picture's id reads back as the same picture only while
    // its document's key is current.
    iStream.WriteInt32(static_cast<int32_t>(iIcon.GetRep()->mId));
}

zan_CIcon zo_CIconRegistry::ReadIconRef(zan_CReadStream& iStream) {
    return GetIcon(iStream.ReadInt32(), 0);
}

int32_t zo_CIconRegistry::NextPictureId(uint32_t iDocumentKey) const {
    // Pairs sort by document key first, so one document's entries lie together from (key, 0) up to
    // (key + 1, 0).
    const auto first = mIcons.lower_bound(Key(iDocumentKey, 0));
    const auto end = mIcons.lower_bound(Key(iDocumentKey + 1, 0));
    if (first == end)
        return kFirstPictureId;
    // The last entry of the range has the highest id: 65537 and 65540 give 65541, and the gap
    // between them is not filled.
    return std::prev(end)->first.second + 1;
}

void zo_CIconRegistry::AddPicture(uint32_t iDocumentKey, const zan_CIcon& iIcon) {
    mIcons.emplace(Key(iDocumentKey, static_cast<int32_t>(iIcon.GetRep()->mId)), iIcon);
}

void zo_CIconRegistry::PrivForget(const Key& iKey) {
    if (auto found = mReadPictures.find(iKey); found != mReadPictures.end()) {
        if (found->second.mHandle)
            zan_win_UHandles::DestroyIconHandle(found->second.mHandle);
        mReadPictures.erase(found);
    }
}

zo_CIconRegistry::~zo_CIconRegistry() {
    // Icons wrapping read handles must go before the handles.
    mIcons.clear();
    for (auto& [key, picture] : mReadPictures)
        if (picture.mHandle)
            zan_win_UHandles::DestroyIconHandle(picture.mHandle);
}

void zo_CIconRegistry::RemovePictures(uint32_t iDocumentKey) {
    const auto first = mIcons.lower_bound(Key(iDocumentKey, 0));
    const auto end = mIcons.lower_bound(Key(iDocumentKey + 1, 0));
    // The keys are noted before the erase takes them away; the icons go first because PrivForget
    // destroys the handles they wrap.
    std::vector<Key> keys;
    for (auto it = first; it != end; ++it)
        keys.push_back(it->first);
    mIcons.erase(first, end);
    for (const Key& key : keys)
        PrivForget(key);
}

namespace {

void WriteBlock(zan_CWriteStream& iStream, const std::vector<uint8_t>& iBytes) {
    zan_SMemoryBlock block{iBytes};
    zan_WriteDIBHandle(iStream, &block);
}

std::vector<uint8_t> BytesOf(zan_HGlobal iBlock) {
    return iBlock ? iBlock->mBytes : std::vector<uint8_t>();
}

} // namespace

void zo_CIconRegistry::WritePictures(zan_CWriteStream& iStream, uint32_t iDocumentKey) const {
    const auto first = mIcons.lower_bound(Key(iDocumentKey, 0));
    const auto end = mIcons.lower_bound(Key(iDocumentKey + 1, 0));
    iStream.WriteInt32(static_cast<int32_t>(std::distance(first, end)));
    for (auto it = first; it != end; ++it) {
        const zan_CIcon& icon = it->second;
        iStream.WriteInt32(it->first.second);
        iStream.WriteInt32(icon.GetRep()->mSizeKind);
        iStream.WriteInt32(icon.GetPixelSize());
        iStream.WriteInt32(icon.GetPixelSize());
        iStream.WriteInt32(2);
        if (auto read = mReadPictures.find(it->first); read != mReadPictures.end()) {
            WriteBlock(iStream, read->second.mColour);
            WriteBlock(iStream, read->second.mMask);
            continue;
        }
        std::unique_ptr<zan_win_CImageSurface> colour;
        std::unique_ptr<zan_win_CImageSurface> mask;
        if (icon.IsValid())
            zan_win_UHandles::GetIconBitmaps(icon.GetHandle(), colour, mask);
        zan_CHandleHolder colourBlock;
        zan_CHandleHolder maskBlock;
        if (colour)
            colourBlock.Set(zan_BitmapToPackedDIB(*colour, 32));
        if (mask)
            maskBlock.Set(zan_BitmapToPackedDIB(*mask, 1));
        zan_WriteDIBHandle(iStream, colourBlock.GetHandle());
        zan_WriteDIBHandle(iStream, maskBlock.GetHandle());
    }
}

void zo_CIconRegistry::ReadPictures(zan_CReadStream& iStream, uint32_t iDocumentKey) {
    const int32_t count = iStream.ReadInt32();
    // A record takes at least its five numbers and two empty DIB headers.
    constexpr int32_t kMinimumRecord = 20 + 2 * 12;
    // Dividing the readable bytes avoids the overflow a multiplied count could cause: a record
    // needs at least 44 bytes, so 100 readable bytes admit a count of 2 at most.
    if (count < 0 || count > iStream.GetSink().GetReadableCount() / kMinimumRecord)
        throw zan_XFormatError("zo_CIconRegistry: bad picture count");
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = iStream.ReadInt32();
        const int32_t sizeKind = iStream.ReadInt32();
        for (int k = 0; k < 3; ++k)
            (void)iStream.ReadInt32();
        zan_CHandleHolder colourBlock;
        colourBlock.Set(zan_ReadDIBHandle(iStream));
        zan_CHandleHolder maskBlock;
        maskBlock.Set(zan_ReadDIBHandle(iStream));
        // Tested only after both blocks are read, so that a skipped record leaves the stream at
        // the next one. An id already present keeps its picture; this also keeps an entry of
        // mReadPictures, which owns its icon handle, from being overwritten below.
        if (!colourBlock.GetHandle() || mIcons.count(Key(iDocumentKey, id)) != 0)
            continue;
        std::unique_ptr<zan_win_CImageSurface> colour =
            zan_DIBToDeviceBitmap(colourBlock.GetHandle(), nullptr);
        std::unique_ptr<zan_win_CImageSurface> mask =
            maskBlock.GetHandle() ? zan_DIBToDeviceBitmap(maskBlock.GetHandle(), nullptr) : nullptr;
        if (!colour)
            continue;
        SReadPicture picture;
        picture.mColour = BytesOf(colourBlock.GetHandle());
        picture.mMask = BytesOf(maskBlock.GetHandle());
        picture.mHandle = zan_win_UHandles::CreateIconFromBitmaps(*colour, mask.get());
        const zan_CIcon icon =
            zan_CIcon::zan_CIconFromImageList(picture.mHandle, static_cast<uint32_t>(id), sizeKind);
        mReadPictures[Key(iDocumentKey, id)] = std::move(picture);
        mIcons.emplace(Key(iDocumentKey, id), icon);
    }
}

int32_t zo_CIconRegistry::GetPictureCount(uint32_t iDocumentKey) const {
    return static_cast<int32_t>(std::distance(mIcons.lower_bound(Key(iDocumentKey, 0)),
                                              mIcons.lower_bound(Key(iDocumentKey + 1, 0))));
}

bool zo_CIconRegistry::HasIconNamed(const zan_CString& iName) const {
    return mNames.count(iName) != 0;
}

bool zo_CIconRegistry::GetIconByName(const zan_CString& iName, zan_CIcon& oIcon) {
    auto found = mNames.find(iName);
    if (found == mNames.end())
        return false;
    // A valid icon stays with its name; an invalid one is requested again at the next call. A
    // known name gives true even when GetIcon had to fall back to another icon.
    if (!found->second.second.IsValid())
        found->second.second = GetIcon(found->second.first, 0);
    oIcon = found->second.second;
    return true;
}

void zo_CIconRegistry::ForEachIconName(const CStringFunc& iFunction) const {
    for (const auto& entry : mNames)
        iFunction(entry.first);
}
