// zan_CNuggetArchiver: makes text nuggets by class code.
#pragma once

#include "zan_CTextNugget.h"

#include "framework/core/zan_LArchiver.h"

/// The program's one nugget archiver: class code to a creator of a default-made nugget, which is then
/// read from its record. Codes no kind registered fall back to the creator under 0xFFFFFFFF.
class zan_CNuggetArchiver : public zan_LArchiver<zan_CTextNugget, void*> {
public:
    [[nodiscard]] static zan_CNuggetArchiver& Get();

private:
    zan_CNuggetArchiver() = default;
};
