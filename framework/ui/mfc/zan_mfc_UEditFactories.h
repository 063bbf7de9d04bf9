// zan_mfc_UEditFactories: makes the edit control adapters for the edit views without naming the toolkit.
#pragma once

#include "framework/ui/text/zan_CEditViewHelper.h"

#include <memory>

class zan_CEditView;

/// A plain edit control adapter for the view at the rectangle (window coordinates).
[[nodiscard]] std::unique_ptr<zan_CEditViewHelper>
zan_mfc_MakeSimpleEdit(const zan_SRect& iFrame, zan_CEditView* iView, const zan_CString& iText,
                       const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                       std::uint16_t iEditFlags);
/// A rich edit control adapter for the view at the rectangle (window coordinates).
[[nodiscard]] std::unique_ptr<zan_CEditViewHelper>
zan_mfc_MakeRichEdit(const zan_SRect& iFrame, zan_CEditView* iView, const zan_CString& iText,
                     const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                     std::uint16_t iEditFlags);
