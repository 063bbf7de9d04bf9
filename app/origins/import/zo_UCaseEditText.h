// The text steps of case editing: cases and attributes written as text, and pasted text read as cases.
#pragma once

#include "app/data/attributes/zo_CAttributeReference.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class zan_CCommand;
class zan_CRunSet;
class zan_MCommandOwner;
class zo_CCaseDataNode;
class zo_CCollection;

/// The selected cases as the bytes of tab-separated text, one line each, no name line.
[[nodiscard]] std::vector<std::uint8_t> zo_WriteCasesText(zo_CCaseDataNode& ioNode,
                                                          const zan_CRunSet& iCases);
/// A line of the attributes' names, then every case of the node with their values.
[[nodiscard]] std::string zo_WriteAttributesText(zo_CCaseDataNode& ioNode,
                                                 const std::vector<zo_CAttributeReference>& iAttributes);
/// The case holder the best parser reads from the text; none when it yields no case or cannot be read.
[[nodiscard]] std::unique_ptr<zo_CCaseDataNode> zo_ParseTextCases(const std::uint8_t* iBytes, std::size_t iSize);
/// The undoable import of the text into the collection; none when it yields no case or the collection is
/// locked.
[[nodiscard]] std::unique_ptr<zan_CCommand> zo_MakeTextImportCommand(zan_MCommandOwner* iOwner,
                                                                     zo_CCollection& ioCollection,
                                                                     const std::uint8_t* iBytes, std::size_t iSize);
/// Installs the four steps above into the case editing steps.
void zo_InstallCaseEditTextSteps();
