// Functions over runs of text nuggets: kind tests, display lengths and tab column widths.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class zan_CTextNugget;

/// The widest a measured tab column gets, in characters.
inline constexpr std::int32_t zan_kMaxTabColumnWidth = 58;

[[nodiscard]] bool IsTabNugget(const zan_CTextNugget* iNugget);
[[nodiscard]] bool IsNewLineNugget(const zan_CTextNugget* iNugget);
/// The characters of the nugget's display text.
[[nodiscard]] std::int32_t GetNuggetDisplayLength(const zan_CTextNugget* iNugget);

/// Measures the tab-separated columns of the nuggets iFirst … iEnd − 1: the first nugget of each line goes
/// to ioLineStarts; entry c of ioWidths becomes the largest display length (in characters) of column c,
/// appended when the array is shorter; widths beyond zan_kMaxTabColumnWidth are cut to it.
void MeasureTabColumns(const std::vector<std::unique_ptr<zan_CTextNugget>>& iNuggets, std::int32_t iFirst,
                       std::int32_t iEnd, std::vector<zan_CTextNugget*>& ioLineStarts,
                       std::vector<std::int32_t>& ioWidths);
