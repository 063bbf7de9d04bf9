// zan_win_UDialogUnits: widths of dialogs laid out in dialog units, and the room their titles need.
#include "zan_win_UDialogUnits.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QString>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

int zan_win_UDialogUnits::Width(const QWidget& iDialog, int iUnits) {
    const QFontMetricsF metrics(iDialog.font());
    const double averageCharWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
        52.0;
    return static_cast<int>(std::ceil(iUnits * averageCharWidth / 4.0));
}

int zan_win_UDialogUnits::TitledWidth(const QWidget& iDialog, const QString& iTitle) {
    // The window manager draws the title in its own font: the wider of the title-bar font and the dialog's.
    const QFontMetricsF metrics(iDialog.font());
    const QFontMetricsF title(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = iDialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &iDialog);
    return static_cast<int>(
        std::ceil(std::max(title.horizontalAdvance(iTitle), metrics.horizontalAdvance(iTitle))) +
        4.0 * std::max(bar, 20) + 20.0);
}
