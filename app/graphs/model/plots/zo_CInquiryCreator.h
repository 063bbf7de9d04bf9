// The base of plot creators and the program-wide registry of them.
#pragma once

#include "zo_CInquiry.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class zo_CAttributePlacement;
class zo_CInquiryCreator;

inline constexpr std::uint32_t zo_kNoPlotKind = zan_FourCC("dsnc");

/** The creators of the program, owned here; sorted by priority on the first query after a registration. */
struct zo_SCreatorRegistry {
    zo_SCreatorRegistry() = default;
    zo_SCreatorRegistry(const zo_SCreatorRegistry&) = delete;
    zo_SCreatorRegistry& operator=(const zo_SCreatorRegistry&) = delete;
    ~zo_SCreatorRegistry();

    std::vector<zo_CInquiryCreator*> mCreators;
    bool mSorted = false;
};

/**
 * One plot kind's creator: its name, kind code, whether it can show a placement, and how it builds the
 * plot model. Lower priorities come first in the registry; equal ones keep their registration order.
 */
class zo_CInquiryCreator {
public:
    explicit zo_CInquiryCreator(std::int32_t iPriority) : mPriority(iPriority) {}
    zo_CInquiryCreator(const zo_CInquiryCreator&) = delete;
    zo_CInquiryCreator& operator=(const zo_CInquiryCreator&) = delete;
    virtual ~zo_CInquiryCreator() = default;

    /** The kind's name from string list 1472. */
    virtual void GetName(zan_CString& oName) const = 0;
    /** A new plot model of the kind with its analysis engine, or none for a kind without a model yet. */
    [[nodiscard]] virtual std::unique_ptr<zo_CInquiry> CreatePlot(std::uint32_t iDocumentKey) const = 0;
    [[nodiscard]] virtual std::uint32_t GetKind() const { return zo_kNoPlotKind; }
    [[nodiscard]] virtual bool Accepts(const zo_CAttributePlacement& iPlacement) const = 0;

    [[nodiscard]] std::int32_t GetPriority() const { return mPriority; }

    /** The program's registry, made on first use and destroyed at exit. */
    [[nodiscard]] static zo_SCreatorRegistry& GetCreators();
    /** Appends the creator, which the registry then owns, and marks the registry unsorted. */
    static void RegisterCreator(zo_SCreatorRegistry& ioRegistry,
                                std::unique_ptr<zo_CInquiryCreator> iCreator);
    /** Stable ascending priority, only when unsorted. */
    static void SortByPriority(zo_SCreatorRegistry& ioRegistry);
    [[nodiscard]] static zo_SCreatorRegistry& GetSortedCreators(zo_SCreatorRegistry& ioRegistry);
    /** The first creator of the kind in the current order, without sorting; none when absent. */
    [[nodiscard]] static zo_CInquiryCreator* FindByKind(const zo_SCreatorRegistry& iRegistry,
                                                        std::uint32_t iKind);
    [[nodiscard]] static bool ComparePriority(const zo_CInquiryCreator* iA, const zo_CInquiryCreator* iB) {
        return iA->mPriority < iB->mPriority;
    }
    static void DestroyCreators(zo_SCreatorRegistry& ioRegistry);

private:
    std::int32_t mPriority;
};
