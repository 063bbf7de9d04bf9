// zo_CDeleteAttributesCommand: removes attributes, keeping the case storage for undo.
#pragma once

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/core/zan_CString.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>
#include <vector>

class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCollection;
class zo_CTableContent;

/// Deletes attributes chosen in a node by name, from the last added to the first. The streamed record of
/// the collection's case storage, taken at construction, brings every attribute back with its values and
/// formulas on undo; redo exchanges the records again. Texts: Cut (command 57635) "Cut Attribute(s)"
/// (list 642 items 10-13), any other command "Delete Attribute(s)" (18-21).
class zo_CDeleteAttributesCommand : public zan_CStreamedObjectCommand {
public:
    static constexpr std::int32_t kCutCommand = zan_kCmdCut;

    zo_CDeleteAttributesCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode, std::int32_t iCommandId);
    ~zo_CDeleteAttributesCommand() override;

    /// Adds the attribute by its current name.
    void AddAttribute(const zo_CAttributeReference& iAttribute);
    /// Keeps the look of the case table the attributes are chosen in, as it is before the delete: undo
    /// gives the table back the deleted columns in their places, with their widths and hidden marks. The
    /// table outlives the command.
    void KeepTableState(zo_CTableContent& ioTable);
    [[nodiscard]] const std::vector<zan_CString>& GetNames() const noexcept { return mNames; }

    void DoIt() override;
    void RestoreBefore() override;
    void RestoreAfter() override;

private:
    void PrivChooseTexts();
    void PrivExchange(zo_CCollection& ioCollection);

    zo_CCaseDataNode& mNode;
    std::int32_t mCommandId;
    std::vector<zan_CString> mNames;
    zo_CTableContent* mTable = nullptr;
    zan_CByteBuffer mTableState;
};
