// How each case of a collection looks: position, picture, caption, frame and shape.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/attributes/zo_CAttributeValue.h"
#include "app/data/attributes/zo_SColumnFill.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_CShape.h"
#include "framework/graphics/zan_SPoint.h"
#include "framework/graphics/zan_SRect.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

class zo_CAppearanceComposite;
class zo_CAttribute;
class zo_CCaptionGeometry;
class zo_CCaseDataNode;
class zo_CCaseRunsNotification;
class zan_CRunSet;
class zo_CCollectionCases;
class zo_CCollectionOrder;
class zo_CHomoCaseArray;
class zo_CIconGeometry;
class zo_COriginGeometry;
class zo_MFormula;
class zo_MNamespace;

/**
 * Resolves a collection case index to its holder and row and forwards to that holder's "Display"
 * members, each made current for the row first. Places new cases on a grid (first cell (32, 24), steps
 * 56 and 44, a row wraps past x = 300). Keeps, per holder, the members it found; a holder's record goes
 * when the holder is destroyed or its attributes are replaced.
 */
class zo_CCollectionAppearances : public zan_MReceiver {
public:
    /** Takes over the namespace, the model of caption formulas' namespaces. */
    zo_CCollectionAppearances(zo_CCollectionCases& iCases, const zo_CCollectionOrder& iOrder,
                              std::unique_ptr<zo_MNamespace> iNamespace);
    zo_CCollectionAppearances(const zo_CCollectionAppearances&) = delete;
    zo_CCollectionAppearances& operator=(const zo_CCollectionAppearances&) = delete;
    ~zo_CCollectionAppearances() override;

    /** Drops a destroyed holder's record. */
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /** ReceiveNotification of a 'Ccin' the watched collection tells it of directly: cases placed already
     * were taken into the last placed cell. */
    void HearCasesInserted(zan_CNotification& ioNotification);
    /** Drops every record (after attributes were replaced or deleted). */
    void ForgetHolders();

    [[nodiscard]] virtual std::shared_ptr<zan_CShape> GetCaseShape(int32_t iCase);
    [[nodiscard]] virtual bool CaseIntersectsRect(int32_t iCase, const zan_SRect& iRect);
    /** The icon position; (0, 0) for an index without location or a holder without "Origin". */
    [[nodiscard]] zan_SPoint GetCaseGeometry(int32_t iCase);
    void SetCaseGeometry(int32_t iCase, const zan_SPoint& iPoint);
    void GetCaseFrame(int32_t iCase, zan_SRect& oFrame);
    /**
     * True when the first count cases lie in one run of rows of one holder whose "Display" is the standard
     * one, their origins stored, and every other look of theirs is the same for each: GetCaseFrame of each
     * is then the rectangle answered offset by its GetCaseGeometry.
     */
    bool GetFrameAroundOrigins(int32_t iCount, zan_SRect& oFrame);
    /** GetCaseGeometry of the cases first .. first + count - 1 into oH and oV, where GetFrameAroundOrigins
     * holds for them. */
    void GetCaseOrigins(int32_t iFirst, int32_t iCount, double* oH, double* oV);
    [[nodiscard]] zan_SPoint GetCasePictureOffset(int32_t iCase);
    void SetCasePictureOffset(int32_t iCase, const zan_SPoint& iOffset);
    /** The picture's width and height, 0 for what is not a number of 0 or more. */
    [[nodiscard]] zan_SPoint GetCasePictureSize(int32_t iCase);
    void SetCasePictureSize(int32_t iCase, const zan_SPoint& iSize);
    [[nodiscard]] zan_CIcon GetCaseIcon(int32_t iCase);
    /** Stores the icon and sets the picture's size to the icon's pixel size. */
    void SetCaseIcon(int32_t iCase, const zan_CIcon& iIcon);
    /** The icon every case with a picture shows from now on. */
    void SetDefaultIcon(const zan_CIcon& iIcon);
    /** The icon cases made from now on get; the cases there are keep theirs (a read document's). */
    void SetNewCaseIcon(const zan_CIcon& iIcon);
    void GetCaseCaption(int32_t iCase, zan_CString& oCaption);
    void SetCaseCaption(int32_t iCase, const zan_CString& iCaption);
    void SetCaseCaptionOffset(int32_t iCase, const zan_SPoint& iOffset);

    /** The last occupied grid cell in reading order; (0, 0) when no case is placed. */
    [[nodiscard]] zan_SPoint GetLastPlacedPosition();
    /** Hears the collection's case changes, which keep the last placed cell current without a scan. */
    void WatchCollection(zan_MNotifier& iCollection);
    /** Changes went unannounced: the next request scans the cases again. */
    void ForgetLastPlacedPosition() {
        mLastCellValid = false;
        mInsertPlaced = false;
    }
    [[nodiscard]] static zan_SPoint NextIconPosition(const zan_SPoint& iPoint);
    /** Grid positions after the start (after the last placed case when it is not finite) and default looks.
     */
    void PlaceNewCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart);
    /**
     * PlaceNewCases for cases just inserted at first, whose 'Ccin' the collection announces next: the last
     * placed cell takes them in here, and that announcement changes it no further.
     */
    void PlaceInsertedCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart);
    /**
     * The fills with which the holder's columns give new cases the icon, icon size and caption that
     * PlaceNewCases gives them, as the holder inserts them, and the position PlaceNewCases gives the first
     * of them after the start (none when the start is not finite); valid until the next call.
     * PlaceFilledCases then places the cases so inserted.
     */
    [[nodiscard]] const std::vector<zo_SColumnFill>& GetInsertFills(zo_CHomoCaseArray& iHolder,
                                                                    const zan_SPoint& iStart);
    /** A number that names the fills GetInsertFills answered last, the same while they are the same fills
     * and never given to other fills, of any collection. */
    [[nodiscard]] uint64_t GetInsertFillsSerial() const { return mFillsSerial; }
    /** PlaceInsertedCases for cases just inserted with the last GetInsertFills from the same start: the
     * looks the fills gave them are not given again, nor the position of one case alone. */
    void PlaceFilledCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart);
    /**
     * One case appended after the last (iAt at or past the count), as GetInsertFills from the last placed
     * position, the cases' InsertFilledCases of those fills and PlaceFilledCases leave it, while the fills
     * made last stand for the one holder and place the case themselves; false (nothing done) otherwise.
     */
    [[nodiscard]] bool AppendFilledCase(int32_t iAt);
    /** The formula computes the caption text; announces 'Ccvl' over all cases from the cases. */
    void SetCaptionFormula(std::unique_ptr<zo_MFormula> iFormula);
    void UseFirstAttributeAsCaption();

    bool FindOrigin(zo_CAttributeReference& oReference);
    bool FindOriginX(zo_CAttributeReference& oReference);
    bool FindOriginY(zo_CAttributeReference& oReference);
    bool FindPicture(zo_CAttributeReference& oReference);
    bool FindPictureImage(zo_CAttributeReference& oReference);
    bool FindPictureWidth(zo_CAttributeReference& oReference);
    bool FindPictureHeight(zo_CAttributeReference& oReference);
    bool FindCaption(zo_CAttributeReference& oReference);
    bool FindCaptionText(zo_CAttributeReference& oReference);

    struct SHolderRecord {
        zo_CAppearanceComposite* mDisplay = nullptr;
        zo_COriginGeometry* mOrigin = nullptr;
        zo_CIconGeometry* mPicture = nullptr;
        zo_CCaptionGeometry* mCaption = nullptr;
    };

private:
    /** The record of the case's holder and the case's row; the all-null record and -1 without location. */
    [[nodiscard]] SHolderRecord PrivLocate(int32_t iCase, int32_t& oRow);
    /** The case's picture and its row (oRow), prepared when it is to be read; null when its holder shows
     * none. */
    [[nodiscard]] zo_CIconGeometry* PrivPictureOf(int32_t iCase, int32_t& oRow, bool iForReading);
    [[nodiscard]] SHolderRecord PrivMakeHolderRecord(zo_CCaseDataNode* iHolder);
    bool PrivFindDisplayMember(const char* iMember, zo_CAttributeReference& oReference);
    bool PrivFindMemberOf(const char* iMember, const char* iName, zo_CAttributeReference& oReference);
    /** The grid cell of a placed case; false for a case at or above and left of the origin. */
    bool PrivCellOf(int32_t iCase, zan_SPoint& oCell);
    /** The grid cell of a position; false for one at or above and left of the origin. */
    static bool PrivCellAt(const zan_SPoint& iPoint, zan_SPoint& oCell);
    /** Raises the cached last cell to the cells of the cases first .. first + count - 1. */
    void PrivRaiseLastCell(int32_t iFirst, int32_t iCount);
    /**
     * PrivRaiseLastCell for cases first.. just placed at the positions given, each the next icon position
     * of the one before; false (nothing done) unless the first lies on the grid.
     */
    [[nodiscard]] bool PrivRaiseLastCellInOrder(int32_t iFirst, int32_t iCount, const double* iXs,
                                                const double* iYs);
    /** PlaceNewCases; the picture or the caption the last GetInsertFills filled is passed over. */
    void PrivPlaceNewCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart, bool iPictureFilled,
                           bool iCaptionFilled);
    /** PlaceInsertedCases, passing over the looks already filled as PrivPlaceNewCases does. */
    void PrivPlaceInsertedCases(int32_t iFirst, int32_t iCount, const zan_SPoint& iStart, bool iPictureFilled,
                                bool iCaptionFilled);
    /** PlaceFilledCases of the one case whose position the fills gave, at a stored origin; false (nothing
     * done) otherwise. */
    [[nodiscard]] bool PrivPlaceFilledCase(int32_t iCase, const zan_SPoint& iStart);
    /** The case, placed where the fills put it (at iRow of their holder), updates the last placed cell and
        takes its new looks. With iNextCell the fills put it at the cell after the last placed cell, which it
        now is, and the last placed case was before it. */
    void PrivTakeFilledPlace(int32_t iCase, int32_t iRow, bool iNextCell);
    /** The default icon and caption for count rows from the row, the looks already filled passed over. */
    void PrivGiveNewLooks(const SHolderRecord& iRecord, int32_t iRow, int32_t iCount, bool iPictureFilled,
                          bool iCaptionFilled);
    void PrivCaseDataChanged(uint32_t iCode, int32_t iFirst, int32_t iCount);
    /** PrivRaiseLastCell for each run of the set in increasing order, in one walk. */
    void PrivRaiseLastCellAt(const zan_CRunSet& iRuns);
    /** PrivCaseDataChanged for each run in turn; iPlaced passes over the first inserted run. */
    void PrivCaseRunsChanged(const zo_CCaseRunsNotification& iNotification, bool iPlaced);

    zo_CCollectionCases& mCases;
    const zo_CCollectionOrder& mOrder;
    std::unique_ptr<zo_MNamespace> mNamespace;
    zan_CIcon mDefaultIcon;
    // The value of the default icon new cases are given, made once per default icon.
    std::optional<zo_CAttributeValue> mPlaceIcon;
    // The fills GetInsertFills answered, the values they point to, and which looks they give.
    std::vector<zo_SColumnFill> mInsertFills;
    zo_CAttributeValue mFillSize;
    zo_CAttributeValue mFillZero;
    zo_CAttributeValue mFillCaptionY;
    zo_CAttributeValue mFillOriginX;
    zo_CAttributeValue mFillOriginY;
    // The position the origin fills give (while mOriginFilled and the start was finite).
    zan_SPoint mFillOrigin;
    bool mPictureFilled = false;
    bool mCaptionFilled = false;
    bool mOriginFilled = false;
    // What the fills were made for: the holder (null: make them again), the structure stamp, the modes.
    const zo_CCaseDataNode* mFillsHolder = nullptr;
    SHolderRecord mFillsRecord;
    // The members of the fills' origin, while the structure stamp stays.
    std::vector<const zo_CAttribute*> mFillsOriginMembers;
    uint64_t mFillsSerial = 0;
    uint64_t mFillsStamp = 0;
    int32_t mFillsPictureMode = -1;
    int32_t mFillsCaptionMode = -1;
    std::map<const zo_CCaseDataNode*, SHolderRecord> mHolderRecords;
    // The last placed cell and a case that lies in it (-1: the cache is not valid, or no case is placed).
    zan_SPoint mLastCell;
    int32_t mLastCellCase = -1;
    bool mLastCellValid = false;
    // The cases of the next 'Ccin' were placed and taken into the last placed cell already.
    bool mInsertPlaced = false;
    zan_MNotifier* mCollection = nullptr;
    // Positions read for a scan of placed cells, kept so that small changes allocate nothing.
    std::vector<double> mScanXs;
    std::vector<double> mScanYs;
    // Positions given to newly placed cases, kept so that placing one case allocates nothing.
    std::vector<double> mPlaceXs;
    std::vector<double> mPlaceYs;
};
