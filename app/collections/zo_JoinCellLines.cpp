// zo_JoinCellLines: the one line a table cell shows of a text value.
#include "zo_JoinCellLines.h"

#include "framework/core/zan_CString.h"

#include <string>
#include <string_view>

void zo_JoinCellLines(zan_CString& ioText) {
    const std::string_view text = ioText.View();
    if (text.find_first_of("\r\n") == std::string_view::npos)
        return;
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        joined += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    ioText = zan_CString(joined);
}
