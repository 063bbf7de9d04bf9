// The content of a slider component: its model.
#include "zo_CSliderContent.h"

#include "zo_CSliderModel.h"

// Owns the model and forwards size, writing and reading to it, so the stored level is exactly the
// model's record.
zo_CSliderContent::zo_CSliderContent(uint32_t iDocumentKey)
    : mModel(std::make_unique<zo_CSliderModel>(iDocumentKey)) {}

// Defined here because the header only forward-declares the model, and deleting it needs the
// complete type.
zo_CSliderContent::~zo_CSliderContent() {
    mModel.reset();
}

std::int32_t zo_CSliderContent::GetLevelSize() const {
    return mModel->GetStreamedSize();
}

void zo_CSliderContent::WriteLevel(zan_CWriteStream& ioStream) const {
    mModel->Write(ioStream);
}

void zo_CSliderContent::ReadLevel(zan_CReadStream& ioStream) {
    mModel->Read(ioStream);
}
