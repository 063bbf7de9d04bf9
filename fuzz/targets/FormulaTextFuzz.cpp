// FormulaTextFuzz: the text form of formulas. A text that reads is written, read again and written
// again: the tree read again must equal the first, and the two writings must be the same.
#include "fuzz/FuzzSupport.h"

#include "app/formula/ME_VeltraInterface.h"
#include "app/formula_editor_library/ME_Editor.h"
#include "app/formula_editor_library/ME_Node.h"
#include "app/formula_editor_library/ME_TextForm.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    static const bool sStarted = [] {
        fuzzsupport::Initialize();
        ME_Startup();
        ME_VeltraInterface::Install();
        return true;
    }();
    (void)sStarted;
    ME_Node* first = ME_ParseText(std::string_view(reinterpret_cast<const char*>(iData), iSize));
    if (first == nullptr)
        return 0;
    std::string once;
    ME_WriteTextTo(once, first);
    ME_Node* second = ME_ParseText(once);
    if (second == nullptr) {
        std::fprintf(stderr, "written text does not read back: %s\n", once.c_str());
        std::abort();
    }
    if (!ME_TreesEqual(first, second)) {
        std::fprintf(stderr, "written text reads back as another tree: %s\n", once.c_str());
        std::abort();
    }
    ME_FreeNode(first);
    std::string twice;
    ME_WriteTextTo(twice, second);
    ME_FreeNode(second);
    if (twice != once) {
        std::fprintf(stderr, "text changes when written again:\n%s\n%s\n", once.c_str(), twice.c_str());
        std::abort();
    }
    return 0;
}
