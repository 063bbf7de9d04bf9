// zan_win_UFonts: how the drawing layer turns a logical font into a Qt font.
#pragma once

#include "zan_win_CFont.h"

#include <QFont>
#include <QString>

/// Font resolution: the faces the program names map to the metric-compatible Liberation faces ("Arial"
/// → Liberation Sans, "Courier New" → Liberation Mono, "Times New Roman" → Liberation Serif), and a
/// positive height (the cell height, ascent + descent) becomes the pixel (em) size that gives that cell.
namespace zan_win_UFonts {

/// Installs the face substitutions once; every other function here calls it.
void InstallSubstitutions();
/// The face Qt draws for the name (after substitution), for example "Liberation Sans" for "Arial".
[[nodiscard]] QString ResolvedFamily(const QString& iFaceName);
/// Em size per unit of cell height for the face (about 0.895 for Liberation Sans).
[[nodiscard]] double EmPerCellHeight(const QString& iFaceName, bool iBold, bool iItalic);
[[nodiscard]] QFont MakeQFont(const zan_win_SLogFont& iLogFont);

} // namespace zan_win_UFonts
