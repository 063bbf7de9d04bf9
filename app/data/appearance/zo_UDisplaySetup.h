// Gives case holders the "Display" composite that says where and how their cases are drawn.
#pragma once

class zo_CAttributeReference;
class zo_CCaseDataHolder;
class zo_CCaseDataNode;

/** The node's "Display", searched through composites; false when it has none. */
bool zo_FindDisplayAttribute(zo_CCaseDataNode& iNode, zo_CAttributeReference& oReference);
/** The holder's "Display"; a new standard appearance composite sized to its cases when it has none. */
void zo_MakeDisplayAttribute(zo_CCaseDataHolder& iHolder, zo_CAttributeReference& oReference);
/**
 * Gives the node "Display" with "Origin" where it lacks it. For collection cases every child gets one,
 * and the cases' own attributes take it over as a collection attribute with the children as parts.
 */
void zo_AddDisplayComposite(zo_CCaseDataNode& iNode);
/** Adds "Picture" and "_Caption" (sized to the holder's cases) to the holder's Display, where missing. */
void zo_AddPictureAndCaption(zo_CCaseDataHolder& iHolder, zo_CAttributeReference& oPicture,
                             zo_CAttributeReference& oCaption);
/** Adds the members "Picture" and "_Caption" under "Display" where missing; for collection cases in each
 * child. */
void zo_AddDisplayMembers(zo_CCaseDataNode& iNode);
/** Makes sure the node, and every child of collection cases, carries "Display" with its members. */
void zo_SetUpCaseDisplay(zo_CCaseDataNode& iNode);
