// zo_win_CNumberFormatDialog: the "Number Format" dialog: a base format, a digit count and an example.
#include "zo_win_CNumberFormatDialog.h"

#include "framework/core/zan_CGeneralFormat.h"
#include "framework/core/zan_CNumericFormat.h"
#include "framework/core/zan_CSimplePropertyList.h"
#include "framework/core/zan_CString.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <array>
#include <charconv>

namespace {

// Lets the user pick a number format by style and digit count, with a live example of the result.
// SetFromFormat loads a property list into mStyle and mDigits and shows them; ApplyToFormat writes
// the two back. While the user edits, PrivReadControls copies the controls into the same members,
// so they hold settled values only after accept has succeeded. mStyle is at once the radio
// button's id and the index into this table, so the order here must match the order of the button
// names.
constexpr std::array<std::uint32_t, 4> kBaseFormats = {0, zan_CGeneralFormat::kFixed,
                                                       zan_CGeneralFormat::kScientific,
                                                       zan_CGeneralFormat::kEngineering};

/// The unsigned decimal number at the start of the first 31 characters; false when there is none.
bool ScanDigits(const QString& iText, std::uint32_t& oDigits) {
    const std::string text = iText.left(31).toStdString();
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no digit, so "12ab" gives 12. A leading sign or
    // space, or a value beyond 32 bits such as 4294967296, gives false and leaves oDigits as it
    // was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data())
        return false;
    oDigits = value;
    return true;
}

} // namespace

zo_win_CNumberFormatDialog::zo_win_CNumberFormatDialog(QWidget* iParent)
    : QDialog(iParent), mStyles(new QButtonGroup(this)), mDigitsEdit(new QLineEdit(this)),
      mDigitsLabel(new QLabel(tr("Significant &Digits"), this)), mExample(new QLabel(tr("1234.56789"), this)) {
    setWindowTitle(tr("Number Format"));
    setModal(true);
    mReportInvalid = [this](const QString& iText) { QMessageBox::information(this, QString(), iText); };

    auto* basic = new QGroupBox(tr("Basic Format"), this);
    basic->setObjectName("1000");
    auto* basicLayout = new QVBoxLayout(basic);
    const char* const names[] = {"Def&ault", "&Fixed Decimal Places", "&Scientific Notation",
                                 "&Engineering Notation"};
    for (int i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(tr(names[i]), basic);
        button->setObjectName(QString::number(1001 + i));
        mStyles->addButton(button, i);
        basicLayout->addWidget(button);
    }
    mDigitsEdit->setObjectName("1005");
    // The pattern also matches an empty text, so the field can still be empty when OK is pressed;
    // accept checks for that.
    mDigitsEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), mDigitsEdit));
    mDigitsEdit->setMaximumWidth(48);
    mDigitsLabel->setObjectName("1006");
    mDigitsLabel->setBuddy(mDigitsEdit);
    auto* example = new QGroupBox(tr("Example"), this);
    example->setObjectName("1007");
    mExample->setObjectName("1008");
    auto* exampleLayout = new QVBoxLayout(example);
    exampleLayout->addWidget(mExample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // QDialog::accept is virtual, so OK runs this class's override with its checks although the
    // base method is named here.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(basic, 0, 0, 3, 1);
    layout->addWidget(example, 0, 1, 1, 2);
    layout->addWidget(mDigitsEdit, 1, 1);
    layout->addWidget(mDigitsLabel, 1, 2);
    layout->addWidget(buttons, 2, 1, 1, 2);

    // The controls are read first because the label's wording depends on mStyle. This signal comes
    // from user clicks, not from setChecked, which is why PrivShowControls updates label and
    // example itself.
    connect(mStyles, &QButtonGroup::idClicked, this, [this](int) {
        (void)PrivReadControls();
        PrivUpdateLabel();
        PrivUpdateExample();
    });
    connect(mDigitsEdit, &QLineEdit::textEdited, this, [this](const QString&) { PrivUpdateExample(); });
    // Replaces the example label's initial text, since showing the controls ends with formatting
    // the example value.
    PrivShowControls();
}

zo_win_CNumberFormatDialog::~zo_win_CNumberFormatDialog() = default;

QRadioButton* zo_win_CNumberFormatDialog::GetStyleButton(int iIndex) const {
    return qobject_cast<QRadioButton*>(mStyles->button(iIndex));
}

void zo_win_CNumberFormatDialog::SetFromFormat(const zan_CSimplePropertyList& iFormat) {
    const std::uint32_t base = zan_CGeneralFormat::GetBaseFormat(iFormat);
    // Style 0 stands unless a later entry matches, so a base format that is not in the table is
    // shown as Default.
    mStyle = 0;
    for (std::size_t i = 1; i < kBaseFormats.size(); ++i)
        if (base == kBaseFormats[i])
            mStyle = static_cast<std::int32_t>(i);
    const std::int32_t digits = zan_CGeneralFormat::GetDigits(iFormat);
    // Negative digits become 0. There is no upper limit here: a count above kMaxDigits is shown as
    // it is, with a blank example, and accept refuses it until it is changed.
    mDigits = digits < 0 ? 0U : static_cast<std::uint32_t>(digits);
    PrivShowControls();
}

void zo_win_CNumberFormatDialog::ApplyToFormat(zan_CSimplePropertyList& ioFormat) const {
    const std::uint32_t base =
        mStyle >= 0 && mStyle < static_cast<std::int32_t>(kBaseFormats.size()) ? kBaseFormats[mStyle] : 0;
    zan_CGeneralFormat::SetBaseFormat(ioFormat, base);
    zan_CGeneralFormat::SetDigits(ioFormat, static_cast<std::int32_t>(mDigits));
}

// The button and the text must be set before the example is updated, because that step reads both
// controls back into mStyle and mDigits. In the other order the old control values would overwrite
// the new ones.
void zo_win_CNumberFormatDialog::PrivShowControls() {
    if (QAbstractButton* button = mStyles->button(mStyle))
        button->setChecked(true);
    mDigitsEdit->setText(QString::number(mDigits));
    PrivUpdateLabel();
    PrivUpdateExample();
}

bool zo_win_CNumberFormatDialog::PrivReadControls() {
    // checkedId gives -1 when no button is checked; that counts as style 0.
    mStyle = std::max(0, mStyles->checkedId());
    // A false result can still have changed mDigits: a number above kMaxDigits is stored before
    // the comparison fails, while a text without a number leaves the earlier value.
    return ScanDigits(mDigitsEdit->text(), mDigits) && mDigits <= kMaxDigits;
}

void zo_win_CNumberFormatDialog::PrivUpdateLabel() {
    // Style 1 is the fixed format, where the count means places after the decimal point; the
    // others count significant digits.
    mDigitsLabel->setText(mStyle == 1 ? tr("&Decimal Places") : tr("Significant &Digits"));
}

void zo_win_CNumberFormatDialog::PrivUpdateExample() {
    // Stays empty when the digits are unusable, so the example goes blank instead of showing an
    // outdated result.
    QString text;
    if (PrivReadControls()) {
        zan_CSimplePropertyList format;
        ApplyToFormat(format);
        zan_CString example;
        zan_CNumericFormat::FormatWithList(format, kExampleValue, example);
        text = QString::fromStdString(example.ToStdString());
    }
    mExample->setText(text);
}

void zo_win_CNumberFormatDialog::accept() {
    std::uint32_t digits = 0;
    const QString text = mDigitsEdit->text();
    bool whole = !text.isEmpty();
    // ScanDigits alone would take "12ab" as 12, so the whole text is tested first. The limit of
    // 128 is needed because isDigit also accepts decimal digits of other scripts.
    for (const QChar c : text)
        whole = whole && c.isDigit() && c.unicode() < 128;
    // A run of digits too large for 32 bits passes the test above but fails in ScanDigits, so it
    // gets this message and not the one about the range.
    if (!whole || !ScanDigits(text, digits)) {
        mReportInvalid(tr("Please enter a positive integer."));
        return;
    }
    // Zero passes, and so does kMaxDigits itself. Returning without the base accept keeps the
    // dialog open for another try.
    if (digits > kMaxDigits) {
        mReportInvalid(tr("Please enter an integer between %1 and %2.").arg(0).arg(kMaxDigits));
        return;
    }
    mStyle = std::max(0, mStyles->checkedId());
    mDigits = digits;
    QDialog::accept();
}
