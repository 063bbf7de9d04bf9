// zan_CNuggetState: a memento of the value behind a text nugget.
#pragma once

class zan_CTextNugget;

/// What a nugget's value was at one moment, so that a command can put it back. The base holds nothing.
class zan_CNuggetState {
public:
    zan_CNuggetState() = default;
    zan_CNuggetState(const zan_CNuggetState&) = delete;
    zan_CNuggetState& operator=(const zan_CNuggetState&) = delete;
    virtual ~zan_CNuggetState() = default;

    /// Puts the captured value back into the nugget's value.
    virtual void Restore() {}
    /// The state applies to this nugget from now on.
    virtual void SetNugget(zan_CTextNugget* /*iNugget*/) {}
    /// Whether the other state captured the same value; false when the kinds cannot tell.
    [[nodiscard]] virtual bool HoldsSameValue(const zan_CNuggetState& /*iOther*/) const { return false; }
};
