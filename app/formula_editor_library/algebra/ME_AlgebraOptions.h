// ME_AlgebraOptions.h: the library-wide switches that select optional rewrite rules of the algebra.
#pragma once

/// The switches; each command that changes one puts it back before it ends (ME_COptionScope).
struct ME_AlgebraOptions {
    bool optSimplifyAfter = true;
    bool optSortFactors = true;
    bool optCollectTerms = true;
    bool optCollectFactors = true;
    bool optDescending = true;
    bool optExpand = false;
    bool optExpandOnce = false;
    bool optKeepProductFractions = false;
    bool optCommonDenominator = false;
    bool optDivisionTopOnly = false;
    bool optPowerTopOnly = false;
    bool optOneStep = false;
};

/// The library's switches.
[[nodiscard]] ME_AlgebraOptions& ME_Options();

/// Sets one switch for the life of the scope and restores its former value afterwards.
class ME_COptionScope {
public:
    ME_COptionScope(bool ME_AlgebraOptions::*iSwitch, bool iValue)
        : mSwitch(iSwitch), mFormer(ME_Options().*iSwitch) {
        ME_Options().*mSwitch = iValue;
    }
    ~ME_COptionScope() { ME_Options().*mSwitch = mFormer; }
    ME_COptionScope(const ME_COptionScope&) = delete;
    ME_COptionScope& operator=(const ME_COptionScope&) = delete;

private:
    bool ME_AlgebraOptions::*mSwitch;
    bool mFormer;
};
