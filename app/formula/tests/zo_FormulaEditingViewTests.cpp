// Editing a formula in a test view through real Qt events: clicks, drags, double clicks and Shift+Right
// place the caret and the selection, and painting shows the highlight or the one-pixel caret.
#include "app/formula/ME_VeltraInterface.h"
#include "app/formula/evaluation/zo_CCurrentFormulaScope.h"
#include "app/formula/zo_CExpressionHolder.h"
#include "app/formula/zo_CFormula.h"
#include "app/formula/evaluation/zo_CFormulaDCScope.h"
#include "app/formula/evaluation/zo_CFormulaFontScope.h"
#include "app/formula/zo_CFormulaFontSet.h"
#include "app/formula/zo_UFormulaDrawing.h"

#include "app/formula_editor_library/ME_Caret.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Keys.h"
#include "app/formula_editor_library/ME_Layout.h"
#include "app/formula_editor_library/ME_Selection.h"
#include "app/formula_editor_library/ME_ViewState.h"
#include "app/formula_editor_library/ME_Window.h"

#include "framework/graphics/zan_CBitmapCanvas.h"
#include "framework/graphics/zan_CGraphicsContext.h"
#include "platform/zan_win_CImageSurface.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 60;
constexpr int kOrigin = 10; // the formula's frame starts 10 pixels in

/// A widget that edits one formula: mouse and keys go to the editor library, painting draws the formula
/// and its selection into an image that it then shows.
class CFormulaTestView final : public QWidget, public ME_Window {
public:
    CFormulaTestView() : mSurface(kWidth, kHeight), mCanvas(nullptr, mSurface), mContext(mCanvas) {
        resize(kWidth, kHeight);
        mFormula.SetText(zan_CString("plus[string[(**)\"alpha\"],string[(**)\"b\"],string[(**)\"c\"],"
                                     "over[num[1,\"1\"],num[2,\"2\"]]]"));
        Render();
    }

    ME_Editor* Editor() const { return mFormula.GetExpression().GetEditor(); }

    /// Lays out and draws the formula and its selection into the image.
    void Render() {
        zo_DrawFormula(mContext, mFormula, zan_SRect(kOrigin, kOrigin, kWidth, kHeight));
        Scoped([&] { ME_ShowSelection(*this); });
    }
    QImage& Image() { return mSurface.GetImage(); }
    /// Selects the node (mode 0).
    void Select(ME_Node* iNode) {
        Scoped([&] { ME_SetCaret(iNode, 0); });
        Render();
    }

    // ME_Window
    std::int32_t GetClientHeight() const override { return height(); }
    bool HasFocus() const override { return true; }
    void ShowCaretAt(std::int32_t iX, std::int32_t iY, std::int32_t iWidth, std::int32_t iHeight) override {
        mCaret = QRect(iX, iY, iWidth, iHeight);
    }
    void DestroyCaret() override { mCaret = QRect(); }

    QRect mCaret;

protected:
    void mousePressEvent(QMouseEvent* iEvent) override {
        const ME_Point point = ToLayout(iEvent->position());
        Scoped([&] {
            ME_SetDragAnchor(point);
            ME_ClickAt(point);
        });
        Render();
    }
    void mouseMoveEvent(QMouseEvent* iEvent) override {
        if (!(iEvent->buttons() & Qt::LeftButton))
            return;
        const ME_Point point = ToLayout(iEvent->position());
        Scoped([&] { ME_DragTo(point, true); });
        Render();
    }
    void mouseDoubleClickEvent(QMouseEvent* iEvent) override {
        const ME_Point point = ToLayout(iEvent->position());
        Scoped([&] { ME_DoubleClick(point); });
        Render();
    }
    void keyPressEvent(QKeyEvent* iEvent) override {
        const bool shift = (iEvent->modifiers() & Qt::ShiftModifier) != 0;
        const std::uint32_t modifiers = ME_kVirtualKey | (shift ? ME_kShiftKey : 0);
        if (iEvent->key() == Qt::Key_Right)
            Scoped([&] { (void)ME_HandleKey(0x27, modifiers); });
        Render();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, mSurface.GetImage());
    }

private:
    /// Runs the work with the formula, the font set and the device context current in the library.
    template <typename TWork>
    void Scoped(TWork iWork) {
        zo_CCurrentFormulaScope formula(mFormula);
        zo_CFormulaFontScope fonts(zo_CFormulaFontSet::GetNormal());
        zo_CFormulaDCScope dc(mContext);
        iWork();
    }
    static ME_Point ToLayout(const QPointF& iPosition) {
        return ME_Point{static_cast<std::int32_t>((iPosition.y() - kOrigin) * 65536),
                        static_cast<std::int32_t>((iPosition.x() - kOrigin) * 65536)};
    }

    zo_CFormula mFormula;
    zan_win_CImageSurface mSurface;
    zan_CBitmapCanvas mCanvas;
    zan_CGraphicsContext mContext;
};

/// The widget point at a fraction across a node's box.
QPointF At(const ME_Node* iNode, double iAcross) {
    const ME_Rect32 box = ME_NodeRect(iNode);
    return QPointF(kOrigin + (box.left + (box.right - box.left) * iAcross) / 65536.0,
                   kOrigin + (box.top + box.bottom) / 2 / 65536.0);
}

void Send(QWidget& iWidget, QEvent::Type iType, QPointF iPoint, Qt::MouseButtons iButtons) {
    QMouseEvent event(iType, iPoint, iWidget.mapToGlobal(iPoint), iType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      iButtons, Qt::NoModifier);
    QApplication::sendEvent(&iWidget, &event);
}

int DarkPixels(const QImage& iImage, const QRect& iArea) {
    int dark = 0;
    for (int y = iArea.top(); y <= iArea.bottom(); ++y)
        for (int x = iArea.left(); x <= iArea.right(); ++x)
            dark += qGray(iImage.pixel(x, y)) < 100;
    return dark;
}

TEST(FormulaEditingView, ClicksDragsAndShiftArrowsThroughQtEvents) {
    ME_VeltraInterface::Install();
    ME_View() = ME_ViewState{};
    CFormulaTestView view;
    view.show();
    ME_Editor* editor = view.Editor();
    ASSERT_EQ(editor->layoutValid, 1);
    ME_Node* sum = editor->root;
    ASSERT_EQ(sum->count, 4);
    ME_Node* alpha = sum->children[0];
    ME_Node* b = sum->children[1];
    ME_Node* c = sum->children[2];
    ASSERT_GT(alpha->width, 0) << "real fonts measured the names";

    // A click in the middle of "alpha" puts a text caret inside the name, shown as a one-pixel caret.
    Send(view, QEvent::MouseButtonPress, At(alpha, 0.5), Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, At(alpha, 0.5), Qt::NoButton);
    EXPECT_EQ(editor->current, alpha);
    EXPECT_EQ(editor->mode, 7);
    EXPECT_GT(editor->selStart, 0);
    EXPECT_LT(editor->selStart, 5);
    EXPECT_EQ(view.mCaret.width(), 1);
    EXPECT_GT(view.mCaret.height(), 0);

    // A drag from b to c selects those two terms and the highlight inverts their pixels.
    Send(view, QEvent::MouseButtonPress, At(b, 0.5), Qt::LeftButton);
    Send(view, QEvent::MouseMove, At(b, 0.9), Qt::LeftButton);
    Send(view, QEvent::MouseMove, At(c, 0.5), Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, At(c, 0.5), Qt::NoButton);
    EXPECT_EQ(editor->current, sum);
    EXPECT_EQ(editor->mode, 1);
    EXPECT_EQ(editor->selStart, 1);
    EXPECT_EQ(editor->selEnd, 2);
    EXPECT_TRUE(view.mCaret.isNull()) << "a highlight hides the caret";
    const ME_Rect32 range{b->bottom - (b->ascent + b->descent), b->left, b->bottom, c->left + c->width};
    const QRect area(kOrigin + (range.left >> 16) + 2, kOrigin + (range.top >> 16) + 2,
                     ((range.right - range.left) >> 16) - 4, ((range.bottom - range.top) >> 16) - 4);
    EXPECT_GT(DarkPixels(view.Image(), area), area.width() * area.height() / 2) << "inverted to dark";

    // A double click on "alpha" selects the whole name; Shift+Right from the selected b takes in c.
    Send(view, QEvent::MouseButtonDblClick, At(alpha, 0.3), Qt::LeftButton);
    EXPECT_EQ(editor->current, alpha);
    EXPECT_EQ(editor->mode, 7);
    EXPECT_EQ(editor->selStart, 0);
    EXPECT_EQ(editor->selEnd, 5);
    view.Select(b);
    QKeyEvent shiftRight(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(&view, &shiftRight);
    EXPECT_EQ(editor->current, sum);
    EXPECT_EQ(editor->mode, 1);
    EXPECT_EQ(editor->selStart, 1);
    EXPECT_EQ(editor->selEnd, 2);
}

} // namespace
