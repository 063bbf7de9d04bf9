// Functions over runs of text nuggets: kind tests, display lengths and tab column widths.
#include "zan_UTextNuggets.h"

#include "zan_CNewLineNugget.h"
#include "zan_CTabNugget.h"

#include <algorithm>

bool IsTabNugget(const zan_CTextNugget* iNugget) {
    return dynamic_cast<const zan_CTabNugget*>(iNugget) != nullptr;
}

bool IsNewLineNugget(const zan_CTextNugget* iNugget) {
    return dynamic_cast<const zan_CNewLineNugget*>(iNugget) != nullptr;
}

std::int32_t GetNuggetDisplayLength(const zan_CTextNugget* iNugget) {
    return iNugget->GetDisplayLength();
}

void MeasureTabColumns(const std::vector<std::unique_ptr<zan_CTextNugget>>& iNuggets, std::int32_t iFirst,
                       std::int32_t iEnd, std::vector<zan_CTextNugget*>& ioLineStarts,
                       std::vector<std::int32_t>& ioWidths) {
    const std::int32_t end = std::min(iEnd, static_cast<std::int32_t>(iNuggets.size()));
    auto at = [&](std::int32_t iPosition) { return iNuggets[static_cast<std::size_t>(iPosition)].get(); };
    std::int32_t current = std::max(iFirst, 0);
    while (current < end) {
        ioLineStarts.push_back(at(current));
        std::size_t column = 0;
        std::int32_t node = current;
        while (node < end && !IsNewLineNugget(at(node))) {
            std::int32_t total = 0;
            while (node < end && !IsTabNugget(at(node)) && !IsNewLineNugget(at(node))) {
                total += GetNuggetDisplayLength(at(node));
                ++node;
            }
            if (column < ioWidths.size())
                ioWidths[column] = std::max(ioWidths[column], total);
            else
                ioWidths.push_back(total);
            ++column;
            if (node < end && IsTabNugget(at(node)))
                ++node;
        }
        current = node;
        if (current < end && IsNewLineNugget(at(current)))
            ++current;
    }
    for (std::int32_t& width : ioWidths)
        width = std::min(width, zan_kMaxTabColumnWidth);
}
