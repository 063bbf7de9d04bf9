// The new graph that "Show Test Statistic Distribution" places for a test.
#pragma once

class zan_MEventHandler;
class zo_CStatComponent;

/** Posts the undoable making of a 250 x 250 graph placed by the page and links it to the test, which
 *  fills it with its distribution; false when no graph was made. */
bool zo_MakeDistributionGraph(zo_CStatComponent& ioComponent, zan_MEventHandler& ioFrame);
