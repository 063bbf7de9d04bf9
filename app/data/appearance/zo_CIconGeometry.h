// The "Picture" member of a holder's Display: each case's icon, its offset and its drawn size.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_SColumnFill.h"
#include "zo_CGeometryComposite.h"

#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_SPoint.h"

#include <functional>
#include <vector>

/**
 * Members "image" (generic column: an icon value, anything else stands for the default icon), "x", "y"
 * (the icon centre's offset from the case's origin), "width" and "height" (the drawn size; missing,
 * non-finite or negative reads as 0); columns in every mode but 1. Level 'IcGe': empty; reading it finds
 * the members again and gives cases without a stored size their icon's size.
 */
class zo_CIconGeometry : public zo_CGeometryComposite {
public:
    /** Answers the icon that cases without an icon value show (the icon registry's default unless replaced).
     */
    using DefaultIconSource = std::function<zan_CIcon()>;
    static void SetDefaultIconSource(DefaultIconSource iSource);
    [[nodiscard]] static zan_CIcon GetDefaultIcon();

    zo_CIconGeometry(zo_MAttributeOwner* iOwner, int32_t iMode, int32_t iFlags);
    zo_CIconGeometry(const zo_CIconGeometry& iOther);

    ZAN_ARCHIVABLE_CLASS(zo_CIconGeometry, zo_CGeometryComposite, zan_FourCC("IcGe"))

    [[nodiscard]] std::unique_ptr<zo_CAttribute> Clone() const override;
    [[nodiscard]] std::unique_ptr<zo_CCompositeAttribute> NewOfSameKind(zo_MAttributeOwner* iOwner,
                                                                        int32_t iMode) const override;
    void BindSubAttributes() override;
    /** The size centred on the offset, relative to the case's origin. */
    void GetFrame(zan_SRect& oFrame, int32_t iCase) override;
    /** When its size and offset columns each hold one value for the cases. */
    bool GetSharedFrame(zan_SRect& oFrame, int32_t iFirst, int32_t iCount) override;
    /** One icon shape centred on the offset, at the front. */
    void AddShapes(zan_CShapeVector& ioShapes, int32_t iCase) override;

    [[nodiscard]] zan_CIcon GetIcon(int32_t iCase) const;
    /** Stores an icon value; nothing when a formula computes the image. */
    void SetIcon(const zan_CIcon& iIcon, int32_t iCase);
    /** The value SetIcon stores for the icon. */
    [[nodiscard]] static zo_CAttributeValue MakeIconValue(const zan_CIcon& iIcon);
    /** Stores a value MakeIconValue made, as SetIcon does: one value serves many cases. */
    void SetIconValue(const zo_CAttributeValue& iValue, int32_t iCase);
    /** SetIconValue, SetSize and SetOffset of the same values for the cases first .. first + count - 1. */
    void FillCases(int32_t iFirst, int32_t iCount, const zo_CAttributeValue& iIcon, const zan_SPoint& iSize,
                   const zan_SPoint& iOffset);
    /** The fills that insert new cases as FillCases of the values leaves them; false (none added) in mode 1,
     * which keeps one value for all cases. */
    bool AddFills(const zo_CAttributeValue& iIcon, const zo_CAttributeValue& iWidth,
                  const zo_CAttributeValue& iHeight, const zo_CAttributeValue& iX,
                  const zo_CAttributeValue& iY, std::vector<zo_SColumnFill>& ioFills) const;
    [[nodiscard]] zan_SPoint GetOffset(int32_t iCase) const;
    /** Each coordinate unless a formula computes it. */
    void SetOffset(const zan_SPoint& iOffset, int32_t iCase);
    [[nodiscard]] zan_SPoint GetSize(int32_t iCase) const;
    void SetSize(const zan_SPoint& iSize, int32_t iCase);

    [[nodiscard]] int32_t GetLevelSize() const { return 0; }
    void WriteLevel(zan_CWriteStream&) const {}
    void ReadLevel(zan_CReadStream&) { BindSubAttributes(); }

private:
    void PrivMakeMember(const char* iName, bool iGeneric, zo_CAttributeReference& oReference);
    [[nodiscard]] double PrivNumber(const zo_CAttributeReference& iMember, int32_t iCase) const;
    void PrivSetNumber(const zo_CAttributeReference& iMember, int32_t iCase, double iNumber);
    static DefaultIconSource& PrivDefaultIconSource();

    zo_CAttributeReference mImage;
    zo_CAttributeReference mX;
    zo_CAttributeReference mY;
    zo_CAttributeReference mWidth;
    zo_CAttributeReference mHeight;
};
