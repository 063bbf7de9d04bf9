// Tests of the handler chain: enabling, attached handlers and their order, menu entries, targets.
#include "framework/ui/zan_CKeyEvent.h"
#include "framework/ui/zan_CMenuEvent.h"
#include "framework/ui/zan_CMouseEvent.h"
#include "framework/ui/zan_MTargetOwner.h"
#include "framework/ui/zan_MTargetableHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UM = zan_win_UMessages;

namespace {

// Logs each event as its name plus a word for the kind, into a vector shared by reference, so one
// log shows the order across a whole chain. The tests declare the log before the handlers, since
// it must outlive them.
class NamedHandler : public zan_MTargetableHandler {
public:
    NamedHandler(std::string iName, std::vector<std::string>& ioLog, std::int32_t iPriority = 0,
                 bool iTakes = false)
        : zan_MTargetableHandler(nullptr, iPriority), mName(std::move(iName)), mLog(ioLog), mTakes(iTakes) {}
    bool DoKeyDown(zan_CKeyEvent&) override { return Note("key"); }
    bool DoMouseDown(zan_CMouseEvent&) override { return Note("down"); }
    bool DoMenuUpdate(zan_CMenuBar*, bool) override { return Note("update"); }
    bool DoMenuCommand(zan_CMenuEvent&) override { return Note("command"); }
    // Every override ends here, so mTakes decides for all four kinds of event alike, and an event
    // is logged whether it is taken or not.
    bool Note(const char* iWhat) {
        mLog.push_back(mName + " " + iWhat);
        return mTakes;
    }
    std::string mName;
    std::vector<std::string>& mLog;
    bool mTakes;
};

zan_win_SMessage Message(std::uint32_t iNumber, std::uintptr_t iWParam = 0) {
    zan_win_SMessage message;
    message.message = iNumber;
    message.wParam = iWParam;
    return message;
}

} // namespace

TEST(CommandHandler, HandleCallsDoOnlyWhileEnabled) {
    std::vector<std::string> log;
    // This handler takes whatever reaches it, so a false result below can come only from its being
    // disabled.
    NamedHandler handler("h", log, 0, true);
    zan_CMenuEvent command(zan_kEventMenuCommand, Message(UM::kCommand, 57634), nullptr);
    handler.Disable();
    EXPECT_FALSE(handler.HandleMenuCommand(command));
    EXPECT_FALSE(handler.HandleMenuUpdate(nullptr, true));
    zan_CKeyEvent key(zan_kEventKeyDown, Message(UM::kKeyDown, 65), nullptr);
    EXPECT_FALSE(handler.HandleKeyDown(key));
    // An empty log shows that the Do methods were not called at all, not merely that their results
    // were dropped.
    EXPECT_TRUE(log.empty());
    handler.Enable();
    EXPECT_TRUE(handler.HandleMenuCommand(command));
    // The id comes from wParam. 57634 lies above 32767, so reading it as a signed 16-bit number
    // would give -7902 instead.
    EXPECT_EQ(command.GetCommandId(), 57634);
    EXPECT_EQ(log, std::vector<std::string>{"h command"});
}

TEST(EventHandler, AttachedHandlersGoFirstByDescendingPriorityEqualOnesInAttachmentOrder) {
    std::vector<std::string> log;
    NamedHandler owner("owner", log);
    owner.AttachHandler(new NamedHandler("low", log, 1));
    owner.AttachHandler(new NamedHandler("high", log, 5));
    owner.AttachHandler(new NamedHandler("low2", log, 1));
    auto* nested = new NamedHandler("nested", log, 3);
    // Priority ranks a handler only among those attached to the same owner: inner has 0 yet hears
    // the key before low with 1, because it goes just ahead of nested.
    nested->AttachHandler(new NamedHandler("inner", log, 0));
    owner.AttachHandler(nested);

    zan_CKeyEvent key(zan_kEventKeyDown, Message(UM::kKeyDown, 65), nullptr);
    EXPECT_FALSE(zan_MEventHandler::OfferKeyDown(&owner, key));
    // For keys the attached handlers come before the handler they are attached to. The siblings
    // run 5, 3, 1, 1, and low precedes low2 because it was attached first.
    EXPECT_EQ(log, (std::vector<std::string>{"high key", "inner key", "nested key", "low key", "low2 key",
                                             "owner key"}));

    // Menu entries: the handler itself first, then the attached ones, until one takes it.
    log.clear();
    EXPECT_FALSE(zan_MEventHandler::OfferMenuUpdate(&owner, nullptr, true));
    EXPECT_EQ(log.front(), "owner update");
    EXPECT_EQ(log.size(), 6u);

    // The first taker wins.
    log.clear();
    // The attached list is kept in priority order, so index 1 is nested (high 5, nested 3, low 1,
    // low2 1). The cast holds because only NamedHandlers were attached.
    static_cast<NamedHandler*>(owner.GetAttachedHandlers()[1])->mTakes = true;
    EXPECT_TRUE(zan_MEventHandler::OfferKeyDown(&owner, key));
    // inner still sees the key, as it comes before nested; low, low2 and owner come after the
    // taker and are not reached.
    EXPECT_EQ(log, (std::vector<std::string>{"high key", "inner key", "nested key"}));

    // A menu update taken keeps it from the taker's attached handlers only; the rest of the chain sees it.
    log.clear();
    // The result stays false although nested takes the update. The entry now absent from the log
    // is inner's, as inner is attached to nested.
    EXPECT_FALSE(zan_MEventHandler::OfferMenuUpdate(&owner, nullptr, true));
    EXPECT_EQ(log, (std::vector<std::string>{"owner update", "high update", "nested update", "low update",
                                             "low2 update"}));

    // Index 0 is high, the handler with the greatest priority. Detaching succeeds once and then
    // reports false, and it leaves the caller to delete the handler.
    NamedHandler* detached = static_cast<NamedHandler*>(owner.GetAttachedHandlers()[0]);
    EXPECT_TRUE(owner.DetachHandler(detached));
    EXPECT_FALSE(owner.DetachHandler(detached));
    delete detached;
}

TEST(TargetableHandler, BecomingTheTargetNeedsTheCurrentTargetToResignAndTheOwnerToAccept) {
    std::vector<std::string> log;
    // The flag lets the test switch the owner's consent on and off between attempts.
    struct Owner : zan_MTargetOwner {
        bool mAccepts = true;
        bool AcceptsTarget() const override { return mAccepts; }
    } owner;
    NamedHandler a("a", log);
    NamedHandler b("b", log);
    a.SetTargetOwner(&owner);
    b.SetTargetOwner(&owner);
    EXPECT_TRUE(a.BecomeTarget(true));
    // Asking again while already the target succeeds and changes nothing.
    EXPECT_TRUE(a.BecomeTarget(true));
    EXPECT_TRUE(a.IsTarget());
    owner.mAccepts = false;
    EXPECT_FALSE(b.BecomeTarget(false));
    EXPECT_FALSE(b.IsTarget());
    owner.mAccepts = true;
    // With consent restored, b takes over from a. That is why a has nothing to resign on the next
    // line, while b can resign and leave the owner with a null target.
    EXPECT_TRUE(b.BecomeTarget(false));
    EXPECT_FALSE(a.ResignTarget());
    EXPECT_TRUE(b.ResignTarget());
    EXPECT_EQ(owner.GetTarget(), nullptr);
    // A handler without an owner can never be a target.
    NamedHandler loose("loose", log);
    EXPECT_FALSE(loose.BecomeTarget(false));
}

TEST(SystemEvent, ModifiersActivationAndKeyCodes) {
    zan_CMouseEvent mouse(zan_kEventMouseDown, Message(UM::kLButtonDown, 0x1D), nullptr, 1);
    // 0x1D is 0x10 + 0x08 + 0x04 + 0x01. The mask 0x1F also covers 0x02, so the comparison shows
    // that this bit stays clear.
    EXPECT_EQ(mouse.GetModifiers() & 0x1F, 0x1Du);
    EXPECT_TRUE(mouse.IsShiftDown());
    EXPECT_TRUE(mouse.IsControlDown());
    EXPECT_FALSE(mouse.IsUp());
    zan_CMouseEvent menu(zan_kEventContextMenu, Message(UM::kRButtonUp, 0x02), nullptr, 1);
    // The message carries 0x02 in wParam, yet the modifiers of a context-menu event do not report
    // the right button as held; GetButton names it instead.
    EXPECT_EQ(menu.GetModifiers() & zan_kModRightButton, 0u);
    EXPECT_TRUE(menu.IsUp());
    EXPECT_EQ(menu.GetButton(), 2);

    struct Case {
        std::uint32_t message;
        std::uintptr_t wParam;
        bool activating;
    };
    // For kActivate the two rows with a zero high word expect true, kWaInactive included, while
    // the row that sets bit 16 expects false.
    const Case cases[] = {
        {UM::kActivate, UM::kWaInactive, true},
        {UM::kActivate, UM::kWaActive, true},
        {UM::kActivate, UM::kWaClickActive | (1u << 16), false}, // activated while minimized
        {UM::kMdiActivate, 0, true},
        {UM::kNcActivate, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zan_CSystemEvent::IsActivating(Message(c.message, c.wParam)), c.activating) << c.message;
    }
    zan_CKeyEvent key(zan_kEventKeyDown, Message(UM::kKeyDown, 0x12345 + 0x10000), nullptr);
    // The sum is 0x22345 and only its low 16 bits count as the key code, hence 0x2345.
    EXPECT_EQ(key.GetVirtualKey(), 0x2345);
    zan_CKeyEvent character(zan_kEventChar, Message(UM::kChar, 0xE9), nullptr);
    // 0xE9 is 233, above 127, so a sign-extended byte would show up here as -23.
    EXPECT_EQ(character.GetChar(), 0xE9);
}

#include "framework/ui/zan_CHandlerAttachment.h"
#include "framework/ui/zan_CKeyForwarder.h"

TEST(KeyForwarder, PassesOnlyItsKeysToTheTarget) {
    std::vector<std::string> log;
    // The target is never attached to owner, so only the forwarder can lead a key to it. It is
    // declared before owner and therefore destroyed after it.
    NamedHandler target("target", log, 0, true);
    NamedHandler owner("owner", log);
    auto* forwarder = new zan_CKeyForwarder(target);
    forwarder->AddVirtualKey(UM::kVkTab);
    owner.AttachHandler(forwarder);
    zan_CKeyEvent tab(zan_kEventKeyDown, Message(UM::kKeyDown, UM::kVkTab), nullptr);
    zan_CKeyEvent letter(zan_kEventKeyDown, Message(UM::kKeyDown, 'A'), nullptr);
    EXPECT_TRUE(zan_MEventHandler::OfferKeyDown(&owner, tab));
    EXPECT_FALSE(zan_MEventHandler::OfferKeyDown(&owner, letter));
    // Tab goes through the forwarder to the target, which takes it before owner is asked. The
    // letter is not on the forwarder's list, so it passes on to owner, which declines it.
    EXPECT_EQ(log, (std::vector<std::string>{"target key", "owner key"}));
}

TEST(HandlerAttachment, TakesTheHandlerBackUnlessCommitted) {
    std::vector<std::string> log;
    NamedHandler owner("owner", log);
    {
        zan_CHandlerAttachment attachment(owner, std::make_unique<NamedHandler>("a", log));
        // The handler is attached as soon as the attachment object is built; leaving the block
        // without Commit detaches it again.
        EXPECT_EQ(owner.GetAttachedHandlers().size(), 1u);
    }
    EXPECT_TRUE(owner.GetAttachedHandlers().empty());
    {
        zan_CHandlerAttachment attachment(owner, std::make_unique<NamedHandler>("b", log));
        attachment.Commit();
    }
    // One handler, not two: "b" stayed because of Commit, while "a" had been taken back.
    EXPECT_EQ(owner.GetAttachedHandlers().size(), 1u);
}
