// zo_SCaseEditSteps: the steps of case editing that other parts of the program supply.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class zan_CCommand;
class zan_CRunSet;
class zan_MCommandOwner;
class zo_CAttributeReference;
class zo_CCaseDataNode;
class zo_CCollection;

/// What the Edit commands on cases and attributes ask of the case table commands and of the import: the deletion of
/// cases, the text of cases for other programs, and the import of pasted text. A step that is not
/// installed leaves its commands grey (deletion) or skipped (the text item, text paste).
struct zo_SCaseEditSteps {
    /// Kinds of the deletion command: deleted, cut, dragged out to another frame.
    static constexpr std::int32_t kDeleteKind = 0;
    static constexpr std::int32_t kCutKind = 2;
    static constexpr std::int32_t kDragKind = 3;

    /// The undoable deletion of the node's cases in the runs, of the kind.
    std::function<std::unique_ptr<zan_CCommand>(zan_MCommandOwner*, zo_CCaseDataNode&, const zan_CRunSet&,
                                                std::int32_t)>
        mMakeDeleteCommand;
    /// The text of the node's cases in the runs, one line each, as bytes (empty: no text item).
    std::function<std::vector<std::uint8_t>(zo_CCaseDataNode&, const zan_CRunSet&)> mWriteCasesText;
    /// The undoable import of the text into the collection; none when the text yields no case.
    std::function<std::unique_ptr<zan_CCommand>(zan_MCommandOwner*, zo_CCollection&, const std::uint8_t*,
                                                std::size_t)>
        mMakeTextImport;
    /// The text of the attributes for other programs: their names, then every case of the node.
    std::function<std::string(zo_CCaseDataNode&, const std::vector<zo_CAttributeReference>&)> mWriteAttributesText;
    /// The case holder the text parses into, when it yields at least one case; none otherwise.
    std::function<std::unique_ptr<zo_CCaseDataNode>(const std::uint8_t*, std::size_t)> mParseTextCases;
};

/// The shared record; empty steps until their parts install them at start-up.
[[nodiscard]] zo_SCaseEditSteps& zo_GetCaseEditSteps();
