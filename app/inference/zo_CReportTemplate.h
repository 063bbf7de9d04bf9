// Fills a control text from a string-list template whose placeholders <1>, <2>, ... receive nuggets.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class zan_CControlText;
class zan_CString;
class zan_CTextNugget;

/**
 * Splits a template (continuation items joined) into static text nuggets appended to the control text,
 * one more than there are placeholder occurrences; InsertNugget places a nugget where placeholder n
 * stood. A number used twice takes the nugget at its last occurrence; a number never used, at the end.
 * Lives for one report function; the control text owns every nugget.
 */
class zo_CReportTemplate {
public:
    /** Throws zan_XPlatformError, appending nothing, when the string table lacks the item. */
    zo_CReportTemplate(int32_t iList, int32_t iItem, zan_CControlText& ioText);
    /** A template given as its text. */
    zo_CReportTemplate(const zan_CString& iTemplate, zan_CControlText& ioText);
    zo_CReportTemplate(const zo_CReportTemplate&) = delete;
    zo_CReportTemplate& operator=(const zo_CReportTemplate&) = delete;
    ~zo_CReportTemplate();

    /** Inserts before the text that follows placeholder n (1 .. the highest number). */
    void InsertNugget(int32_t iNumber, std::unique_ptr<zan_CTextNugget> iNugget);
    [[nodiscard]] int32_t GetHighestNumber() const;

    /** A placeholder found in a template text. */
    struct SPlaceholder {
        size_t mStart = 0;
        size_t mLength = 0;
        int32_t mNumber = 0;
    };
    /** The next placeholder at or after iFrom; false when there is none. */
    [[nodiscard]] static bool FindPlaceholder(std::string_view iText, size_t iFrom, SPlaceholder& oFound);

private:
    struct SImpl;
    std::unique_ptr<SImpl> mImpl;
};
