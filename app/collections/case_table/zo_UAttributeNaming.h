// zo_UAttributeNaming: creating and renaming the attributes of the collection behind a case table.
#pragma once

#include <cstdint>

class zan_CString;
class zan_CView;
class zan_MCommandOwner;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CTableFrame;

/// The sound played when a table gets a collection of its own.
inline constexpr std::uint16_t zo_kNewTableCollectionSound = 257;

/// Asks for a name over the frame's window and adds the attribute (zo_AddNewAttribute); false when
/// cancelled or nothing usable was typed.
bool zo_AskNameAndAddAttribute(zo_CTableFrame& ioFrame, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iSource,
                               const zo_CAttributeReference& iBefore);
/// Checks the name (list 1345 items 20 and 21), refuses one the source's collection already has in any
/// case (item 4), and posts, in one undo group, a new attribute of that name before the given one (at the
/// end when it is flagged or empty). Without a source that reaches cases, a new collection is made first
/// and becomes the table's source, so that one Undo takes the attribute, the source and the collection.
/// Then command 38917 is posted to the frame's window, which starts the edit of the new column's first
/// value. True once the attribute was posted.
bool zo_AddNewAttribute(zo_CTableFrame& ioFrame, zan_MCommandOwner* iOwner, zo_CCaseDataNode* iSource,
                        const zan_CString& iName, const zo_CAttributeReference& iBefore);
/// A new empty collection on the page, made the table's source (undoably), with sound 257; its node in
/// oSource. False, with oSource null, when it cannot be made.
bool zo_CreateCollectionForTable(zo_CTableFrame& ioFrame, zo_CCaseDataNode*& oSource);

/// Asks over the view's window for a new name, starting from the attribute's, and renames it.
bool zo_AskNameAndRenameAttribute(zan_CView* iView, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                                  const zo_CAttributeReference& iAttribute);
/// Checks the name and posts the rename; nothing for the same name in the same case, the unique-name
/// alert (list 1345 item 4) for another attribute's name. A change of case only is allowed.
bool zo_RenameAttribute(zan_CView* iView, zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioSource,
                        const zo_CAttributeReference& iAttribute, const zan_CString& iName);
/// False when another attribute of the source has the name (compared without regard to case).
[[nodiscard]] bool zo_IsAttributeNameFree(zo_CCaseDataNode& ioSource, const zan_CString& iName,
                                          const zo_CAttributeReference& iAttribute);
