// Fills a control text from a string-list template whose placeholders <1>, <2>, ... receive nuggets.
#include "zo_CReportTemplate.h"

#include "framework/core/zan_CString.h"
#include "framework/ui/text/zan_CControlText.h"
#include "framework/ui/text/zan_CStaticTextNugget.h"

#include <algorithm>

namespace {

// Numbers above this are read as text; no template comes near it.
constexpr int32_t kMaxNumber = 9999;

} // namespace

// Entry n - 1 of mInsertionPoints is the static text that follows placeholder n, or null when n
// does not occur. The pointers are borrowed, so those nuggets must still be in the control text
// when InsertNugget runs.
struct zo_CReportTemplate::SImpl {
    zan_CString mTemplateText;
    zan_CControlText* mControlText = nullptr;
    std::vector<const zan_CTextNugget*> mInsertionPoints;
};

bool zo_CReportTemplate::FindPlaceholder(std::string_view iText, size_t iFrom, SPlaceholder& oFound)
{
    size_t open = iText.find('<', iFrom);
    while (open != std::string_view::npos) {
        const size_t close = iText.find('>', open + 1);
        // Without a '>' after this '<' there is none after a later one either, so the search can
        // end.
        if (close == std::string_view::npos)
            return false;
        const std::string_view digits = iText.substr(open + 1, close - open - 1);
        int32_t number = 0;
        bool valid = !digits.empty();
        for (const char c : digits) {
            // Testing the limit before multiplying keeps the number at 99999 or less, so a long
            // run of digits cannot overflow. A five-digit number such as 12345 can leave the loop
            // as valid and is rejected by the range test below.
            if (c < '0' || c > '9' || number > kMaxNumber) {
                valid = false;
                break;
            }
            number = number * 10 + (c - '0');
        }
        if (valid && number > 0 && number <= kMaxNumber) {
            oFound = {open, close - open + 1, number};
            return true;
        }
        // Resumes just past the rejected '<', not past its '>', so that "<a<2>" still yields <2>.
        open = iText.find('<', open + 1);
    }
    return false;
}

zo_CReportTemplate::zo_CReportTemplate(int32_t iList, int32_t iItem, zan_CControlText& ioText)
    : zo_CReportTemplate(zan_CString::LoadListItem(iList, iItem), ioText)
{
}

zo_CReportTemplate::zo_CReportTemplate(const zan_CString& iTemplate, zan_CControlText& ioText)
    : mImpl(std::make_unique<SImpl>())
{
    mImpl->mTemplateText = iTemplate;
    mImpl->mControlText = &ioText;
    const std::string_view text = mImpl->mTemplateText.View();

    int32_t highest = 0;
    SPlaceholder found;
    for (size_t at = 0; FindPlaceholder(text, at, found); at = found.mStart + found.mLength)
        highest = std::max(highest, found.mNumber);
    // Sized by the highest number, not by the count of placeholders: <1> and <3> give three
    // entries, and the second stays null.
    mImpl->mInsertionPoints.assign(static_cast<size_t>(highest), nullptr);

    size_t position = 0;
    int32_t previous = 0;
    for (;;) {
        const bool more = FindPlaceholder(text, position, found);
        // "a<1><2>" gives the pieces "a", "" and "". The empty ones are appended too, because each
        // marks where a nugget goes.
        const size_t end = more ? found.mStart : text.size();
        zan_CTextNugget* nugget =
            ioText.AppendNugget(std::make_unique<zan_CStaticTextNugget>(zan_CString(text.substr(position, end - position))));
        // This piece follows the placeholder found in the previous round, so a repeated number
        // overwrites its earlier entry.
        if (previous > 0)
            mImpl->mInsertionPoints[static_cast<size_t>(previous - 1)] = nugget;
        if (!more)
            break;
        position = found.mStart + found.mLength;
        previous = found.mNumber;
    }
}

zo_CReportTemplate::~zo_CReportTemplate() = default;

int32_t zo_CReportTemplate::GetHighestNumber() const
{
    return static_cast<int32_t>(mImpl->mInsertionPoints.size());
}

void zo_CReportTemplate::InsertNugget(int32_t iNumber, std::unique_ptr<zan_CTextNugget> iNugget)
{
    const zan_CTextNugget* point = nullptr;
    if (iNumber >= 1 && iNumber <= GetHighestNumber())
        point = mImpl->mInsertionPoints[static_cast<size_t>(iNumber - 1)];
    mImpl->mControlText->InsertNuggetBefore(point, std::move(iNugget));
}
