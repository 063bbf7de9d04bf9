// cdc_CComponentArchiver: makes components by class code and reads their stored form.
#pragma once

#include "framework/core/zan_CComponent.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_LArchiver.h"

#include <memory>

/// The program's one component archiver: class code to creator, the creator under 0xFFFFFFFF (the
/// unrecognized-component placeholder) serving every other code. Reading takes the class code and the
/// component's whole stored form (record, content byte, content data).
class cdc_CComponentArchiver : public zan_LArchiver<zan_CComponent, const zan_CStorageSpec&> {
public:
    [[nodiscard]] static cdc_CComponentArchiver& Get();

    /// Reads a class code, makes the component and reads its stored form into it; a placeholder is told
    /// the code it stands for. Without any creator the record is skipped and oObject stays null.
    void Read(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
              std::unique_ptr<zan_CComponent>& oObject) const override;
    /// Read, the creator looked up through the memo of a reader of many components.
    void Read(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec,
              std::unique_ptr<zan_CComponent>& oObject, SCreatorMemo& ioMemo) const;

private:
    cdc_CComponentArchiver() = default;
};
