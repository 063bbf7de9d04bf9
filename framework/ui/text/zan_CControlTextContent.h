// zan_CControlTextContent: the content of a control text component, holder of its control text.
#pragma once

#include "zan_CControlText.h"

#include "framework/core/zan_CContent.h"
#include "framework/core/zan_MNotifier.h"

#include <memory>

/// Owns one control text at a time; replacing it deletes the old one and broadcasts code 0. Its data is
/// never stored: writing and reading it does nothing.
class zan_CControlTextContent : public zan_CContent, public zan_MNotifier {
public:
    /// Code broadcast when the control text was replaced.
    static constexpr std::uint32_t kTextReplaced = 0;

    zan_CControlTextContent();
    ~zan_CControlTextContent() override;

    [[nodiscard]] zan_CControlText* GetControlText() const { return mText.get(); }
    void SetControlText(std::unique_ptr<zan_CControlText> iText);

    [[nodiscard]] std::int32_t GetDataSize(const zan_CStorageSpec& /*iSpec*/) const override { return 0; }
    void WriteData(zan_CWriteStream& /*ioStream*/, const zan_CStorageSpec& /*iSpec*/) const override {}
    void ReadData(zan_CReadStream& /*ioStream*/, const zan_CStorageSpec& /*iSpec*/) override {}

private:
    std::unique_ptr<zan_CControlText> mText;
};
