// The base of the y = f(x) evaluators that residuals and plotted curves are measured against.
#pragma once

/** A function of one real variable; Prepare once before the first Evaluate. */
class zo_CEvaluator {
public:
    virtual ~zo_CEvaluator() = default;
    [[nodiscard]] virtual double Evaluate(double iX) = 0;
    virtual void Prepare() {}
};
