// The content base of table-shaped analysis components.
#include "zo_CAnalysisTableContent.h"

#include "framework/core/zan_CComponentRefFormat.h"
#include "framework/core/zan_CStorageSpec.h"
#include "framework/core/zan_XFormatError.h"

#include <stdexcept>

// Connects a table's case node to its source collection and moves the table's data to and from
// streams. The node is made here, so later methods use it without a null check. A changed source
// reference is resolved to a collection and set on the node, while the format code of the storage
// spec picks what is written or read.
zo_CAnalysisTableContent::zo_CAnalysisTableContent() : mNode(std::make_unique<zo_CMTNode>()) {}

zo_CAnalysisTableContent::~zo_CAnalysisTableContent() {
    mNode.reset();
}

void zo_CAnalysisTableContent::SourceChanged(const zan_CComponentReference& /*iOld*/,
                                             const zan_CComponentReference& iNew) {
    mNode->SetSource(ResolveSourceCollection(iNew));
}

void zo_CAnalysisTableContent::PostRestore(const zan_CStorageSpec& iSpec) {
    if (iSpec.GetContextKind() == zan_CStorageSpec::kDocument)
        zo_CContent::PostRestore(iSpec);
}

void zo_CAnalysisTableContent::WriteData(zan_CWriteStream& ioStream, const zan_CStorageSpec& iSpec) const {
    switch (iSpec.GetFormatCode()) {
    case zan_FourCC("Zdoc"):
        Write(ioStream);
        break;
    case zan_FourCC("DCar"):
    case zan_FourCC("Ztxt"):
        WriteTableData(iSpec.GetFormatCode(), ioStream);
        break;
    case zan_FourCC("DCel"):
        WriteReference(ioStream);
        break;
    default:
        break;
    }
}

void zo_CAnalysisTableContent::ReadData(zan_CReadStream& ioStream, const zan_CStorageSpec& iSpec) {
    // Any other format returns before the stream is touched.
    if (iSpec.GetFormatCode() != zan_FourCC("Zdoc"))
        return;
    try {
        Read(ioStream);
    } catch (const std::underflow_error&) {
        // The stream's underflow is turned into a format error, so callers handle one kind of
        // failure for damaged data.
        throw zan_XFormatError("zo_CAnalysisTableContent: short record");
    }
}

void zo_CAnalysisTableContent::ReadLevel(zan_CReadStream& ioStream) {
    try {
        mNode->Read(ioStream);
    } catch (const std::underflow_error&) {
        throw zan_XFormatError("zo_CAnalysisTableContent: short node record");
    }
}

void zo_CAnalysisTableContent::WriteReference(zan_CWriteStream& ioStream) const {
    const zan_CComponentReference reference = GetComponentReference();
    // The format is given the address of the local reference, which therefore has to outlive the
    // WriteTo() call.
    const zan_CComponentRefFormat format(&reference);
    format.WriteTo(ioStream);
}
