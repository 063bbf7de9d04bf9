// zan_CTextShape: a line of text anchored at a point.
#include "zan_CTextShape.h"

#include "zan_USharedTemporaryCanvas.h"

#include "zan_CGdiStateSaver.h"
#include "zan_CGraphicsContext.h"
#include "zan_CTemporaryCanvas.h"
#include "zan_CTextMetrics.h"
#include "zan_UDrawing.h"

// Measures and draws a single text by delegating to the free text functions and to the alignment.
// GetBounds borrows a context on the shared canvas and goes on to GetBoundsIn, which takes the
// size from MeasureIn and lets the alignment lay the box around the location. Draw needs no
// measuring here.
void zan_WithSharedTemporaryContext(void (*iFunction)(zan_CGraphicsContext&, void*), void* iData) {
    zan_CGraphicsContext context(zan_GetSharedTemporaryCanvas());
    iFunction(context, iData);
}

void zan_CTextShape::GetBounds(zan_SRect& oBounds) const {
    struct SArgs {
        const zan_CTextShape* mShape;
        zan_SRect* mBounds;
    } args{this, &oBounds};
    // A captureless lambda converts to the plain function pointer, so the shape and the result
    // travel through the data pointer; args outlives the call, which runs the function before
    // returning.
    zan_WithSharedTemporaryContext(
        [](zan_CGraphicsContext& ioContext, void* iData) {
            auto* a = static_cast<SArgs*>(iData);
            a->mShape->GetBoundsIn(ioContext, *a->mBounds);
        },
        &args);
}

void zan_CTextShape::GetBoundsIn(zan_CGraphicsContext& iContext, zan_SRect& oBounds) const {
    const zan_SPoint size = MeasureIn(iContext);
    double ascent = 0.0;
    if (mAlignment.GetVerticalKind() == zan_kTextBaseline) {
        const zan_CGdiStateSaver saver(iContext, mStyle);
        // The metrics are in device units, so the vertical scale is divided out: ascent 24 at
        // scale 2 gives 12.
        ascent = zan_CTextMetrics(iContext).GetAscent() / iContext.GetTransform().GetScaleV();
    }
    mAlignment.GetTextBounds(oBounds, mLocation, size, ascent);
}

void zan_CTextShape::Draw(zan_CGraphicsContext& iContext) const {
    if (mText.IsEmpty()) {
        return;
    }
    zan_DrawTextAt(iContext, mText, mLocation, mStyle, mAlignment, mPaintMode, mFill, mPen);
}

zan_SPoint zan_CTextShape::MeasureIn(zan_CGraphicsContext& iContext) const {
    return zan_MeasureText(iContext, mText, mStyle);
}
