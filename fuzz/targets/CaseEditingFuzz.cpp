// CaseEditingFuzz: pasted cases and attributes from other programs. The first byte chooses the form, the
// rest is the clipboard item: 0 cases (`DCol`) pasted into a collection, 1 copied attributes (`DCsa`) read
// and pasted, 2 text pasted as cases (through the installed text import, when there is one), 3 copied
// attributes pasted into a case table sorted by height, descending.
#include "fuzz/FuzzSupport.h"

#include "app/collections/zo_CEditCasesHandler.h"
#include "app/collections/zo_CInsertCasesCommand.h"
#include "app/collections/zo_CPasteAttributesCommand.h"
#include "app/collections/zo_UAttributeScrap.h"
#include "app/data/attributes/zo_CAttributeReference.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "framework/core/tests/InterchangeTestSupport.h"
#include "framework/core/zan_UInterchangeFormats.h"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize) {
    if (iSize == 0)
        return 0;
    fuzzsupport::Initialize();
    zo_CCollection collection(1);
    zo_CAttributeReference height;
    collection.AddAttribute(height, zan_CString("height"), 0);
    collection.InsertCases(0, 2);
    const std::string payload(reinterpret_cast<const char*>(iData + 1), iSize - 1);
    interchangetest::FakeClient client;
    try {
        switch (iData[0] % 4) {
        case 0: {
            client.Add(zo_CEditCasesHandler::kCasesFormat, payload);
            zo_CInsertCasesCommand command(nullptr, collection, client);
            if (command.HasCases()) {
                command.DoIt();
                command.UndoIt();
            }
            break;
        }
        case 1: {
            client.Add(zo_kAttributesFormat, payload);
            std::unique_ptr<zo_CCaseDataNode> source = zo_ReadAttributesPasteSource(client);
            if (source != nullptr) {
                zo_CPasteAttributesCommand command(nullptr, std::move(source), collection, height);
                command.DoIt();
                command.UndoIt();
            }
            break;
        }
        case 3: {
            client.Add(zo_kAttributesFormat, payload);
            std::unique_ptr<zo_CCaseDataNode> source = zo_ReadAttributesPasteSource(client);
            if (source != nullptr) {
                collection.SetCaseDouble(0, height, 1.0);
                collection.SetCaseDouble(1, height, 2.0);
                zo_CCaseDataSorter sorter;
                sorter.SetSource(&collection);
                sorter.Sort(height, false);
                zo_CPasteAttributesCommand command(nullptr, std::move(source), sorter, height);
                command.DoIt();
                command.UndoIt();
                sorter.SetSource(nullptr);
            }
            break;
        }
        default: {
            client.Add(zan_kTextFormat, payload);
            zo_CEditCasesHandler handler(nullptr, &collection);
            handler.PasteText(client);
            break;
        }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
