// zan_win_UDialogUnits: widths of dialogs laid out in dialog units, and the room their titles need.
#pragma once

class QString;
class QWidget;

/// A horizontal dialog unit is a quarter of the average character width of the dialog's font.
namespace zan_win_UDialogUnits {

/// The pixels of iUnits horizontal dialog units in the dialog's font, rounded up.
[[nodiscard]] int Width(const QWidget& iDialog, int iUnits);
/// The width a top-level dialog needs for the title in its title bar, with the bar's buttons.
[[nodiscard]] int TitledWidth(const QWidget& iDialog, const QString& iTitle);

} // namespace zan_win_UDialogUnits
