// zan_CTableKeyForwarder: passes a cell editor's navigation keys on to its table view.
#pragma once

#include "framework/ui/zan_CKeyForwarder.h"

class zan_CTableView;

/// Attached to a table view's cell editor: Tab, Return and Execute go to the table view's key handling
/// first, so that its key handler moves the edit to the next cell; the editor sees them only when the
/// table view declines them.
class zan_CTableKeyForwarder : public zan_CKeyForwarder {
public:
    static constexpr std::uint16_t kTab = 9;
    static constexpr std::uint16_t kReturn = 13;
    static constexpr std::uint16_t kExecute = 43;

    explicit zan_CTableKeyForwarder(zan_CTableView& ioTableView, std::int32_t iPriority = 0);
};
