// The common base of plot models and summary-table analyses.
#pragma once

/** What a creator hands out: a plot model or an analysis, owned by whoever asked for it. */
class zo_CInquiry {
public:
    zo_CInquiry() = default;
    zo_CInquiry(const zo_CInquiry&) = delete;
    zo_CInquiry& operator=(const zo_CInquiry&) = delete;
    virtual ~zo_CInquiry() = default;
};
