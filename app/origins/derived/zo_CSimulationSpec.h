// zo_CSimulationSpec: the settings of a simulation run: how much to simulate and when to stop.
#pragma once

#include "framework/core/zan_LArchivable.h"
#include "framework/core/zan_LStreamableClass.h"
#include "framework/core/zan_UFourCC.h"

#include <cstdint>
#include <memory>

class zo_CCaseDataNode;
class zo_CFormula;
class zo_MNamespace;

/// The count, the animation and re-run flags, the stop mode (0: after the count, 1: when the until
/// formula holds, any other: at once) and the until formula. Level `SIMS`: i32 count, u8 animate, u8
/// re-run on source change, i32 stop mode, the until formula's stream form. Each model kind has its own
/// record kind, stored through zo_CSimulationSpecArchiver.
class zo_CSimulationSpec : public zan_LArchivable<zo_CSimulationSpec> {
    ZAN_STREAMABLE_CLASS(zo_CSimulationSpec, zan_LArchivable<zo_CSimulationSpec>, zan_FourCC("SIMS"))

    zo_CSimulationSpec();
    zo_CSimulationSpec(const zo_CSimulationSpec&) = delete;
    zo_CSimulationSpec& operator=(const zo_CSimulationSpec&) = delete;
    ~zo_CSimulationSpec() override;

    [[nodiscard]] std::int32_t GetCount() const noexcept { return mCount; }
    void SetCount(std::int32_t iCount) noexcept { mCount = iCount; }
    [[nodiscard]] bool GetAnimate() const noexcept { return mAnimate; }
    void SetAnimate(bool iAnimate) noexcept { mAnimate = iAnimate; }
    [[nodiscard]] bool GetRerunOnSourceChange() const noexcept { return mRerunOnSourceChange; }
    void SetRerunOnSourceChange(bool iRerun) noexcept { mRerunOnSourceChange = iRerun; }
    [[nodiscard]] std::int32_t GetStopMode() const noexcept { return mStopMode; }
    void SetStopMode(std::int32_t iMode) noexcept { mStopMode = iMode; }

    /// Copies the until formula (expression and namespace) into oFormula.
    void GetUntilFormula(zo_CFormula& oFormula) const;
    /// Takes a copy of the formula's expression; the record keeps its own namespace.
    void SetUntilFormula(const zo_CFormula& iFormula);
    [[nodiscard]] zo_CFormula& GetUntilFormulaRef() const noexcept { return *mUntilFormula; }
    /// The until formula owns the namespace from now on and reads its names in the node, whose last case
    /// it is evaluated for.
    void AdoptUntilNamespace(std::unique_ptr<zo_MNamespace> iNamespace, zo_CCaseDataNode* iNode);

    /// Whether a run loop that has completed iDone steps stops now: a pending Escape, then the stop mode.
    /// iLimit is the kind's bound (the sampler's source size).
    [[nodiscard]] virtual bool IsDone(std::int32_t iDone, std::int32_t iLimit);
    /// False before the first step; else false only when the formula gives the boolean false for the last
    /// case of the node being filled.
    [[nodiscard]] bool EvaluateUntil(std::int32_t iDone);

    [[nodiscard]] std::int32_t GetLevelSize() const;
    void WriteLevel(zan_CWriteStream& ioStream) const;
    /// A truncated level is a format error.
    void ReadLevel(zan_CReadStream& ioStream);

protected:
    explicit zo_CSimulationSpec(std::int32_t iCount);

private:
    std::int32_t mCount;
    bool mAnimate = true;
    bool mRerunOnSourceChange = false;
    std::int32_t mStopMode = 0;
    std::unique_ptr<zo_CFormula> mUntilFormula;
    zo_CCaseDataNode* mUntilNode = nullptr;
};
