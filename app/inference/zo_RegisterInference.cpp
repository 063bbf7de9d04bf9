// Start-up registration of the tests and estimates.
#include "zo_RegisterInference.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CFormulaValueNugget.h"
#include "zo_CFormulaWindowValueEditor.h"
#include "zo_COperandNugget.h"
#include "zo_CPValueNugget.h"
#include "zo_CResourceChoiceNugget.h"

#include "framework/ui/zan_CNuggetArchiver.h"

void zo_RegisterInference()
{
    zan_CNuggetArchiver& nuggets = zan_CNuggetArchiver::Get();
    nuggets.Register(zo_COperandNugget::kClassID,
                     [](void*) -> std::unique_ptr<zan_CTextNugget> { return std::make_unique<zo_COperandNugget>(); });
    nuggets.Register(zo_CPValueNugget::kClassID,
                     [](void*) -> std::unique_ptr<zan_CTextNugget> { return std::make_unique<zo_CPValueNugget>(); });
    nuggets.Register(zo_CCategoryChoiceNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CCategoryChoiceNugget>();
    });
    nuggets.Register(zo_CFormulaValueNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CFormulaValueNugget>();
    });
    nuggets.Register(zo_CResourceChoiceNugget::kClassID, [](void*) -> std::unique_ptr<zan_CTextNugget> {
        return std::make_unique<zo_CResourceChoiceNugget>();
    });
    zo_MFormulaValueEditor::Set(&zo_CFormulaWindowValueEditor::Get());
}
