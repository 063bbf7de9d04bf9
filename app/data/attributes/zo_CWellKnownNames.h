// The attribute names by which the display, picture, caption and comment attributes are found.
#pragma once

#include "framework/core/zan_CString.h"

/** Fixed texts, built on first use. */
class zo_CWellKnownNames {
public:
    [[nodiscard]] static const zan_CString& GetComment();
    [[nodiscard]] static const zan_CString& GetDisplay();
    [[nodiscard]] static const zan_CString& GetOrigin();
    [[nodiscard]] static const zan_CString& GetPicture();
    [[nodiscard]] static const zan_CString& GetCaptionComposite();
    [[nodiscard]] static const zan_CString& GetX();
    [[nodiscard]] static const zan_CString& GetY();
    [[nodiscard]] static const zan_CString& GetImage();
    [[nodiscard]] static const zan_CString& GetCaption();
    [[nodiscard]] static const zan_CString& GetWidth();
    [[nodiscard]] static const zan_CString& GetHeight();
};
