// zan_win_CToolTips: short help texts over rectangles of a view, shown when the mouse rests there.
#include "zan_win_CToolTips.h"

#include "framework/ui/views/zan_CView.h"
#include "platform/zan_win_CWnd.h"

#include <QHelpEvent>
#include <QPointer>
#include <QTextDocument>
#include <QToolTip>

/// Answers the window's tooltip events with the text of the tool under the pointer.
class zan_win_CToolTips::CFilter : public QObject {
public:
    CFilter(zan_win_CToolTips& iOwner, QWidget* iWindow) : mOwner(&iOwner), mWindow(iWindow) {
        if (mWindow != nullptr) {
            mWindow->installEventFilter(this);
            // Tips show also while the window is not active.
            mWindow->setAttribute(Qt::WA_AlwaysShowToolTips, true);
        }
    }
    ~CFilter() override {
        if (mWindow != nullptr) {
            mWindow->removeEventFilter(this);
        }
    }
    CFilter(const CFilter&) = delete;
    CFilter& operator=(const CFilter&) = delete;

protected:
    bool eventFilter(QObject* iObject, QEvent* iEvent) override {
        if (iObject != mWindow || iEvent->type() != QEvent::ToolTip) {
            return false;
        }
        auto* help = static_cast<QHelpEvent*>(iEvent);
        const int tool = mOwner->ToolAt(zan_win_SIntPoint{help->pos().x(), help->pos().y()});
        if (tool < 0) {
            QToolTip::hideText();
            iEvent->ignore();
            return true;
        }
        const zan_CString& text = mOwner->GetTools()[static_cast<std::size_t>(tool)].text;
        // As plain text: an ampersand or a bracket shows as it is.
        QToolTip::showText(help->globalPos(),
                           Qt::convertFromPlainText(QString::fromUtf8(text.CStr(), text.GetLength())),
                           mWindow.data());
        return true;
    }

private:
    zan_win_CToolTips* mOwner;
    QPointer<QWidget> mWindow;
};

zan_win_CToolTips::zan_win_CToolTips(zan_CView* iView)
    : mView(iView),
      mFilter(std::make_unique<CFilter>(*this, zan_win_CWnd::FromHandle(iView->GetWindowHandle()))) {}

zan_win_CToolTips::~zan_win_CToolTips() {
    mFilter.reset();
    mTools.clear();
}

void zan_win_CToolTips::AddTool(const zan_SRect& iRect, const zan_CString& iText) {
    zan_SRect rect = iRect;
    mView->LocalToWindow(rect);
    mTools.push_back(STool{rect.ToIntRect(), iText});
}

int zan_win_CToolTips::ToolAt(const zan_win_SIntPoint& iPoint) const {
    for (std::size_t i = 0; i < mTools.size(); ++i) {
        const zan_win_SIntRect& r = mTools[i].rect;
        if (iPoint.x >= r.left && iPoint.x < r.right && iPoint.y >= r.top && iPoint.y < r.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
