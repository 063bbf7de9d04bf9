// zan_CPrivWinScrollBarHelper: the native scroll bar control of a scroll bar view.
#include "zan_CPrivWinScrollBarHelper.h"

#include "framework/ui/controls/zan_CScrollBar.h"
#include "platform/zan_win_CWnd.h"

#include <QScrollBar>
#include <QVBoxLayout>

std::unique_ptr<zan_CControlHelper> zan_MakeScrollBarHelper(zan_CScrollBar* iView) {
    return std::make_unique<zan_CPrivWinScrollBarHelper>(iView);
}

zan_CPrivWinScrollBarHelper::zan_CPrivWinScrollBarHelper(zan_CScrollBar* iView) : mView(iView) {}

zan_CView* zan_CPrivWinScrollBarHelper::GetControlView() const {
    return mView;
}

zan_CPrivWinScrollBarHelper::~zan_CPrivWinScrollBarHelper() {
    if (mBar != nullptr) {
        QObject::disconnect(mBar, nullptr, nullptr, nullptr);
    }
}

zan_HWND zan_CPrivWinScrollBarHelper::CreateControlWindow(zan_HWND iParent, const zan_win_SIntPoint& iTopLeft,
                                                          const zan_win_SIntPoint& iSize) {
    zan_win_CWnd* parent = zan_win_CWnd::FromHandle(iParent);
    mHost = std::make_unique<zan_win_CWnd>(parent);
    // The bar takes no keyboard focus, from a press or when its window is activated: the keys stay with
    // the window that holds it, and a Tab there would only move the toolkit's focus on to the next bar.
    mHost->setFocusPolicy(Qt::NoFocus);
    mBar = new QScrollBar(mView->GetOrientation() == 1 ? Qt::Horizontal : Qt::Vertical, mHost.get());
    auto* layout = new QVBoxLayout(mHost.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mBar);
    mHost->setGeometry(iTopLeft.x, iTopLeft.y, iSize.x, iSize.y);
    QObject::connect(mBar, &QAbstractSlider::actionTriggered, mBar, [this](int iAction) {
        // As a native bar does, the window that holds it hears of the action first (a document window
        // makes the bar's frame its target).
        if (mHost && mHost->parentWidget() != nullptr) {
            if (auto* parent = dynamic_cast<zan_win_CWnd*>(mHost->parentWidget())) {
                parent->SendMessage(mView->GetOrientation() == 1 ? zan_win_UMessages::kHScroll
                                                                 : zan_win_UMessages::kVScroll,
                                    0x7FFF, reinterpret_cast<std::intptr_t>(mHost->GetHandle()));
            }
        }
        switch (iAction) {
        case QAbstractSlider::SliderSingleStepSub:
            mView->SendRequest(0);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            mView->SendRequest(1);
            break;
        case QAbstractSlider::SliderPageStepSub:
            mView->SendRequest(2);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            mView->SendRequest(3);
            break;
        case QAbstractSlider::SliderToMinimum:
            mView->SendRequest(6);
            break;
        case QAbstractSlider::SliderToMaximum:
            mView->SendRequest(7);
            break;
        case QAbstractSlider::SliderMove:
            // The wheel over the bar moves it: the view follows as it follows the thumb.
            mView->SendRequest(5);
            break;
        default:
            break;
        }
    });
    QObject::connect(mBar, &QAbstractSlider::sliderMoved, mBar, [this](int) { mView->SendRequest(5); });
    QObject::connect(mBar, &QAbstractSlider::sliderReleased, mBar, [this] { mView->SendRequest(4); });
    if (parent != nullptr) {
        mHost->show();
    }
    SetWindow(mHost->GetHandle());
    return mHost->GetHandle();
}

int zan_CPrivWinScrollBarHelper::GetValue() {
    // During an action the slider position is where the bar is going.
    return mBar != nullptr ? mBar->sliderPosition() : 0;
}

int zan_CPrivWinScrollBarHelper::GetMinimum() {
    return mBar != nullptr ? mBar->minimum() : 0;
}

int zan_CPrivWinScrollBarHelper::GetMaximum() {
    return mBar != nullptr ? mBar->maximum() : 0xFFFF;
}

void zan_CPrivWinScrollBarHelper::SetBounds(const zan_win_SIntRect& iBounds) {
    if (mHost) {
        mHost->setGeometry(iBounds.left, iBounds.top, iBounds.right - iBounds.left,
                           iBounds.bottom - iBounds.top);
    }
}

void zan_CPrivWinScrollBarHelper::SetValue(int iValue) {
    if (mBar != nullptr && mBar->value() != iValue) {
        const QSignalBlocker blocker(mBar);
        mBar->setValue(iValue);
    }
}

void zan_CPrivWinScrollBarHelper::SetValueAndPage(int iValue, int iPage) {
    if (mBar == nullptr) {
        return;
    }
    const QSignalBlocker blocker(mBar);
    mBar->setPageStep(std::max(1, iPage));
    mBar->setValue(iValue);
}

void zan_CPrivWinScrollBarHelper::SetMinimum(int iMinimum) {
    SetRange(iMinimum, GetMaximum());
}

void zan_CPrivWinScrollBarHelper::SetMaximum(int iMaximum) {
    SetRange(GetMinimum(), iMaximum);
}

void zan_CPrivWinScrollBarHelper::SetRange(int iMinimum, int iMaximum) {
    if (mBar != nullptr) {
        const QSignalBlocker blocker(mBar);
        mBar->setRange(iMinimum, std::max(iMinimum, iMaximum));
    }
}

bool zan_CPrivWinScrollBarHelper::IsShown() {
    return mHost && mHost->isVisible();
}

void zan_CPrivWinScrollBarHelper::Show(bool iShow) {
    if (mHost && mHost->parentWidget() != nullptr) {
        mHost->setVisible(iShow);
    }
}
