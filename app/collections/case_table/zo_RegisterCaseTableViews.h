// zo_RegisterCaseTableViews: installs the case table's views and handlers in the table frame.
#pragma once

/// The frame's scroller becomes the case table scroller, its table view a zo_CCaseTableView, and the
/// frame gets the case table's menu handlers.
void zo_RegisterCaseTableViews();
