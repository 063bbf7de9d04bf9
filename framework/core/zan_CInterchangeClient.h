// zan_CInterchangeClient: the receiving side of the clipboard and of drops.
#pragma once

#include "zan_CInterchangeFormatData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

/// Answers which formats the data offers and builds the item of a format on request, keeping what it
/// built: the cache maps (format code, item index) to the item, a miss included, so no format is
/// fetched twice. The cache owns its items; GetFormatDataOut hands one out. Formats are the platform's
/// names (zan_FourCCToClipFormat).
class zan_CInterchangeClient {
public:
    zan_CInterchangeClient() = default;
    zan_CInterchangeClient(const zan_CInterchangeClient&) = delete;
    zan_CInterchangeClient& operator=(const zan_CInterchangeClient&) = delete;
    virtual ~zan_CInterchangeClient();

    /// GetItemCount is 0.
    [[nodiscard]] virtual bool IsEmpty() const { return GetItemCount() == 0; }
    [[nodiscard]] virtual std::int32_t GetItemCount() const = 0;
    /// HasClipFormat of the code's platform format.
    [[nodiscard]] virtual bool HasFormat(std::uint32_t iFormatCode, std::int32_t iIndex) const;
    /// Whether one of the GetFormatCount formats of the item is the format.
    [[nodiscard]] virtual bool HasClipFormat(const std::string& iFormat, std::int32_t iIndex) const;
    [[nodiscard]] virtual std::int32_t GetFormatCount(std::int32_t iIndex) const = 0;
    /// The format at the position; empty beyond the last.
    [[nodiscard]] virtual std::string GetClipFormatAt(std::int32_t iPosition, std::int32_t iIndex) const = 0;
    /// The size of the item of the format; 0 when there is none.
    [[nodiscard]] virtual std::uint32_t GetItemSize(std::uint32_t iFormatCode, std::int32_t iIndex);
    /// The item of the format, still owned by the client; null when the data has none. Fetched once.
    [[nodiscard]] virtual zan_CInterchangeFormatData* GetFormatData(std::uint32_t iFormatCode,
                                                                    std::int32_t iIndex);
    /// Hands the item over to the caller: the cached one (leaving the cache), else a new fetch.
    virtual void GetFormatDataOut(std::unique_ptr<zan_CInterchangeFormatData>& oItem,
                                  std::uint32_t iFormatCode, std::int32_t iIndex);
    /// Builds a new item of the format, or none.
    virtual void Fetch(std::unique_ptr<zan_CInterchangeFormatData>& oItem, std::uint32_t iFormatCode,
                       std::int32_t iIndex) = 0;
    /// Whether the data comes from this program (a drag it started, a copy it made). Received
    /// descriptors are only believed then.
    [[nodiscard]] virtual bool IsFromThisProgram() const { return false; }

private:
    std::map<std::pair<std::uint32_t, std::int32_t>, std::unique_ptr<zan_CInterchangeFormatData>> mCache;
};

/// A client over the data of one drag, with the drop effect the drop target chose.
class zan_CDragClient : public zan_CInterchangeClient {
public:
    [[nodiscard]] virtual std::uint32_t GetDropEffect() const { return mDropEffect; }
    virtual void SetDropEffect(std::uint32_t iEffect) { mDropEffect = iEffect; }

private:
    std::uint32_t mDropEffect = 0;
};

/// Drop effects: none, copy, move, link.
inline constexpr std::uint32_t zan_kDropEffectNone = 0;
inline constexpr std::uint32_t zan_kDropEffectCopy = 1;
inline constexpr std::uint32_t zan_kDropEffectMove = 2;
inline constexpr std::uint32_t zan_kDropEffectLink = 4;
