// zan_NTreeView: the item handle, user objects and item walks of the tree view.
#pragma once

#include "framework/ui/zan_UiCodes.h"

struct zan_STreeItem;
/// A tree control's item: opaque; none is null.
using zan_HTreeItem = zan_STreeItem*;

namespace zan_NTreeView {

/// The objects a caller attaches to items; the tree view owns them.
class MUserObject {
public:
    MUserObject() = default;
    MUserObject(const MUserObject&) = delete;
    MUserObject& operator=(const MUserObject&) = delete;
    virtual ~MUserObject() = default;
};

/// A function object run on each item of a walk.
class CDoForEachItemFunc {
public:
    CDoForEachItemFunc() = default;
    CDoForEachItemFunc(const CDoForEachItemFunc&) = delete;
    CDoForEachItemFunc& operator=(const CDoForEachItemFunc&) = delete;
    virtual ~CDoForEachItemFunc() = default;
    virtual void Do(zan_HTreeItem iItem) = 0;
};

} // namespace zan_NTreeView
