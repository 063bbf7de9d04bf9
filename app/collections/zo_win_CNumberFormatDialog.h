// zo_win_CNumberFormatDialog: the "Number Format" dialog: a base format, a digit count and an example.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class zan_CSimplePropertyList;

/// Four styles (Default, Fixed Decimal Places, Scientific Notation, Engineering Notation: controls 1001 to
/// 1004), the digit count (edit 1005, digits only) under the label 1006, which reads "&Decimal Places" for
/// the fixed style and "Significant &Digits" otherwise, and the example (1008): 12345.678901234567 in the
/// chosen format, redone at every keystroke and click, blank while the count is empty or above 20. OK
/// refuses a count that is empty or not a number ("Please enter a positive integer.") or above 20 ("Please
/// enter an integer between 0 and 20."), keeping the dialog open.
class zo_win_CNumberFormatDialog : public QDialog {
public:
    static constexpr double kExampleValue = 12345.678901234567;
    static constexpr std::uint32_t kMaxDigits = 20;

    explicit zo_win_CNumberFormatDialog(QWidget* iParent = nullptr);
    ~zo_win_CNumberFormatDialog() override;

    /// Style and digit count from the format ('BsFr' and '#dig'; 0 and 6 when absent).
    void SetFromFormat(const zan_CSimplePropertyList& iFormat);
    /// Sets 'BsFr' and '#dig' of the list from the style and the digit count.
    void ApplyToFormat(zan_CSimplePropertyList& ioFormat) const;

    [[nodiscard]] std::int32_t GetStyleIndex() const noexcept { return mStyle; }
    [[nodiscard]] std::uint32_t GetDigits() const noexcept { return mDigits; }
    [[nodiscard]] QRadioButton* GetStyleButton(int iIndex) const;
    [[nodiscard]] QLineEdit* GetDigitsEdit() const noexcept { return mDigitsEdit; }
    [[nodiscard]] QLabel* GetDigitsLabel() const noexcept { return mDigitsLabel; }
    [[nodiscard]] QLabel* GetExample() const noexcept { return mExample; }

    /// Shows a refusal at OK; a message box over the dialog unless replaced.
    std::function<void(const QString&)> mReportInvalid;

    void accept() override;

private:
    /// Reads the controls quietly; false (the example blank) when the count is not usable.
    bool PrivReadControls();
    void PrivUpdateLabel();
    void PrivUpdateExample();
    void PrivShowControls();

    QButtonGroup* mStyles;
    QLineEdit* mDigitsEdit;
    QLabel* mDigitsLabel;
    QLabel* mExample;
    std::int32_t mStyle = 0;
    std::uint32_t mDigits = 6;
};
