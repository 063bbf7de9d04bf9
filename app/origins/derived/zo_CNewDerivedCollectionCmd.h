// zo_CNewDerivedCollectionCmd: the undoable creation of a collection computed from a frame's component.
#pragma once

#include "app/collections/zo_CNewCollectionCommand.h"
#include "framework/core/zan_CComponentReference.h"
#include "framework/ui/zo_CComponentLink.h"

#include <memory>

class zan_CComponentFrame;
class zo_CCollection;
class zo_CCollectionComponent;
class zo_CCollectionOrigin;

/// A new collapsed collection (60 × 56) in the source frame's document whose origin, of the kind's
/// making, follows the component the frame shows and runs once: the collection takes the origin's name
/// (no default name) and icon, and its inspector opens on the origin's panel. Undo takes the collection
/// out and detaches the origin; redo attaches it again and runs it afresh. Sound 257 on the first do.
class zo_CNewDerivedCollectionCmd : public zo_CNewCollectionCommand {
public:
    /// Whether the frame's window shows a document page a collection can be made on.
    [[nodiscard]] static bool CanMake(const zan_CComponentFrame& iSourceFrame);

    ~zo_CNewDerivedCollectionCmd() override;

    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;
    [[nodiscard]] std::unique_ptr<zan_CComponent> CreateComponent(std::uint32_t iClassCode,
                                                                  const zan_CStorageSpec& iSpec) override;
    /// The collection keeps the name its origin gave it.
    void NameComponent(zan_CComponent& /*ioComponent*/, std::int16_t /*iKind*/) override {}

    /// A new origin of the kind for the collection, following the source.
    [[nodiscard]] virtual std::unique_ptr<zo_CCollectionOrigin>
    MakeOrigin(const zan_CComponentReference& iSource, zo_CCollection& ioCollection) = 0;
    /// Attaches the collection to the source and runs the origin once.
    virtual void StartOrigin(zo_CCollectionComponent& ioComponent, zo_CCollectionOrigin& ioOrigin);

    [[nodiscard]] const zan_CComponentReference& GetSourceReference() const noexcept {
        return mSourceLink.GetReference();
    }

protected:
    /// The frame's command owner and window; CanMake must hold.
    explicit zo_CNewDerivedCollectionCmd(const zan_CComponentFrame& iSourceFrame);

private:
    [[nodiscard]] zo_CCollectionComponent* PrivGetCollectionComponent() const;
    void PrivStartInstalledOrigin();

    zo_CComponentLink mSourceLink;
};
