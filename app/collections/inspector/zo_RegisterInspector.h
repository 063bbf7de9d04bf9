// zo_RegisterInspector: installs the inspector in the collection and case table frames and the document.
#pragma once

class zan_MEventHandler;
class zo_CTableFrame;

/// Makes collection frames offer Inspect and lets the document view reach the active inspector and the
/// document close inspectors; safe to call more than once.
void zo_RegisterInspector();
/// The Inspect handler of a case table frame (the collection the table shows).
[[nodiscard]] zan_MEventHandler* zo_MakeTableInspectHandler(zo_CTableFrame& ioFrame);
