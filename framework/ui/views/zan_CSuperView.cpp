// zan_CSuperView: a view that holds, owns, lays out, draws and searches an ordered list of subviews.
#include "zan_CSuperView.h"

#include "framework/graphics/zan_CCanvas.h"
#include "framework/graphics/zan_CClipSaver.h"

#include <algorithm>

zan_CSuperView::zan_CSuperView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, std::uint32_t iId)
    : zan_CView(iSuperView, iFrame, iId) {
    SetBinding(0x0F);
    SetInvalidateWhole(false);
}

zan_CSuperView::~zan_CSuperView() {
    DeleteSubViews();
}

void zan_CSuperView::AddSubView(zan_CView* iView) {
    if (iView == nullptr) {
        return;
    }
    zan_CSuperView* previous = iView->GetSuperView();
    if (previous != nullptr && previous != this) {
        previous->RemoveSubView(iView);
    }
    iView->PrivSetSuperView(this);
    if (std::find(mSubViews.begin(), mSubViews.end(), iView) == mSubViews.end()) {
        mSubViews.push_back(iView);
    }
    iView->SetNextHandler(this);
    // A view moved into another tree follows that tree's keyboard target.
    if (GetTargetOwner() != nullptr) {
        iView->SetTargetOwner(GetTargetOwner());
    }
}

void zan_CSuperView::RemoveSubView(zan_CView* iView) {
    const auto found = std::find(mSubViews.begin(), mSubViews.end(), iView);
    if (found == mSubViews.end()) {
        return;
    }
    mSubViews.erase(found);
    if (iView->GetNextHandler() == this) {
        iView->SetNextHandler(nullptr);
    }
    if (iView->IsTarget()) {
        bool moved = false;
        for (zan_CView* ancestor = this; ancestor != nullptr; ancestor = ancestor->GetSuperView()) {
            if (ancestor->WantsTarget()) {
                moved = ancestor->BecomeTarget(false);
                break;
            }
        }
        if (!moved && iView->IsTarget()) {
            iView->ResignTarget();
        }
    }
    iView->PrivSetSuperView(nullptr);
    SubViewRemoved(iView);
}

void zan_CSuperView::DeleteSubViews() {
    while (!mSubViews.empty()) {
        zan_CView* last = mSubViews.back();
        delete last;
        // A subview whose destructor did not leave the list is taken out here.
        if (!mSubViews.empty() && mSubViews.back() == last) {
            mSubViews.pop_back();
        }
    }
}

void zan_CSuperView::BringSubViewToFront(zan_CView* iView) {
    const auto found = std::find(mSubViews.begin(), mSubViews.end(), iView);
    if (found == mSubViews.end()) {
        return;
    }
    mSubViews.erase(found);
    mSubViews.push_back(iView);
    if (GetInvalidateOnChange()) {
        iView->Invalidate();
    }
}

void zan_CSuperView::SetShown(bool iShown) {
    const bool changed = iShown != IsShown();
    zan_CView::SetShown(iShown);
    if (changed) {
        PropagateVisibility(iShown);
    }
}

void zan_CSuperView::SetSize(const zan_SPoint& iSize) {
    // A view without subviews (a frame just read) has no one to pass the old size on to.
    if (mSubViews.empty()) {
        zan_CView::SetSize(iSize);
        return;
    }
    zan_SPoint old;
    GetSize(old);
    zan_CView::SetSize(iSize);
    const std::vector<zan_CView*> subViews = mSubViews;
    for (zan_CView* view : subViews) {
        view->SuperViewResized(old, iSize);
    }
}

zan_CView* zan_CSuperView::FindView(std::uint32_t iId) {
    return FindViewInTree(iId);
}

zan_CView* zan_CSuperView::FindViewInTree(std::uint32_t iId) {
    if (GetId() == iId) {
        return this;
    }
    for (zan_CView* view : mSubViews) {
        if (zan_CView* found = view->FindViewInTree(iId)) {
            return found;
        }
    }
    return nullptr;
}

zan_CView* zan_CSuperView::SubViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) {
    if (!ContainsPoint(iRootPoint) || (iVisibleOnly && !IsVisible())) {
        return nullptr;
    }
    const PrivRootTransformScope cache(*this);
    for (auto it = mSubViews.rbegin(); it != mSubViews.rend(); ++it) {
        if ((*it)->ContainsPoint(iRootPoint)) {
            return *it;
        }
    }
    return this;
}

zan_CView* zan_CSuperView::ViewAt(const zan_SPoint& iRootPoint, bool iVisibleOnly) {
    if (!ContainsPoint(iRootPoint) || (iVisibleOnly && !IsVisible())) {
        return nullptr;
    }
    const PrivRootTransformScope cache(*this);
    for (auto it = mSubViews.rbegin(); it != mSubViews.rend(); ++it) {
        if (zan_CView* found = (*it)->ViewAt(iRootPoint, true)) {
            return found;
        }
    }
    return this;
}

void zan_CSuperView::Activate() {
    zan_CView::Activate();
    for (zan_CView* view : mSubViews) {
        view->Activate();
    }
}

void zan_CSuperView::Deactivate() {
    for (zan_CView* view : mSubViews) {
        view->Deactivate();
    }
    zan_CView::Deactivate();
}

void zan_CSuperView::NotifySubViewsTransformChanged() {
    for (zan_CView* view : mSubViews) {
        view->NotifyTransformChanged();
    }
}

void zan_CSuperView::NotifyTransformChanged() {
    TransformChanged();
    NotifySubViewsTransformChanged();
}

bool zan_CSuperView::DrawIfVisible(zan_CCanvas& ioCanvas) {
    zan_SRect frame;
    GetFrameInWindow(frame);
    const zan_CClipSaver clip(ioCanvas, frame);
    if (zan_CView::DrawIfVisible(ioCanvas)) {
        DrawSubViews(ioCanvas);
    }
    return true;
}

void zan_CSuperView::DrawSubViews(zan_CCanvas& ioCanvas) {
    for (zan_CView* view : mSubViews) {
        view->DrawIfVisible(ioCanvas);
    }
}

void zan_CSuperView::BuildTree() {
    CreateSubViews();
    for (zan_CView* view : mSubViews) {
        view->BuildTree();
    }
}

void zan_CSuperView::InitializeTree() {
    Initialize();
    for (zan_CView* view : mSubViews) {
        view->InitializeTree();
    }
}

void zan_CSuperView::NotifyWindowPositionChanged() {
    WindowPositionChanged();
    for (zan_CView* view : mSubViews) {
        view->NotifyWindowPositionChanged();
    }
}

void zan_CSuperView::PropagateVisibility(bool iShown) {
    VisibilityChanged(iShown);
    for (zan_CView* view : mSubViews) {
        if (view->IsShown()) {
            view->PropagateVisibility(iShown);
        }
    }
}
