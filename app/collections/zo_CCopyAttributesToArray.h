// zo_CCopyAttributesToArray: copies attributes into a new case array of as many cases as the source.
#pragma once

#include "zo_CCopyAttributes.h"

#include <memory>

class zo_CHomoCaseArray;

/// The destination is an array made here; ReleaseArray hands it over.
class zo_CCopyAttributesToArray : public zo_CCopyAttributes {
public:
    explicit zo_CCopyAttributesToArray(zo_CCaseDataNode& ioSource);
    ~zo_CCopyAttributesToArray() override;

    [[nodiscard]] std::unique_ptr<zo_CHomoCaseArray> ReleaseArray();

private:
    static zo_CHomoCaseArray& PrivNewArray(zo_CCaseDataNode& ioSource, std::unique_ptr<zo_CHomoCaseArray>& oArray);

    std::unique_ptr<zo_CHomoCaseArray> mArray;
};
