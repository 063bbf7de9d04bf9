// The "_Caption" member of a holder's Display: each case's caption text and its offset.
#pragma once

#include "zo_CGeometryComposite.h"
#include "app/data/attributes/zo_SColumnFill.h"

#include "framework/graphics/zan_CTextAlignment.h"
#include "framework/graphics/zan_STextStyle.h"

#include <functional>
#include <vector>

class zo_CAttributeValue;

/**
 * Members "caption" (string column), "x" and "y" (the frame's offset from the case's origin); columns in
 * mode 2, thing attributes otherwise. Measures with the metrics of the display's font, taken once.
 * Level 'CpGe': text style, u32 32, alignment; reading keeps only the alignment.
 */
class zo_CCaptionGeometry : public zo_CGeometryComposite {
public:
    /** The font measures a caption uses: line height and average character width. */
    struct SMetrics {
        double mHeight = 0;
        double mAverageCharWidth = 0;
    };
    /** Answers the measures captions use; those of the display's current font unless replaced. */
    using MetricsSource = std::function<SMetrics()>;
    static void SetMetricsSource(MetricsSource iSource);

    zo_CCaptionGeometry(zo_MAttributeOwner* iOwner, int32_t iFlags, int32_t iMode);
    zo_CCaptionGeometry(const zo_CCaptionGeometry& iOther);

    ZAN_ARCHIVABLE_CLASS(zo_CCaptionGeometry, zo_CGeometryComposite, zan_FourCC("CpGe"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iFlags) const override;
    void BindSubAttributes() override;
    /** (0, 0, characters × average width, height) moved by the caption offset. */
    void GetFrame(zan_SRect& oFrame, int32_t iCase) override;
    /** When its caption and offset columns each hold one value for the cases. */
    bool GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) override;
    /** A text shape centred two units below the shapes already in the vector, at the front. */
    void AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) override;

    /** The value as text through the member's number format; "a case" without a caption member. */
    void GetCaptionText(zan_CString& oText, int32_t iCase) const;
    void SetCaptionText(const zan_CString& iText, int32_t iCase, bool iForced);
    [[nodiscard]] zan_SPoint GetCaptionOffset(int32_t iCase) const;
    void SetCaptionOffset(const zan_SPoint& iOffset, int32_t iCase, bool iForced);
    /** SetCaptionText and SetCaptionOffset, not forced, of the same values for first .. first + count - 1. */
    void FillCases(int32_t iFirst, int32_t iCount, const zan_CString& iText, const zan_SPoint& iOffset);
    /** The fills that insert new cases as FillCases of the values leaves them; false (none added) in mode 1,
     * which keeps one value for all cases. */
    bool AddFills(const zan_CString& iText, const zo_CAttributeValue& iX, const zo_CAttributeValue& iY,
                  std::vector<zo_SColumnFill>& ioFills) const;
    [[nodiscard]] const zan_CTextAlignment& GetAlignment() const { return mAlignment; }
    [[nodiscard]] const zan_STextStyle& GetTextStyle() const { return mTextStyle; }

    [[nodiscard]] int32_t GetLevelSize() const { return mTextStyle.GetStreamedSize() + 4 + 4; }
    void WriteLevel(zan_CWriteStream& iStream) const;
    void ReadLevel(zan_CReadStream& iStream);

private:
    [[nodiscard]] static zan_STextStyle PrivPlainStyle() { return zan_STextStyle("Arial", 14.0); }
    static MetricsSource& PrivMetricsSource();

    zo_CAttributeReference mCaptionText;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zan_STextStyle mTextStyle = PrivPlainStyle();
    SMetrics mTextMetrics;
    zan_CTextAlignment mAlignment{2, 0};
};
