// zan_win_UFonts: how the drawing layer turns a logical font into a Qt font.
#include "zan_win_UFonts.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace zan_win_UFonts {

// Builds Qt fonts from logical fonts: MakeQFont decodes the face name, gets a base font from
// PrivBaseFont and turns the height into a pixel size, asking EmPerCellHeight for the face's ratio
// when the height is a cell height. PrivBaseFont calls this function before it makes a font, so
// every lookup sees the replacement faces. The local static runs the insertions once, however
// often fonts are made.
void InstallSubstitutions() {
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
        // The formula editor's Symbol face is drawn as Unicode text: it needs a Unicode font with every
        // operator and bracket piece, not the symbol-encoded font the name would otherwise match.
        QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)installed;
}

namespace {

QFont PrivBaseFont(const QString& iFaceName, bool iBold, bool iItalic) {
    InstallSubstitutions();
    QFont font(iFaceName.isEmpty() ? QStringLiteral("Arial") : iFaceName);
    font.setBold(iBold);
    font.setItalic(iItalic);
    font.setKerning(false);
    return font;
}

} // namespace

QString ResolvedFamily(const QString& iFaceName) {
    QFont font = PrivBaseFont(iFaceName, false, false);
    // QFontInfo reports the font that was matched, not the one asked for, which is how the
    // substitute's name comes out.
    font.setPixelSize(12);
    return QFontInfo(font).family();
}

double EmPerCellHeight(const QString& iFaceName, bool iBold, bool iItalic) {
    static std::map<std::tuple<QString, bool, bool>, double> cache;
    const auto key = std::make_tuple(iFaceName, iBold, iItalic);
    const auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    constexpr int kProbe = 1000;
    QFont font = PrivBaseFont(iFaceName, iBold, iItalic);
    font.setPixelSize(kProbe);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    // A cell of 1117 pixels at the 1000-pixel probe gives about 0.895; a face without a measurable
    // cell counts as 1.0.
    const double ratio = cell > 0.0 ? kProbe / cell : 1.0;
    cache.emplace(key, ratio);
    return ratio;
}

QFont MakeQFont(const zan_win_SLogFont& iLogFont) {
    const QString face =
        QString::fromUtf8(iLogFont.faceName.data(), static_cast<qsizetype>(iLogFont.faceName.size()));
    const bool bold = iLogFont.weight >= 600;
    QFont font = PrivBaseFont(face, bold, iLogFont.italic);
    if (iLogFont.weight > 0) {
        // Replaces the plain bold flag by the exact weight, so 650 is measured as bold but drawn
        // at 650; weight 0 keeps the base font's.
        font.setWeight(static_cast<QFont::Weight>(std::clamp(iLogFont.weight, 100, 900)));
    }
    double em = 12.0;
    if (iLogFont.height > 0) {
        em = iLogFont.height * EmPerCellHeight(face, bold, iLogFont.italic);
    } else if (iLogFont.height < 0) {
        // Widened before negating, as the lowest int has no positive counterpart.
        em = -static_cast<double>(iLogFont.height);
    }
    // A height of 20 at 0.895 gives 17.9, so 18 pixels; tiny results are raised to 1 because Qt
    // rejects a pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(em, 32767.0)))));
    font.setUnderline(iLogFont.underline);
    font.setStrikeOut(iLogFont.strikeOut);
    return font;
}

} // namespace zan_win_UFonts
