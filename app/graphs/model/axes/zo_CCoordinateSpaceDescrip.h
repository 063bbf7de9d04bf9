// The axis kinds a plot needs, in axis order.
#pragma once

#include <cstdint>
#include <vector>

/** What a plot describes of its coordinate space: one axis kind per position. */
class zo_CCoordinateSpaceDescrip {
public:
    zo_CCoordinateSpaceDescrip() = default;
    virtual ~zo_CCoordinateSpaceDescrip() = default;

    void AddAxisKind(std::int32_t iKind) { mAxisKinds.push_back(iKind); }
    [[nodiscard]] std::int32_t GetAxisCount() const { return static_cast<std::int32_t>(mAxisKinds.size()); }
    /** The position must be below the count. */
    [[nodiscard]] std::int32_t GetAxisKind(std::int32_t iPosition) const {
        return mAxisKinds[static_cast<std::size_t>(iPosition)];
    }

private:
    std::vector<std::int32_t> mAxisKinds;
};
