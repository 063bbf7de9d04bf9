// The attribute names by which the display, picture, caption and comment attributes are found.
#include "zo_CWellKnownNames.h"

// The macro turns each name into an accessor whose text sits in a function-local static. The
// string is built on the first call, once even if threads race for it, and later calls return a
// reference to that same object.
#define ZO_WELL_KNOWN_NAME(Accessor, Text)                                                                   \
    const zan_CString& zo_CWellKnownNames::Accessor() {                                                      \
        static const zan_CString sName(Text);                                                                \
        return sName;                                                                                        \
    }

// Accessor and text need not match: GetCaptionComposite yields "_Caption", while GetCaption yields
// "caption".
ZO_WELL_KNOWN_NAME(GetComment, "Comment")
ZO_WELL_KNOWN_NAME(GetDisplay, "Display")
ZO_WELL_KNOWN_NAME(GetOrigin, "Origin")
ZO_WELL_KNOWN_NAME(GetPicture, "Picture")
ZO_WELL_KNOWN_NAME(GetCaptionComposite, "_Caption")
ZO_WELL_KNOWN_NAME(GetX, "x")
ZO_WELL_KNOWN_NAME(GetY, "y")
ZO_WELL_KNOWN_NAME(GetImage, "image")
ZO_WELL_KNOWN_NAME(GetCaption, "caption")
ZO_WELL_KNOWN_NAME(GetWidth, "width")
ZO_WELL_KNOWN_NAME(GetHeight, "height")

#undef ZO_WELL_KNOWN_NAME
