// zo_CNewScrambleCollectionCmd: Scramble Attribute Values: a new copy of a collection with one attribute's
// values shuffled.
#pragma once

#include "zo_CNewDerivedCollectionCmd.h"

/// Undo and redo texts of list 580 items 26 and 27; the origin is a zo_CScramblerModel.
class zo_CNewScrambleCollectionCmd : public zo_CNewDerivedCollectionCmd {
public:
    explicit zo_CNewScrambleCollectionCmd(const zan_CComponentFrame& iSourceFrame);
    ~zo_CNewScrambleCollectionCmd() override;

    void SetTexts(const zan_CComponent& iComponent) override;
    [[nodiscard]] std::unique_ptr<zo_CCollectionOrigin> MakeOrigin(const zan_CComponentReference& iSource,
                                                                   zo_CCollection& ioCollection) override;
};
