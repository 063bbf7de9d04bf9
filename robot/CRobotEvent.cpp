// CRobotEvent: one step of the robot, as a line of an event script.
#include "CRobotEvent.h"

#include <fstream>
#include <sstream>

namespace {

// Turns robot steps into script lines and back. One table of kinds and names serves both
// directions: ToLine looks the name up by kind, FromLine the kind by name, and each then goes
// through a switch that handles the fields of that kind in the same order. ReadScript and
// WriteScript run whole files through these two, a line for each event. A new kind therefore needs
// a table entry and a case in both switches.
struct SKindName {
    CRobotEvent::EKind mKind;
    const char* mName;
};

// Each kind and each name stands here once, so the order of the entries does not matter. A kind
// without an entry would be written as a line with no name, which FromLine can't read back.
constexpr SKindName kKindNames[] = {
    {CRobotEvent::EKind::kMove, "move"},          {CRobotEvent::EKind::kClick, "click"},
    {CRobotEvent::EKind::kDoubleClick, "dclick"}, {CRobotEvent::EKind::kDrag, "drag"},
    {CRobotEvent::EKind::kWheel, "wheel"},        {CRobotEvent::EKind::kKey, "key"},
    {CRobotEvent::EKind::kType, "type"},          {CRobotEvent::EKind::kResize, "resize"},
    {CRobotEvent::EKind::kClose, "close"},        {CRobotEvent::EKind::kSave, "save"},
    {CRobotEvent::EKind::kWait, "wait"},          {CRobotEvent::EKind::kRestart, "restart"},
    {CRobotEvent::EKind::kUndoAll, "undo"},
};

} // namespace

std::string CRobotEvent::ToLine() const {
    std::ostringstream line;
    for (const auto& entry : kKindNames)
        if (entry.mKind == mKind)
            line << entry.mName;
    switch (mKind) {
    case EKind::kMove:
    case EKind::kDoubleClick:
        line << ' ' << mX << ' ' << mY;
        break;
    case EKind::kClick:
        line << ' ' << mX << ' ' << mY << ' ' << mAmount << ' ' << mModifiers;
        break;
    case EKind::kDrag:
        line << ' ' << mX << ' ' << mY << ' ' << mX2 << ' ' << mY2 << ' ' << mModifiers;
        break;
    case EKind::kWheel:
        line << ' ' << mX << ' ' << mY << ' ' << mAmount;
        break;
    case EKind::kKey:
        line << ' ' << mText << ' ' << mModifiers;
        break;
    // The text goes out as it is, without quotes or escapes, so it must hold no line break to come
    // back as one event.
    case EKind::kType:
        line << ' ' << mText;
        break;
    case EKind::kResize:
        line << ' ' << mX << ' ' << mY << ' ' << mAmount << ' ' << mExtra;
        break;
    case EKind::kWait:
        line << ' ' << mAmount;
        break;
    case EKind::kClose:
        // A zero is left out, as FromLine reads a bare "close" as 0.
        if (mAmount > 0)
            line << ' ' << mAmount;
        break;
    case EKind::kSave:
    case EKind::kRestart:
    case EKind::kUndoAll:
        break;
    }
    return line.str();
}

bool CRobotEvent::FromLine(const std::string& iLine, CRobotEvent& oEvent, std::string* oError) {
    std::istringstream in(iLine);
    std::string word;
    // Blank lines and comments leave here with oError and oEvent untouched; ReadScript tells them
    // from bad lines by the empty error.
    if (!(in >> word) || word[0] == '#')
        return false;
    oEvent = CRobotEvent();
    bool known = false;
    for (const auto& entry : kKindNames) {
        if (word == entry.mName) {
            oEvent.mKind = entry.mKind;
            known = true;
        }
    }
    // An unknown word leaves the kind at its default, kWait, but ok is already false, so that case
    // reads nothing and the line ends as an error.
    bool ok = known;
    switch (oEvent.mKind) {
    case EKind::kMove:
    case EKind::kDoubleClick:
        ok = ok && static_cast<bool>(in >> oEvent.mX >> oEvent.mY);
        break;
    case EKind::kClick:
        ok = ok && static_cast<bool>(in >> oEvent.mX >> oEvent.mY >> oEvent.mAmount >> oEvent.mModifiers);
        break;
    case EKind::kDrag:
        ok = ok &&
             static_cast<bool>(in >> oEvent.mX >> oEvent.mY >> oEvent.mX2 >> oEvent.mY2 >> oEvent.mModifiers);
        break;
    case EKind::kWheel:
        ok = ok && static_cast<bool>(in >> oEvent.mX >> oEvent.mY >> oEvent.mAmount);
        break;
    case EKind::kKey:
        ok = ok && static_cast<bool>(in >> oEvent.mText >> oEvent.mModifiers);
        break;
    case EKind::kType:
        // Drops the one space after the word and keeps the rest: "type  a" with two spaces types "
        // a". A line with no text is an error.
        in.get();
        ok = ok && static_cast<bool>(std::getline(in, oEvent.mText)) && !oEvent.mText.empty();
        break;
    case EKind::kResize:
        ok = ok && static_cast<bool>(in >> oEvent.mX >> oEvent.mY >> oEvent.mAmount >> oEvent.mExtra);
        break;
    case EKind::kWait:
        ok = ok && static_cast<bool>(in >> oEvent.mAmount);
        break;
    case EKind::kClose:
        // The number is optional. A failed read may leave another value behind (the int maximum
        // for a number too large), hence the reset to 0.
        if (!(in >> oEvent.mAmount))
            oEvent.mAmount = 0;
        break;
    case EKind::kSave:
    case EKind::kRestart:
    case EKind::kUndoAll:
        break;
    }
    if (!ok && oError != nullptr)
        *oError = "can't read the event line \"" + iLine + "\"";
    return ok;
}

// Bad lines are skipped and the rest still read, so events can come back together with an error.
// Pass oError in empty: only the first bad line is told, and only when nothing stands in it yet.
std::vector<CRobotEvent> CRobotEvent::ReadScript(const std::string& iPath, std::string& oError) {
    std::vector<CRobotEvent> events;
    std::ifstream in(iPath);
    if (!in) {
        oError = "can't open " + iPath;
        return events;
    }
    std::string line;
    while (std::getline(in, line)) {
        CRobotEvent event;
        std::string error;
        if (FromLine(line, event, &error))
            events.push_back(event);
        else if (!error.empty() && oError.empty())
            oError = error;
    }
    return events;
}

bool CRobotEvent::WriteScript(const std::string& iPath, const std::vector<CRobotEvent>& iEvents,
                              const std::string& iHeader) {
    std::ofstream out(iPath);
    // The header is split into lines so that each gets its own '#' and FromLine passes over it; an
    // empty header writes nothing.
    std::istringstream header(iHeader);
    std::string line;
    while (std::getline(header, line))
        out << "# " << line << '\n';
    for (const CRobotEvent& event : iEvents)
        out << event.ToLine() << '\n';
    return static_cast<bool>(out);
}
