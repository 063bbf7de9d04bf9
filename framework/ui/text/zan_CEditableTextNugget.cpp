// zan_CEditableTextNugget: a free editable field in a control text.
#include "zan_CEditableTextNugget.h"

zan_CEditableTextNugget::zan_CEditableTextNugget() {
    zan_CEditableTextNugget::SetMode(kFreeText);
}
